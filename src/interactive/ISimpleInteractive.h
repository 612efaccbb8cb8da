#pragma once

namespace Interactive::SimpleInteractive {

// An object that reacts while the bird is inside an area (AreaInteractive starts and stops it).
class ISimpleInteractive {
public:
    virtual ~ISimpleInteractive() = default;
    virtual void Interact() = 0;
    virtual void StopInteract() = 0;
};

}  // namespace Interactive::SimpleInteractive
