/*
 * Chooses the bird's animations, all on track 0, and plays an inaction animation after a spell of
 * rest. StartMoving and StopMoving switch between the movement loop and the fly loop. StopMoving
 * and SetAnimation also start a countdown, held in _routine, and call ResetInactionRoutine first
 * so that a single one is running.
 */
#include "player/SkeletonHandler.h"

#include "platform/GameObject.h"
#include "player/SkinHandler.h"

namespace Move::Animation {

using Platform::SkeletonAnimator;

void SkeletonHandler::Start() {
    _meshRenderer = GetComponent<Platform::Renderer>();
    // Remembered so that SetDefaultLayer can undo any later SetLayer.
    if (auto* r = _meshRenderer.get()) _startLayer = r->sortingOrder;
    _currentMovementAnimation = _flyAnimation;
}

Platform::Transform& SkeletonHandler::GetTransform() { return transform(); }

SkeletonAnimator* SkeletonHandler::GetSkeleton() { return _skeletonAnimator.get(); }

Player::ISkinHandler* SkeletonHandler::GetSkinHandler() { return _skinHandler.get(); }

void SkeletonHandler::SetLayer(int value) {
    if (auto* r = _meshRenderer.get()) r->sortingOrder = value;
}

void SkeletonHandler::SetDefaultLayer() { SetLayer(_startLayer); }

void SkeletonHandler::ResetInactionRoutine() {
    if (_routine) {
        StopCoroutine(_routine);
        _routine = {};
    }
    _currentTimeInactionAnimation = 0;
}

void SkeletonHandler::StartMoving() {
    // The mover calls this for each new target it accepts; a bird already moving keeps its loop
    // instead of restarting it.
    if (_isMoving) return;
    _isMoving = true;
    if (auto* a = _skeletonAnimator.get()) a->SetAnimation(0, _currentMovementAnimation, true);
    ResetInactionRoutine();
}

void SkeletonHandler::StopMoving() {
    _isMoving = false;
    // The idle loop is the fly loop whatever the moving style.
    if (auto* a = _skeletonAnimator.get()) a->SetAnimation(0, _flyAnimation, true);
    // A walk to an interaction stops twice in a row, and this reset leaves just the second
    // countdown.
    ResetInactionRoutine();
    _routine = StartCoroutine(PlayInactionAnimationAfterDelay(_time));
}

void SkeletonHandler::PlayIdle() {
    if (auto* a = _skeletonAnimator.get()) a->SetAnimation(0, _flyAnimation, true);
}

void SkeletonHandler::Fly() {
    _currentMovementAnimation = _flyAnimation;
    // A bird at rest takes up the new style at its next StartMoving.
    if (_isMoving)
        if (auto* a = _skeletonAnimator.get()) a->SetAnimation(0, _flyAnimation, true);
}

void SkeletonHandler::Walk() {
    if (_isMoving)
        if (auto* a = _skeletonAnimator.get()) a->SetAnimation(0, _walkAnimation, true);
    _currentMovementAnimation = _walkAnimation;
}

void SkeletonHandler::SetAnimation(const Platform::AnimationReference& animationRef, float animationScale) {
    ResetInactionRoutine();
    SkeletonAnimator* a = _skeletonAnimator.get();
    if (a) a->SetAnimation(0, animationRef, false).SetTimeScale(animationScale);
    // The delay counts the animation's own length; its time scale is not taken into account.
    _routine = StartCoroutine(PlayInactionAnimationAfterDelay(animationRef.Duration() + _time));
    // Queued behind the one-shot animation set above, so the fly loop takes over when that ends.
    if (a) a->AddAnimation(0, _flyAnimation, true, 0);
}

// Waits, queues the inaction animation followed by the fly loop, then starts its own successor
// until the limit is reached. The count is tested after playing: a limit of 3 gives three plays,
// and a limit of 0 still gives one.
Platform::Routine SkeletonHandler::PlayInactionAnimationAfterDelay(float time) {
    co_await Platform::WaitForSeconds{time};
    if (auto* a = _skeletonAnimator.get()) {
        a->AddAnimation(0, _inactionAnimation, false, 0);
        a->AddAnimation(0, _flyAnimation, true, 0);
    }
    ++_currentTimeInactionAnimation;
    if (_currentTimeInactionAnimation < _maxTimeInactionAnimation)
        _routine = StartCoroutine(PlayInactionAnimationAfterDelay(_time));
    else
        _routine = {};
}

}  // namespace Move::Animation
