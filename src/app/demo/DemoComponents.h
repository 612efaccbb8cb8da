#pragma once

#include <string>
#include <vector>
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/audio/AudioSource.h"
#include "platform/inputactions/InputActions.h"
#include "platform/physics/Collider2D.h"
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

// Flies toward the held pointer (mouse or first finger) and faces the way it goes. It
// hears the pointer through an action set of its own: "Pointer/Press" starts and ends
// the hold, "Pointer/Position" says where to fly.
class PointerFollower final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_speed", &PointerFollower::_speed);
        t.Field("_input", &PointerFollower::_input);
        t.Field("_areaMin", &PointerFollower::_areaMin);
        t.Field("_areaMax", &PointerFollower::_areaMax);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnPressStarted(const Platform::InputAction::CallbackContext& c);
    void OnPressEnded(const Platform::InputAction::CallbackContext& c);

    float _speed = 4;
    // Where the bird may go: with a camera that follows it, a finger held near the edge would
    // otherwise fly it off the scene.
    Platform::Vector2 _areaMin{-1000, -1000};
    Platform::Vector2 _areaMax{1000, 1000};
    const Platform::InputActionDefinition* _input = nullptr;
    std::unique_ptr<Platform::InputActionAsset> _actions;
    Platform::InputActionMap* _map = nullptr;
    Platform::InputAction* _press = nullptr;
    Platform::InputAction* _position = nullptr;
    bool _held = false;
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

// Plays its clips on a source one after another, one every `_interval` seconds.
class PeriodicSound final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_audioSource", &PeriodicSound::_audioSource);
        t.Field("_clips", &PeriodicSound::_clips);
        t.Field("_firstDelay", &PeriodicSound::_firstDelay);
        t.Field("_interval", &PeriodicSound::_interval);
    }

protected:
    void OnEnable() override;

private:
    Platform::Routine Repeat();

    Platform::Ref<Platform::AudioSource> _audioSource;
    std::vector<const Platform::AudioClip*> _clips;
    float _firstDelay = 1;
    float _interval = 4;
    std::size_t _next = 0;
};

// Lights its object's renderer up while any other collider is inside its trigger.
class TriggerLight final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_litColor", &TriggerLight::_litColor); }

protected:
    void Awake() override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

private:
    void Show();

    Platform::Color _litColor{1, 0.88f, 0.3f, 1};
    Platform::Color _idleColor;
    int _inside = 0;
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
