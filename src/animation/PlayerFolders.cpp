/*
 * Drives the bird through its skeleton handler and, in most folders, the object's animator in the
 * same call. Ended comes from a timer set to the length of either the bird's or the object's
 * animation, and that choice decides how long the interaction lasts. Folders that pick from a list
 * use a running or random index and end early when the list is empty. The layer and skin folders
 * work in coroutines that keep the handler as a Ref across their waits.
 */
#include "animation/PlayerFolders.h"

#include <cstddef>

#include "animation/FolderSteps.h"
#include "platform/Random.h"

namespace Interactive::Animation {

using Move::Animation::ISkeletonHandler;

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Callers check that i is inside the list; a null entry just stays silent.
void PlaySound(const std::vector<Platform::Ref<AudioHandler>>& handlers, std::size_t i) {
    if (AudioHandler* h = handlers[i].get()) h->Play();
}

}  // namespace

void InteractiveFolderOnlyPlayer::Animate(ISkeletonHandler& skeletonHandler) {
    skeletonHandler.SetAnimation(_animationRef, 1);
    StartCoroutine(NotifyAfterDelay(_animationRef.Duration()));
}

void AnimationFolderWithPlayerInteractive::Animate(ISkeletonHandler& skeletonHandler) {
    const float d = _playerAnimation.Duration();
    SetOn(_skeletonAnimator, _animationReference, false).SetTimeScale(_animationScale);
    skeletonHandler.SetAnimation(_playerAnimation, _animationScale);
    // The scale shortens the wait as it speeds up the animation: 3 seconds at 1.5 end after 2. It
    // must therefore not be 0.
    StartCoroutine(NotifyAfterDelay(d / _animationScale));
}

void AnimationFolderWithPlayerInteractiveAndIdle::Start() { SetOn(_skeletonAnimator, _idle, true); }

void AnimationFolderWithPlayerInteractiveAndIdle::Animate(ISkeletonHandler& skeletonHandler) {
    const float d = _playerAnimation.Duration();
    SetOn(_skeletonAnimator, _animationReference, false).SetTimeScale(_animationScale);
    // Follows the object's animation, while Ended follows the bird's, so the idle may begin before
    // or after the end. The scale is set on the interaction only.
    QueueOn(_skeletonAnimator, _idle, true);
    skeletonHandler.SetAnimation(_playerAnimation, _animationScale);
    StartCoroutine(NotifyAfterDelay(d / _animationScale));
}

void AnimationFolderPlayerWithCircleAnimation::Animate(ISkeletonHandler& skeletonHandler) {
    if (_animationCells.empty()) {
        EndAtOnce(_listReported, "_animationCells is empty; the interaction ends at once");
        return;
    }
    // In range because the number starts at 0 and wraps at the list's size; the empty check above
    // also keeps that modulo from dividing by zero.
    const AnimationCell& cell = _animationCells[Index(_currentNumber)];
    skeletonHandler.SetAnimation(cell.PlayerAnimation, 1);
    SetOn(_skeletonAnimator, cell.AnimationRef, false);
    StartCoroutine(NotifyAfterDelay(cell.AnimationRef.Duration()));
    _currentNumber = (_currentNumber + 1) % static_cast<int>(_animationCells.size());
}

void AnimationFolderWithCircleAnimationAndAudio::Animate(ISkeletonHandler& skeletonHandler) {
    if (_animationCells.empty()) {
        EndAtOnce(_listReported, "_animationCells is empty; the interaction ends at once");
        return;
    }
    const AnimationCell& cell = _animationCells[Index(_currentNumber)];
    skeletonHandler.SetAnimation(cell.PlayerAnimation, 1);
    SetOn(_skeletonAnimator, cell.AnimationRef, false);
    // Sounds match cells by index: with four cells and two handlers, cells 2 and 3 animate without
    // sound.
    if (Index(_currentNumber) < _audioHandlers.size())
        PlaySound(_audioHandlers, Index(_currentNumber));
    else
        ReportList(*this, _listReported, "_audioHandlers is shorter than _animationCells; some cells stay silent");
    StartCoroutine(NotifyAfterDelay(cell.AnimationRef.Duration()));
    _currentNumber = (_currentNumber + 1) % static_cast<int>(_animationCells.size());
}

void AnimationFolderWithRandomPlayerAnimation::Animate(ISkeletonHandler& skeletonHandler) {
    if (_animationCells.empty()) {
        EndAtOnce(_listReported, "_animationCells is empty; the interaction ends at once");
        return;
    }
    // No draw is remembered, so the same cell can come up twice in a row.
    const auto i = Index(Platform::Random::Range(0, static_cast<int>(_animationCells.size())));
    if (i < _audioHandlers.size())
        PlaySound(_audioHandlers, i);
    else
        ReportList(*this, _listReported, "_audioHandlers is shorter than _animationCells; some cells stay silent");
    const AnimationCell& cell = _animationCells[i];
    skeletonHandler.SetAnimation(cell.PlayerAnimation, 1);
    SetOn(_skeletonAnimator, cell.AnimationRef, false);
    StartCoroutine(NotifyAfterDelay(cell.PlayerAnimation.Duration()));
}

void SkeletonAnimatorWithRandomAnimationAndPlayerAnimation::Animate(ISkeletonHandler& skeletonHandler) {
    // Comes before the empty check, so the bird still plays when the object has nothing to draw
    // from.
    skeletonHandler.SetAnimation(_playerAnimation, 1);
    if (_animationRefs.empty()) {
        EndAtOnce(_listReported, "_animationRefs is empty; the interaction ends at once");
        return;
    }
    const auto i = Index(Platform::Random::Range(0, static_cast<int>(_animationRefs.size())));
    SetOn(_skeletonAnimator, _animationRefs[i], false);
    StartCoroutine(NotifyAfterDelay(_animationRefs[i].Duration()));
}

void ChangeLayerAnimation::Animate(ISkeletonHandler& skeletonHandler) {
    // Held as a Ref because the coroutine outlives this call and the handler may be gone after a
    // wait.
    StartCoroutine(ChangeLayers(Platform::Ref<ISkeletonHandler>(&skeletonHandler)));
}

Platform::Routine ChangeLayerAnimation::ChangeLayers(Platform::Ref<ISkeletonHandler> skeletonHandler) {
    co_await Platform::WaitForSeconds{_startDelay};
    for (std::size_t i = 0; i < _layerAmnimations.size(); ++i) {
        // Fetched again for each step, since the handler can disappear during the wait before it.
        ISkeletonHandler* h = skeletonHandler.get();
        if (!h) co_return;
        h->SetLayer(_layerAmnimations[i].layer);
        // With a start delay of 1 and steps of 0.5 and 2 seconds, layers change at 1 and 1.5 and
        // the default returns at 3.5.
        co_await Platform::WaitForSeconds{_layerAmnimations[i].time};
    }
    // An empty list also gets here, right after the start delay.
    if (ISkeletonHandler* h = skeletonHandler.get()) h->SetDefaultLayer();
}

void SkinChangerAnimationFolder::Animate(ISkeletonHandler& skeletonHandler) {
    StartCoroutine(ChangeSkin(Platform::Ref<ISkeletonHandler>(&skeletonHandler)));
}

Platform::Routine SkinChangerAnimationFolder::ChangeSkin(Platform::Ref<ISkeletonHandler> skeletonHandler) {
    co_await Platform::WaitForSeconds{_startDelay};
    // Looked up after the delay; if either handler is null, the skin stays as it is.
    if (ISkeletonHandler* h = skeletonHandler.get())
        if (Player::ISkinHandler* skins = h->GetSkinHandler()) skins->SetRandomSkin();
}

}  // namespace Interactive::Animation
