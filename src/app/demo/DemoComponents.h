#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/physics/Collider2D.h"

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

void RegisterDemoTypes();

}  // namespace Demo
