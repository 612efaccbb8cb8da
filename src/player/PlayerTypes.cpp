/*
 * Enters the player's types in the shared type registry. The names are written out as strings,
 * prefixed with the namespace each class lives in, so renaming a class in code leaves its
 * registered name as it was until the string is changed too.
 */
#include "player/PlayerTypes.h"

#include "platform/FieldCodecs.h"
#include "player/ClickHandler.h"
#include "player/MoveSpeed.h"
#include "player/PlayerFacade.h"
#include "player/PlayerInjection.h"
#include "player/PlayerMover.h"
#include "player/SkeletonHandler.h"
#include "player/SkinHandler.h"

namespace Player {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<PlayerFacade>("Player.PlayerFacade");
    r.Register<Move::Animation::SkeletonHandler>("Move.Animation.SkeletonHandler");
    r.Register<SkinHandler>("Player.SkinHandler");
    r.Register<Move::ClickHandler>("Move.ClickHandler");
    r.Register<Move::PlayerMover>("Move.PlayerMover");
    r.Register<Move::MoveSpeed>("Move.MoveSpeed");
    r.Register<PlayerInjection>("Player.PlayerInjection");
}

}  // namespace Player
