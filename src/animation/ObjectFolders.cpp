/*
 * Plays animations on the object's own animator and ignores the handler it is given. Animate sets
 * or queues the animations and starts a timer, so Ended follows a computed time and not a signal
 * from the animator. Folders that idle from the beginning set that loop in Start.
 */
#include "animation/ObjectFolders.h"

#include <cstddef>

#include "animation/FolderSteps.h"
#include "platform/Random.h"

namespace Interactive::Animation {

using Move::Animation::ISkeletonHandler;

// Animate uses this stored length, so Start has to run first; until then the delay is 0.
void SkeletonAnimatorFolder::Start() { _time = _animationRef.Duration(); }

void SkeletonAnimatorFolder::Animate(ISkeletonHandler&) {
    SetOn(_skeletonAnimator, _animationRef, false);
    StartCoroutine(NotifyAfterDelay(_time));
}

void AnimationFolderWithFinalIdle::Animate(ISkeletonHandler&) {
    const float d = _animationReference.Duration();
    SetOn(_skeletonAnimator, _animationReference, false);
    QueueOn(_skeletonAnimator, _idle, true);
    StartCoroutine(NotifyAfterDelay(d));
}

void AnimationFolderWithDropIdle::Start() { SetOn(_skeletonAnimator, _indle, true); }

void AnimationFolderWithDropIdle::Animate(ISkeletonHandler&) {
    SetOn(_skeletonAnimator, _interactive, false);
    StartCoroutine(NotifyAfterDelay(_interactive.Duration()));
    QueueOn(_skeletonAnimator, _indle, true);
}

void InteractiveFolderWithIdle::Start() { SetOn(_skeletonAnimator, _indle, true); }

void InteractiveFolderWithIdle::Animate(ISkeletonHandler&) {
    QueueOn(_skeletonAnimator, _interactive, false);
    // Counts from now, not from the queued start: with 0.5 seconds of idle left and a 2 second
    // interaction, Ended comes at 2 and the animation finishes at 2.5.
    StartCoroutine(NotifyAfterDelay(_interactive.Duration()));
    QueueOn(_skeletonAnimator, _indle, true);
}

void AnimationFolderWithMultipleAnimation::Animate(ISkeletonHandler&) {
    if (_animationRefs.empty()) {
        EndAtOnce(_listReported, "_animationRefs is empty; the interaction ends at once");
        return;
    }
    SetOn(_skeletonAnimator, _animationRefs[0], false);
    for (std::size_t i = 1; i < _animationRefs.size(); ++i) QueueOn(_skeletonAnimator, _animationRefs[i], false);
    // With animations of 1 and 2 seconds, Ended comes after 1 while the second is still to play.
    StartCoroutine(NotifyAfterDelay(_animationRefs[0].Duration()));
}

void AnimationFolderWithRandomAnimationAndIdle::Animate(ISkeletonHandler&) {
    if (_animationRefs.empty()) {
        EndAtOnce(_listReported, "_animationRefs is empty; the interaction ends at once");
        return;
    }
    // Relies on Range leaving out its upper bound: three entries give 0, 1 or 2.
    const auto i = static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(_animationRefs.size())));
    SetOn(_skeletonAnimator, _animationRefs[i], false);
    QueueOn(_skeletonAnimator, _idle, false);
    StartCoroutine(NotifyAfterDelay(_animationRefs[i].Duration()));
}

void LoopAnimationFolderWithIdleAndSacle::Start() { SetOn(_skeletonAnimator, _idleAnimation, true).SetTimeScale(1); }

void LoopAnimationFolderWithIdleAndSacle::Animate(ISkeletonHandler&) {
    const auto n = static_cast<std::size_t>(_currentScaleNumber);
    float s = 1;
    // The number wraps at the length of _timeScales, so it is out of range only when that list is
    // empty.
    if (n < _timeScales.size())
        s = _timeScales[n];
    else
        ReportList(*this, _listReported, "_timeScales is empty; the loop runs at its own speed");
    // One index picks both speed and sound. A null entry is skipped without a report.
    if (n < _audioHandlers.size()) {
        if (AudioHandler* a = _audioHandlers[n].get()) a->Play();
    } else {
        ReportList(*this, _listReported, "_audioHandlers is shorter than _timeScales; some runs stay silent");
    }
    SetOn(_skeletonAnimator, _interactiveAnimation, true).SetTimeScale(s);
    StartCoroutine(BackToIdle(s));
}

Platform::Routine LoopAnimationFolderWithIdleAndSacle::BackToIdle(float scale) {
    // A faster loop needs less real time: _time 4 at scale 2 waits 2 seconds.
    co_await Platform::WaitForSeconds{_time / scale};
    Notify();
    // Takes over when the cycle of the loop running now completes.
    QueueOn(_skeletonAnimator, _idleAnimation, true).SetTimeScale(1);
    // Moves on only once the wait is over, so a run cut short by deactivation leaves its speed and
    // sound for the next one.
    if (!_timeScales.empty())
        _currentScaleNumber = (_currentScaleNumber + 1) % static_cast<int>(_timeScales.size());
}

}  // namespace Interactive::Animation
