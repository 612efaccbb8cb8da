/*
 * Runs the folders that act on a transform or the camera instead of a skeleton. The slide advances
 * in Update and disables itself when done, the punch ends through a tween callback, and the rezoom
 * just waits in a coroutine.
 */
#include "animation/EffectFolders.h"

#include <cstddef>

#include "animation/FolderSteps.h"
#include "camera/CameraZoom.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

namespace Interactive::Animation {

using Move::Animation::ISkeletonHandler;

void MoveAnimationFolder::Animate(ISkeletonHandler&) {
    // A call during a run restarts the clock but keeps the position, direction and factor.
    _currentTime = 0;
    SetEnabled(true);
}

void MoveAnimationFolder::Update() {
    const float dt = Platform::Time::deltaTime();
    const auto n = static_cast<std::size_t>(_currentScaleNumber);
    float k = 1;
    if (n < _timeScale.size())
        k = _timeScale[n];
    else
        ReportList(*this, _listReported, "_timeScale is empty; the object slides at its own speed");
    _currentTime += dt;
    Platform::Transform& t = transform();
    t.SetPosition(t.position() + Platform::Vector3{1, 0, 0} * (_speed * dt * static_cast<float>(_scale) * k));
    // The factor speeds up the slide and shortens it equally: with _speed 2, _time 3 and k 2 it
    // moves 4 per second for 1.5 seconds, about 6 in all.
    if (_currentTime >= _time / k) {
        if (!_timeScale.empty()) _currentScaleNumber = (_currentScaleNumber + 1) % static_cast<int>(_timeScale.size());
        // Disabled and turned before Notify, so a listener may start the next run at once without
        // having it switched off here.
        SetEnabled(false);
        _scale = -_scale;
        Notify();
    }
}

void BounceAnimationFolder::Animate(ISkeletonHandler&) {
    Platform::Tweens::PunchScale(transform(), Platform::Vector3{_scale, _scale, _scale}, _duration, _vibrato, 1)
        .OnComplete<&BounceAnimationFolder::Punched>(this);
}

void RezoomAnimationFolder::Animate(ISkeletonHandler&) { StartCoroutine(RezoomAfterDelay()); }

Platform::Routine RezoomAnimationFolder::RezoomAfterDelay() {
    co_await Platform::WaitForSeconds{_time};
    Platform::Log::Write("Rezoome");
    CameraSystems::CameraZoom::Rezoome();
}

}  // namespace Interactive::Animation
