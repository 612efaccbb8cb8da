#include "player/PlayerTypes.h"

#include "platform/Fields.h"
#include "player/PlayerFacade.h"
#include "player/SkeletonHandler.h"
#include "player/SkinHandler.h"

namespace Player {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<PlayerFacade>("Player.PlayerFacade");
    r.Register<SkinHandler>("Player.SkinHandler");
    r.Register<Move::Animation::SkeletonHandler>("Move.Animation.SkeletonHandler");
}

}  // namespace Player
