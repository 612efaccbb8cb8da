#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/skeleton/SkeletonAnimator.h"

// Small behaviours of the demo scene, which shows the engine at work.
namespace Demo {

// Breathes its object's scale up and back down, then rests: a timed routine.
class Pulse final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_scale", &Pulse::_scale);
        t.Field("_duration", &Pulse::_duration);
        t.Field("_rest", &Pulse::_rest);
    }

protected:
    void OnEnable() override;

private:
    Platform::Routine Breathe();

    float _scale = 1.2f;
    float _duration = 0.6f;
    float _rest = 0.4f;
    Platform::Vector3 _startScale = Platform::Vector3One;
};

// Turns its object about z every frame.
class Spin final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_degreesPerSecond", &Spin::_degreesPerSecond); }

protected:
    void Update() override;

private:
    float _degreesPerSecond = 30;
};

// Flies toward the held pointer (mouse or first finger) and faces the way it goes.
class PointerFollower final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_speed", &PointerFollower::_speed); }

protected:
    void Update() override;

private:
    float _speed = 4;
};

// Drifts sideways at a speed drawn from the game's one random generator, wrapping around.
class Drift final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_minSpeed", &Drift::_minSpeed);
        t.Field("_maxSpeed", &Drift::_maxSpeed);
        t.Field("_wrapX", &Drift::_wrapX);
    }

protected:
    void Start() override;
    void Update() override;

private:
    float _minSpeed = 0.2f;
    float _maxSpeed = 0.6f;
    float _wrapX = 11;
    float _speed = 0;
};

// Every few seconds plays the next trick once, queues the idle loop back behind it, and
// now and then changes the skin, shown in the same frame.
class SkeletonShowcase final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_animator", &SkeletonShowcase::_animator);
        t.Field("_idle", &SkeletonShowcase::_idle);
        t.Field("_tricks", &SkeletonShowcase::_tricks);
        t.Field("_skins", &SkeletonShowcase::_skins);
        t.Field("_interval", &SkeletonShowcase::_interval);
        t.Field("_tricksPerSkin", &SkeletonShowcase::_tricksPerSkin);
    }

protected:
    void OnEnable() override;

private:
    Platform::Routine Show();

    Platform::Ref<Platform::SkeletonAnimator> _animator;
    Platform::AnimationReference _idle;
    std::vector<Platform::AnimationReference> _tricks;
    std::vector<std::string> _skins;
    float _interval = 3;
    int _tricksPerSkin = 2;
};

void RegisterDemoTypes();

}  // namespace Demo
