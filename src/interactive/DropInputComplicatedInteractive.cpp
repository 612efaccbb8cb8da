/*
 * Chains two folder lists through the Ended event of the first folder in each. Interact starts the
 * first list, whose end calls PlaySecondAnimation; the end of the second calls EnableCollider and
 * NotifyEnd.
 */
#include "interactive/DropInputComplicatedInteractive.h"

namespace Interactive::DropInputInteractive {

Platform::Vector2 DropInputComplicatedInteractive::GetStartPosition() { return PointOf(_interactivePosition); }

void DropInputComplicatedInteractive::Interact(Move::Animation::ISkeletonHandler& skeletonHandler) {
    DropInputBase::Interact(skeletonHandler);
    // Kept because the Ended callbacks bring no argument and the second phase needs the handler.
    // It is not cleared at the end; the next Interact overwrites it.
    _skeletonHandler = &skeletonHandler;
    AnimateAll(_firstAnimation, skeletonHandler);
}

void DropInputComplicatedInteractive::OnEnable() {
    // An interaction reaches NotifyEnd through these links, so both lists need a set first entry.
    if (auto* f = First(_secondAnimation)) {
        f->Ended.Subscribe<&DropInputComplicatedInteractive::EnableCollider>(this);
        f->Ended.Subscribe<&DropInputComplicatedInteractive::NotifyEnd>(this);
    }
    if (auto* f = First(_firstAnimation)) f->Ended.Subscribe<&DropInputComplicatedInteractive::PlaySecondAnimation>(this);
}

void DropInputComplicatedInteractive::OnDisable() {
    // Mirrors OnEnable pair for pair, so that enabling again does not add a second copy of a
    // callback.
    if (auto* f = First(_secondAnimation)) {
        f->Ended.Unsubscribe<&DropInputComplicatedInteractive::EnableCollider>(this);
        f->Ended.Unsubscribe<&DropInputComplicatedInteractive::NotifyEnd>(this);
    }
    if (auto* f = First(_firstAnimation)) f->Ended.Unsubscribe<&DropInputComplicatedInteractive::PlaySecondAnimation>(this);
}

void DropInputComplicatedInteractive::PlaySecondAnimation() {
    if (auto* c = _collider.get()) c->SetEnabled(false);
    if (auto* audio = _audioHandler.get()) audio->Play();
    if (auto* h = _skeletonHandler.get()) AnimateAll(_secondAnimation, *h);
}

void DropInputComplicatedInteractive::EnableCollider() {
    if (auto* c = _collider.get()) c->SetEnabled(true);
}

}  // namespace Interactive::DropInputInteractive
