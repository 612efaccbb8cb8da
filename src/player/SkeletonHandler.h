/*
 * Declares one component that callers reach through two interfaces: one takes a given animation
 * with a scale, sets the layer and hands out the skin handler, the other switches between flying
 * and walking. Describe binds the animations, the animator, the skin handler and the two idle
 * settings by name. The remaining fields are runtime state that starts from the initialisers here,
 * with moving and the inaction count readable from outside.
 */
#pragma once

#include "contracts/ISkeletonHandler.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/skeleton/SkeletonAnimator.h"

namespace Player {
// Declared and not included, since this header holds no more than a reference to it. Code that
// converts it to ISkinHandler needs the full definition.
class SkinHandler;
}

namespace Move::Animation {

// The one owner of the bird's animation: moving and idle loops, one-shots of interactions,
// and a short idle fidget every few seconds while the bird is left alone.
class SkeletonHandler final : public Platform::Component, public ISkeletonHandler, public IBurdMovementAnimation {
public:
    // The strings are the keys that outside data binds to, so a member can be renamed freely while
    // its string has to stay.
    static void Describe(auto& t) {
        t.Field("_flyAnimation", &SkeletonHandler::_flyAnimation);
        t.Field("_walkAnimation", &SkeletonHandler::_walkAnimation);
        t.Field("_skeletonAnimator", &SkeletonHandler::_skeletonAnimator);
        t.Field("_skinHandler", &SkeletonHandler::_skinHandler);
        t.Field("_inactionAnimation", &SkeletonHandler::_inactionAnimation);
        t.Field("_time", &SkeletonHandler::_time);
        t.Field("_maxTimeInactionAnimation", &SkeletonHandler::_maxTimeInactionAnimation);
    }

    // ISkeletonHandler
    Platform::Transform& GetTransform() override;
    void SetAnimation(const Platform::AnimationReference& animationRef, float animationScale) override;
    void SetLayer(int value) override;
    void SetDefaultLayer() override;
    Player::ISkinHandler* GetSkinHandler() override;
    // IBurdMovementAnimation
    void Fly() override;
    void Walk() override;

    virtual Platform::SkeletonAnimator* GetSkeleton();
    void PlayIdle();
    void StartMoving();
    void StopMoving();

    bool isMoving() const { return _isMoving; }
    int inactionCount() const { return _currentTimeInactionAnimation; }

protected:
    void Start() override;

private:
    void ResetInactionRoutine();
    // Takes the delay by value, so the coroutine keeps its own copy across its waits.
    Platform::Routine PlayInactionAnimationAfterDelay(float time);

    Platform::AnimationReference _flyAnimation;
    Platform::AnimationReference _walkAnimation;
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::Ref<Player::SkinHandler> _skinHandler;
    Platform::AnimationReference _inactionAnimation;
    // Stands when the bound data gives no other value, as does the 10 below.
    float _time = 3;
    int _maxTimeInactionAnimation = 10;
    int _currentTimeInactionAnimation = 0;
    Platform::RoutineHandle _routine;
    bool _isMoving = false;
    Platform::Ref<Platform::Renderer> _meshRenderer;
    int _startLayer = 0;
    Platform::AnimationReference _currentMovementAnimation;
};

}  // namespace Move::Animation
