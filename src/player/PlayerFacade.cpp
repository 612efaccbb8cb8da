/*
 * Passes idle and skeleton requests to the referenced handler, doing nothing or returning null
 * without one, and looks up the facade on a collider's object.
 */
#include "player/PlayerFacade.h"

#include "platform/GameObject.h"
#include "player/SkeletonHandler.h"

namespace Player {

void PlayerFacade::PlayIdle() {
    if (auto* h = _sceletonHandler.get()) h->PlayIdle();
}

Move::Animation::ISkeletonHandler* PlayerFacade::GetSceletonHandler() { return _sceletonHandler.get(); }

PlayerFacade* PlayerFacade::Of(const Platform::Component& colliderComponent) {
    return colliderComponent.gameObject().GetComponent<PlayerFacade>();
}

}  // namespace Player
