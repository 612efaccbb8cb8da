/*
 * Ends the interaction on the Ended event of one folder, the one First picks from the list: that
 * event both reports the end and switches the collider off. The subscriptions hold only between
 * OnEnable and OnDisable, and without such a folder neither is made.
 */
#include "interactive/OneTimeInteractive.h"

namespace Interactive::DropInputInteractive {

Platform::Vector2 OneTimeInteractive::GetStartPosition() { return PointOf(_point); }

// One unit to the right of the point: from (3, 2) the look goes to (4, 2).
Platform::Vector2 OneTimeInteractive::GetLookAtPosition() { return PointOf(_point) + Platform::Vector2{1, 0}; }

void OneTimeInteractive::Interact(Move::Animation::ISkeletonHandler& skeletonHandler) {
    DropInputBase::Interact(skeletonHandler);
    AnimateAll(_animationFolder, skeletonHandler);
}

// The end is announced before the collider goes off.
void OneTimeInteractive::OnEnable() {
    if (auto* f = First(_animationFolder)) {
        f->Ended.Subscribe<&OneTimeInteractive::NotifyEnd>(this);
        f->Ended.Subscribe<&OneTimeInteractive::DisableCollider>(this);
    }
}

void OneTimeInteractive::OnDisable() {
    if (auto* f = First(_animationFolder)) {
        f->Ended.Unsubscribe<&OneTimeInteractive::NotifyEnd>(this);
        f->Ended.Unsubscribe<&OneTimeInteractive::DisableCollider>(this);
    }
}

void OneTimeInteractive::DisableCollider() {
    if (auto* c = _collider.get()) c->SetEnabled(false);
}

}  // namespace Interactive::DropInputInteractive
