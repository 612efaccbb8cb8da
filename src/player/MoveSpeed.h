#pragma once

#include <algorithm>

#include "platform/DataAsset.h"

namespace Move {

// The bird's base speed in world units per second, shared by every scene's mover.
class MoveSpeed final : public Platform::DataAsset {
public:
    static void Describe(auto& t) { t.Field("_speed", &MoveSpeed::_speed); }

    // A negative speed in the file reads as standing still.
    float Speed() const { return std::max(_speed, 0.0f); }

private:
    float _speed = 0;
};

}  // namespace Move
