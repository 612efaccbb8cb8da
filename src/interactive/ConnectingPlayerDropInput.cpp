/*
 * Makes the bird a child of this object while the folders run, and lets it go again when the first
 * folder ends, just before the shared end steps in NotifyEnd.
 */
#include "interactive/ConnectingPlayerDropInput.h"

namespace Interactive::DropInputInteractive {

Platform::Vector2 ConnectingPlayerDropInput::GetStartPosition() { return PointOf(_interactPosition); }

void ConnectingPlayerDropInput::Interact(Move::Animation::ISkeletonHandler& skeletonHandler) {
    DropInputBase::Interact(skeletonHandler);
    Platform::Transform& bird = skeletonHandler.GetTransform();
    _skeletonHandler = &bird;
    // Attached before the folders start, so their first movement of the object already carries the
    // bird along.
    bird.SetParent(&transform(), true);
    AnimateAll(_animationFolders, skeletonHandler);
}

void ConnectingPlayerDropInput::OnEnable() {
    if (auto* f = First(_animationFolders)) f->Ended.Subscribe<&ConnectingPlayerDropInput::EndInteract>(this);
}

void ConnectingPlayerDropInput::OnDisable() {
    if (auto* f = First(_animationFolders)) f->Ended.Unsubscribe<&ConnectingPlayerDropInput::EndInteract>(this);
}

void ConnectingPlayerDropInput::EndInteract() {
    // Detached before NotifyEnd, so listeners of EndInteracting find the bird already free.
    if (Platform::Transform* bird = _skeletonHandler.get()) bird->SetParent(nullptr, true);
    _skeletonHandler.Reset();
    NotifyEnd();
}

}  // namespace Interactive::DropInputInteractive
