#pragma once

#include <vector>

#include "animation/AnimationCell.h"
#include "animation/AnimationFolder.h"
#include "animation/AudioHandler.h"
#include "contracts/ISkeletonHandler.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/skeleton/SkeletonAnimator.h"

// Folders that act on the bird through its skeleton handler, most of them on the object too.
namespace Interactive::Animation {

// The bird plays one animation; the object is left alone.
class InteractiveFolderOnlyPlayer final : public AnimationFolder {
public:
    static void Describe(auto& t) { t.Field("_animationRef", &InteractiveFolderOnlyPlayer::_animationRef); }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::AnimationReference _animationRef;
};

// Object and bird play together at one speed; ends with the bird's animation.
class AnimationFolderWithPlayerInteractive final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderWithPlayerInteractive::_skeletonAnimator);
        t.Field("_playerAnimation", &AnimationFolderWithPlayerInteractive::_playerAnimation);
        t.Field("_animationReference", &AnimationFolderWithPlayerInteractive::_animationReference);
        t.Field("_animationScale", &AnimationFolderWithPlayerInteractive::_animationScale);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _playerAnimation;
    Platform::AnimationReference _animationReference;
    float _animationScale = 1;
};

// As above, and the object idles before and after.
class AnimationFolderWithPlayerInteractiveAndIdle final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderWithPlayerInteractiveAndIdle::_skeletonAnimator);
        t.Field("_playerAnimation", &AnimationFolderWithPlayerInteractiveAndIdle::_playerAnimation);
        t.Field("_animationReference", &AnimationFolderWithPlayerInteractiveAndIdle::_animationReference);
        t.Field("_idle", &AnimationFolderWithPlayerInteractiveAndIdle::_idle);
        t.Field("_animationScale", &AnimationFolderWithPlayerInteractiveAndIdle::_animationScale);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void Start() override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _playerAnimation;
    Platform::AnimationReference _animationReference;
    Platform::AnimationReference _idle;
    float _animationScale = 1;
};

// Successive interactions play successive pairs, round and round; ends with the object's.
class AnimationFolderPlayerWithCircleAnimation final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderPlayerWithCircleAnimation::_skeletonAnimator);
        t.Field("_animationCells", &AnimationFolderPlayerWithCircleAnimation::_animationCells);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    std::vector<AnimationCell> _animationCells;
    int _currentNumber = 0;
    bool _listReported = false;
};

// The circle of pairs, each with its own sound.
class AnimationFolderWithCircleAnimationAndAudio final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderWithCircleAnimationAndAudio::_skeletonAnimator);
        t.Field("_animationCells", &AnimationFolderWithCircleAnimationAndAudio::_animationCells);
        t.Field("_audioHandlers", &AnimationFolderWithCircleAnimationAndAudio::_audioHandlers);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    std::vector<AnimationCell> _animationCells;
    std::vector<Platform::Ref<AudioHandler>> _audioHandlers;
    int _currentNumber = 0;
    bool _listReported = false;
};

// A pair and its sound drawn at random; ends with the bird's animation.
class AnimationFolderWithRandomPlayerAnimation final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderWithRandomPlayerAnimation::_skeletonAnimator);
        t.Field("_animationCells", &AnimationFolderWithRandomPlayerAnimation::_animationCells);
        t.Field("_audioHandlers", &AnimationFolderWithRandomPlayerAnimation::_audioHandlers);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    std::vector<AnimationCell> _animationCells;
    std::vector<Platform::Ref<AudioHandler>> _audioHandlers;
    bool _listReported = false;
};

// The bird plays one animation, the object one drawn at random; ends with the object's.
class SkeletonAnimatorWithRandomAnimationAndPlayerAnimation final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_playerAnimation", &SkeletonAnimatorWithRandomAnimationAndPlayerAnimation::_playerAnimation);
        t.Field("_skeletonAnimator", &SkeletonAnimatorWithRandomAnimationAndPlayerAnimation::_skeletonAnimator);
        t.Field("_animationRefs", &SkeletonAnimatorWithRandomAnimationAndPlayerAnimation::_animationRefs);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::AnimationReference _playerAnimation;
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    std::vector<Platform::AnimationReference> _animationRefs;
    bool _listReported = false;
};

// Moves the bird in front of or behind parts of the object, step by step, then back to its
// own draw order. Never ends the interaction.
class ChangeLayerAnimation final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_startDelay", &ChangeLayerAnimation::_startDelay);
        t.Field("_layerAmnimations", &ChangeLayerAnimation::_layerAmnimations);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;
    bool RaisesEnded() const override { return false; }

private:
    Platform::Routine ChangeLayers(Platform::Ref<Move::Animation::ISkeletonHandler> skeletonHandler);

    float _startDelay = 0;
    std::vector<LayerAmnimation> _layerAmnimations;
};

// Dresses the bird in another skin after a delay. Never ends the interaction.
class SkinChangerAnimationFolder final : public AnimationFolder {
public:
    static void Describe(auto& t) { t.Field("_startDelay", &SkinChangerAnimationFolder::_startDelay); }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;
    bool RaisesEnded() const override { return false; }

private:
    Platform::Routine ChangeSkin(Platform::Ref<Move::Animation::ISkeletonHandler> skeletonHandler);

    float _startDelay = 1;
};

}  // namespace Interactive::Animation
