/*
 * Gives the type registry a text name for each parallax and ambient type, so that scene files can
 * refer to them by that name.
 */
#include "scenery/SceneryTypes.h"

#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/MoveSpeed.h"
#include "player/PlayerFacade.h"
#include "scenery/Ambient.h"
#include "scenery/Parallax.h"

namespace Scenery {

// Has to run before a scene file that uses these names is read.
void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    // The name is written out and not derived from the class, so renaming a class leaves existing
    // scene files valid while its string stays the same.
    r.Register<Move::ParallaxEffect>("Move.ParallaxEffect");
    r.Register<Move::Parallax>("Move.Parallax");
    r.Register<Move::ParallaxX>("Move.ParallaxX");
    r.Register<Move::Cloud>("Move.Cloud");
    r.Register<Move::CloudTrigger>("Move.CloudTrigger");
    r.Register<Move::TeleportableObject>("Move.TeleportableObject");
    r.Register<Move::TeleportCityCellTrigger>("Move.TeleportCityCellTrigger");
    r.Register<Move::RandomSpriteSetter>("Move.RandomSpriteSetter");
    r.Register<Move::UpArrow>("Move.UpArrow");
    r.Register<Move::MoverToPoints>("Move.MoverToPoints");
    r.Register<Move::MainMenuCameraMover>("Move.MainMenuCameraMover");
    r.Register<Move::Movable>("Move.Movable");
    r.Register<Move::Animation::ScaleAnimation>("Move.Animation.ScaleAnimation");
}

}  // namespace Scenery
