/*
 * Two looping tween components, each building a sequence whose completion callback builds the next
 * one. The loop runs from OnEnable until OnDisable kills the current sequence. TweenLoop returns
 * to a pose recorded once in Awake, while PunchPulse records its scale at each enable and restores
 * it on disable.
 */
#include "app/demo/TweenDemos.h"

#include <algorithm>

#include "platform/Transform.h"

namespace Demo {

using namespace Platform;

void TweenLoop::Awake() {
    _startPosition = transform().localPosition();
    _startScale = transform().localScale();
    _startAngles = transform().localEulerAngles();
}

void TweenLoop::OnEnable() {
    Transform& t = transform();
    // A disable can stop the loop mid-step, so the recorded pose is put back before the steps run
    // again.
    t.SetLocalPosition(_startPosition);
    t.SetLocalScale(_startScale);
    t.SetLocalEulerAngles(_startAngles);
    Play();
}

void TweenLoop::OnDisable() { _sequence.Kill(); }

void TweenLoop::Play() {
    Transform& t = transform();
    const Vector3 turned = _startAngles + Vector3{0, 0, _turnDegrees};
    _sequence = Tweens::Sequence(gameObject().world());
    _sequence.Append(Tweens::LocalPosition(t, _startPosition + _offset, _stepTime).SetEase(_ease))
        .Append(Tweens::LocalScale(t, _startScale * _grow, _stepTime).SetEase(_ease))
        .Append(Tweens::LocalRotation(t, turned, _stepTime).SetEase(_ease))
        .Append(Tweens::LocalRotation(t, _startAngles, _stepTime).SetEase(_ease))
        .Append(Tweens::LocalScale(t, _startScale, _stepTime).SetEase(_ease))
        .Append(Tweens::LocalPosition(t, _startPosition, _stepTime).SetEase(_ease))
        .OnComplete<&TweenLoop::Play>(this);
}

void PunchPulse::OnEnable() {
    _startScale = transform().localScale();
    Punch();
}

void PunchPulse::OnDisable() {
    _sequence.Kill();
    // A punch cut short can leave a distorted scale, which the next OnEnable would record as the
    // start.
    transform().SetLocalScale(_startScale);
}

void PunchPulse::Punch() {
    _sequence = Tweens::Sequence(gameObject().world());
    _sequence.Append(Tweens::PunchScale(transform(), _punch, _duration, _vibrato, _elasticity))
        .AppendInterval(std::max(0.0f, _period - _duration))
        .OnComplete<&PunchPulse::Punch>(this);
}

}  // namespace Demo
