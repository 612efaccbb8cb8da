#pragma once

namespace Player {

// What an interaction may do to the bird's clothes.
class ISkinHandler {
public:
    virtual ~ISkinHandler() = default;
    // Dresses the bird in another of its skins, picked at random, and remembers it.
    virtual void SetRandomSkin() = 0;
};

}  // namespace Player
