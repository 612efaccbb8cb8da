#pragma once

#include "contracts/ISkeletonHandler.h"
#include "platform/Event.h"
#include "platform/Math.h"

namespace Interactive::DropInputInteractive {

// An object the bird walks to: where to stand, what to face, and the interaction itself.
class IDropInputBase {
public:
    virtual ~IDropInputBase() = default;
    virtual Platform::Event<>& EndInteracting() = 0;
    virtual Platform::Vector2 GetStartPosition() = 0;
    virtual void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) = 0;
    virtual Platform::Vector2 GetLookAtPosition() = 0;
};

}  // namespace Interactive::DropInputInteractive
