/*
 * Starts the whole folder list in one go and ties NotifyEnd to the Ended event of its first
 * folder, so the folder that decides the length of the interaction belongs at the front.
 */
#include "interactive/DropInputMultipleAnimation.h"

namespace Interactive::DropInputInteractive {

Platform::Vector2 DropInputMultipleAnimation::GetStartPosition() { return PointOf(_interactivePosition); }

void DropInputMultipleAnimation::Interact(Move::Animation::ISkeletonHandler& skeletonHandler) {
    DropInputBase::Interact(skeletonHandler);
    AnimateAll(_animationFolder, skeletonHandler);
}

void DropInputMultipleAnimation::OnEnable() {
    if (auto* f = First(_animationFolder)) f->Ended.Subscribe<&DropInputMultipleAnimation::NotifyEnd>(this);
}

void DropInputMultipleAnimation::OnDisable() {
    if (auto* f = First(_animationFolder)) f->Ended.Unsubscribe<&DropInputMultipleAnimation::NotifyEnd>(this);
}

// Takes the place of the base version, so the inherited _lookAtPosition field has no effect on
// this kind.
Platform::Vector2 DropInputMultipleAnimationWithLookPosition::GetLookAtPosition() { return PointOf(_position); }

}  // namespace Interactive::DropInputInteractive
