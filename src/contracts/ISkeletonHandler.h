#pragma once

#include "contracts/ISkinHandler.h"
#include "platform/Transform.h"
#include "platform/skeleton/AnimationReference.h"

namespace Move::Animation {

// The bird's animation, as interactions see it: they never reach its animator directly.
class ISkeletonHandler {
public:
    virtual ~ISkeletonHandler() = default;
    virtual Platform::Transform& GetTransform() = 0;
    // Plays a one-shot at this speed; the bird then goes back to its idle loop by itself.
    virtual void SetAnimation(const Platform::AnimationReference& animationRef, float animationScale) = 0;
    virtual void SetLayer(int value) = 0;
    // Back to the draw order the bird had when its scene started.
    virtual void SetDefaultLayer() = 0;
    virtual Player::ISkinHandler* GetSkinHandler() = 0;
};

// The moving style: floors switch the bird between flying and walking.
class IBurdMovementAnimation {
public:
    virtual ~IBurdMovementAnimation() = default;
    virtual void Fly() = 0;
    virtual void Walk() = 0;
};

}  // namespace Move::Animation
