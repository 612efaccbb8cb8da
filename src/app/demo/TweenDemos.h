#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tweens.h"

namespace Demo {

// Moves right, grows, turns, then goes back the same way, and starts over: one tween
// sequence restarted from its own completion callback.
class TweenLoop final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_offset", &TweenLoop::_offset);
        t.Field("_grow", &TweenLoop::_grow);
        t.Field("_turnDegrees", &TweenLoop::_turnDegrees);
        t.Field("_stepTime", &TweenLoop::_stepTime);
        t.Field("_ease", &TweenLoop::_ease);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();

    Platform::Vector3 _offset{3, 0, 0};
    float _grow = 1.4f;
    float _turnDegrees = 90;
    float _stepTime = 0.6f;
    Platform::Ease _ease = Platform::DefaultEase;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _startScale = Platform::Vector3One;
    Platform::Vector3 _startAngles;
    Platform::TweenSequence _sequence;
};

// Punches its scale, rests, punches again: one punch every `_period` seconds.
class PunchPulse final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_punch", &PunchPulse::_punch);
        t.Field("_duration", &PunchPulse::_duration);
        t.Field("_vibrato", &PunchPulse::_vibrato);
        t.Field("_elasticity", &PunchPulse::_elasticity);
        t.Field("_period", &PunchPulse::_period);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Punch();

    Platform::Vector3 _punch{0.3f, 0.3f, 0};
    float _duration = 0.6f;
    int _vibrato = 6;
    float _elasticity = 1;
    float _period = 2;
    Platform::Vector3 _startScale = Platform::Vector3One;
    Platform::TweenSequence _sequence;
};

}  // namespace Demo
