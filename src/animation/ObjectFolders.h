#pragma once

#include <vector>

#include "animation/AnimationFolder.h"
#include "animation/AudioHandler.h"
#include "contracts/ISkeletonHandler.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/skeleton/SkeletonAnimator.h"

// Folders that play the object's own skeleton and leave the bird alone.
namespace Interactive::Animation {

// One animation; the object holds its end.
class SkeletonAnimatorFolder final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &SkeletonAnimatorFolder::_skeletonAnimator);
        t.Field("_animationRef", &SkeletonAnimatorFolder::_animationRef);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void Start() override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _animationRef;
    float _time = 0;
};

// One animation, then the idle loop.
class AnimationFolderWithFinalIdle final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderWithFinalIdle::_skeletonAnimator);
        t.Field("_animationReference", &AnimationFolderWithFinalIdle::_animationReference);
        t.Field("_idle", &AnimationFolderWithFinalIdle::_idle);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _animationReference;
    Platform::AnimationReference _idle;
};

// Idles from the start; the interaction cuts the idle short and idles again after.
class AnimationFolderWithDropIdle final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderWithDropIdle::_skeletonAnimator);
        t.Field("_indle", &AnimationFolderWithDropIdle::_indle);
        t.Field("_interactive", &AnimationFolderWithDropIdle::_interactive);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void Start() override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _indle;
    Platform::AnimationReference _interactive;
};

// Idles from the start; the interaction waits for the idle cycle to finish. Ended is
// counted from Animate, so it may come before the interaction animation is over.
class InteractiveFolderWithIdle final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &InteractiveFolderWithIdle::_skeletonAnimator);
        t.Field("_indle", &InteractiveFolderWithIdle::_indle);
        t.Field("_interactive", &InteractiveFolderWithIdle::_interactive);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void Start() override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _indle;
    Platform::AnimationReference _interactive;
};

// Several animations in a row; ends with the first, the rest play on.
class AnimationFolderWithMultipleAnimation final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &AnimationFolderWithMultipleAnimation::_skeletonAnimator);
        t.Field("_animationRefs", &AnimationFolderWithMultipleAnimation::_animationRefs);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    std::vector<Platform::AnimationReference> _animationRefs;
    bool _listReported = false;
};

// One animation drawn at random, then the idle once.
class AnimationFolderWithRandomAnimationAndIdle final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_idle", &AnimationFolderWithRandomAnimationAndIdle::_idle);
        t.Field("_skeletonAnimator", &AnimationFolderWithRandomAnimationAndIdle::_skeletonAnimator);
        t.Field("_animationRefs", &AnimationFolderWithRandomAnimationAndIdle::_animationRefs);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

private:
    Platform::AnimationReference _idle;
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    std::vector<Platform::AnimationReference> _animationRefs;
    bool _listReported = false;
};

// Loops the interaction for `_time` seconds of its own time, at a speed (and with a sound)
// that changes with every interaction, then the idle loop takes over at the end of the cycle.
class LoopAnimationFolderWithIdleAndSacle final : public AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_skeletonAnimator", &LoopAnimationFolderWithIdleAndSacle::_skeletonAnimator);
        t.Field("_idleAnimation", &LoopAnimationFolderWithIdleAndSacle::_idleAnimation);
        t.Field("_interactiveAnimation", &LoopAnimationFolderWithIdleAndSacle::_interactiveAnimation);
        t.Field("_audioHandlers", &LoopAnimationFolderWithIdleAndSacle::_audioHandlers);
        t.Field("_time", &LoopAnimationFolderWithIdleAndSacle::_time);
        t.Field("_timeScales", &LoopAnimationFolderWithIdleAndSacle::_timeScales);
    }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void Start() override;

private:
    Platform::Routine BackToIdle(float scale);

    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _idleAnimation;
    Platform::AnimationReference _interactiveAnimation;
    std::vector<Platform::Ref<AudioHandler>> _audioHandlers;
    float _time = 0;
    std::vector<float> _timeScales;
    int _currentScaleNumber = 0;
    bool _listReported = false;
};

}  // namespace Interactive::Animation
