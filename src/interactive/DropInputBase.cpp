/*
 * Holds the start and end that the kinds of interaction share, and the helpers they build on.
 * Touching the trigger offers this object to the player's facade, and leaving withdraws the offer.
 * A kind's Interact runs the base version first and then starts its folders; the end of a folder
 * later leads to NotifyEnd.
 */
#include "interactive/DropInputBase.h"

#include "camera/CameraZoom.h"
#include "input/InputFolder.h"
#include "platform/physics/Collider2D.h"
#include "player/PlayerFacade.h"

namespace Interactive::DropInputInteractive {

void DropInputBase::Interact(Move::Animation::ISkeletonHandler& /*skeletonHandler*/) {
    CameraSystems::CameraZoom::Zoom(_zoomValue);
    _interacting.Raise();
}

Platform::Vector2 DropInputBase::GetLookAtPosition() { return PointOf(_lookAtPosition); }

void DropInputBase::NotifyEnd() {
    // Raised first, so listeners run before this call zooms back and enables input.
    _endInteracting.Raise();
    CameraSystems::CameraZoom::Rezoome();
    Input::InputFolder::Enable();
}

void DropInputBase::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (Player::PlayerFacade* facade = Player::PlayerFacade::Of(other)) facade->SetInteractOpportunity(this);
}

void DropInputBase::OnTriggerExit2D(Platform::Collider2D& other) {
    if (Player::PlayerFacade* facade = Player::PlayerFacade::Of(other)) facade->RemoveInteractOpportunity(this);
}

Platform::Vector2 DropInputBase::PointOf(const Platform::Ref<Platform::Transform>& point) const {
    const Platform::Transform* t = point.get();
    return (t ? *t : transform()).position().xy();
}

Interactive::Animation::AnimationFolder* DropInputBase::First(const FolderList& folders) {
    // A first entry with an empty reference also gives null; later entries are not tried in its
    // place.
    return folders.empty() ? nullptr : folders.front().get();
}

void DropInputBase::AnimateAll(const FolderList& folders, Move::Animation::ISkeletonHandler& skeletonHandler) {
    // Empty references are skipped, and the loop does not wait for one folder's Ended before
    // starting the next.
    for (const auto& folder : folders)
        if (auto* f = folder.get()) f->Animate(skeletonHandler);
}

}  // namespace Interactive::DropInputInteractive
