/*
 * Enters the collectible assets and components into the shared type registry, each under a text
 * name. Collectible.h only forward-declares AudioClip and Sprite, so the platform headers for them
 * are included here as well.
 */
#include "collectibles/CollectiblesTypes.h"

#include "collectibles/Collectible.h"
#include "collectibles/Collecting.h"
#include "collectibles/Journal.h"
#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Collectibles {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    // The names are plain strings that the compiler can't check against the classes: renaming a
    // class leaves its string as it was, and a new type needs its own line.
    r.Register<Collectible>("Collectibles.Collectible");
    r.Register<CollectibleFolder>("Collectibles.CollectibleFolder");
    r.Register<InteractCollectible>("Collectibles.InteractCollectible");
    r.Register<CollectiblesSpriteMover>("Collectibles.CollectiblesSpriteMover");
    r.Register<CollectCollectiblesAnimation>("Collectibles.CollectCollectiblesAnimation");
    r.Register<CollectibleViewScreenButton>("Collectibles.CollectibleViewScreenButton");
    r.Register<CollectiblesCloseButton>("Collectibles.CollectiblesCloseButton");
    r.Register<CollectibleViewScreen>("Collectibles.CollectibleViewScreen");
    r.Register<CollectibleViewSpawner>("Collectibles.CollectibleViewSpawner");
    r.Register<CollectibleViewCell>("Collectibles.CollectibleViewCell");
}

}  // namespace Collectibles
