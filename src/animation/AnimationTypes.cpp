/*
 * Ties the type names used by scene files to the component classes, through the shared
 * TypeRegistry. Each string is the C++ name with dots in place of the double colons.
 * AnimationFolder has no entry because it is abstract, and the records AnimationCell and
 * LayerAmnimation are described as list fields of the folders that hold them.
 */
#include "animation/AnimationTypes.h"

#include "animation/AudioHandler.h"
#include "animation/EffectFolders.h"
#include "animation/ObjectFolders.h"
#include "animation/PlayerFolders.h"
#include "platform/FieldCodecs.h"

namespace Interactive::Animation {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    // Not a folder: the folders with sounds refer to it from their _audioHandlers lists.
    r.Register<AudioHandler>("Interactive.Animation.AudioHandler");

    // Folders that need the bird's handler. ChangeLayerAnimation and SkinChangerAnimationFolder
    // return false from RaisesEnded, so neither may stand first in an object's list.
    r.Register<InteractiveFolderOnlyPlayer>("Interactive.Animation.InteractiveFolderOnlyPlayer");
    r.Register<AnimationFolderWithPlayerInteractive>("Interactive.Animation.AnimationFolderWithPlayerInteractive");
    r.Register<AnimationFolderWithPlayerInteractiveAndIdle>(
        "Interactive.Animation.AnimationFolderWithPlayerInteractiveAndIdle");
    r.Register<AnimationFolderPlayerWithCircleAnimation>(
        "Interactive.Animation.AnimationFolderPlayerWithCircleAnimation");
    r.Register<AnimationFolderWithCircleAnimationAndAudio>(
        "Interactive.Animation.AnimationFolderWithCircleAnimationAndAudio");
    r.Register<AnimationFolderWithRandomPlayerAnimation>(
        "Interactive.Animation.AnimationFolderWithRandomPlayerAnimation");
    r.Register<SkeletonAnimatorWithRandomAnimationAndPlayerAnimation>(
        "Interactive.Animation.SkeletonAnimatorWithRandomAnimationAndPlayerAnimation");
    r.Register<ChangeLayerAnimation>("Interactive.Animation.ChangeLayerAnimation");
    r.Register<SkinChangerAnimationFolder>("Interactive.Animation.SkinChangerAnimationFolder");

    r.Register<SkeletonAnimatorFolder>("Interactive.Animation.SkeletonAnimatorFolder");
    r.Register<AnimationFolderWithFinalIdle>("Interactive.Animation.AnimationFolderWithFinalIdle");
    r.Register<AnimationFolderWithDropIdle>("Interactive.Animation.AnimationFolderWithDropIdle");
    r.Register<InteractiveFolderWithIdle>("Interactive.Animation.InteractiveFolderWithIdle");
    r.Register<AnimationFolderWithMultipleAnimation>("Interactive.Animation.AnimationFolderWithMultipleAnimation");
    r.Register<AnimationFolderWithRandomAnimationAndIdle>(
        "Interactive.Animation.AnimationFolderWithRandomAnimationAndIdle");
    // The string is data shared with the scenes, so its spelling must stay in step with them.
    r.Register<LoopAnimationFolderWithIdleAndSacle>("Interactive.Animation.LoopAnimationFolderWithIdleAndSacle");
    // From here on the folders touch no skeleton; RezoomAnimationFolder is the one among them that
    // never raises Ended.
    r.Register<MoveAnimationFolder>("Interactive.Animation.MoveAnimationFolder");
    r.Register<BounceAnimationFolder>("Interactive.Animation.BounceAnimationFolder");
    r.Register<RezoomAnimationFolder>("Interactive.Animation.RezoomAnimationFolder");
}

}  // namespace Interactive::Animation
