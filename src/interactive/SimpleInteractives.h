#pragma once

#include <vector>

#include "contracts/IInteractive.h"
#include "interactive/ISimpleInteractive.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/tween/Tweens.h"

namespace Interactive::SimpleInteractive {

// A zone that starts its objects when the bird comes in and stops them when it leaves. The
// loader refuses a listed component that is not an ISimpleInteractive.
class AreaInteractive final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_component", &AreaInteractive::_component); }

    const std::vector<Platform::Ref<ISimpleInteractive>>& Entries() const { return _simpleInteractive; }

protected:
    void Awake() override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

private:
    std::vector<Platform::Ref<ISimpleInteractive>> _component;
    std::vector<Platform::Ref<ISimpleInteractive>> _simpleInteractive;
};

// Spins about z while enabled. Touching its own trigger spins it for `_time` seconds from the
// latest touch; an area only announces it, and leaving the area stops it at once.
class RotateInteractuve final : public Platform::Component, public IInteractive, public ISimpleInteractive {
public:
    static void Describe(auto& t) {
        t.Field("_time", &RotateInteractuve::_time);
        t.Field("_rotatePower", &RotateInteractuve::_rotatePower);
    }

    Platform::Event<>& Interacting() override { return _interacting; }
    // Never raised: the spin runs out by itself.
    Platform::Event<>& EndInteracting() override { return _endInteracting; }
    void Interact() override;
    void StopInteract() override;

protected:
    void Update() override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;

private:
    Platform::Routine StopAfter(float time);

    float _time = 0;
    float _rotatePower = 0;
    Platform::RoutineHandle _routine;
    Platform::Event<> _interacting;
    Platform::Event<> _endInteracting;
};

// One book (or card) of a row: steps through its poses, the first being the one it has in the scene.
class BookMovement final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_position", &BookMovement::_position);
        t.Field("_rotations", &BookMovement::_rotations);
    }

    void Move(float time);
    int currentNumber() const { return _currentNumber; }

private:
    std::vector<Platform::Vector3> _position;
    std::vector<Platform::Vector3> _rotations;  // degrees, one per position
    int _currentNumber = 0;
};

// A row of books whose pages turn one after the other: one touch turns them all forward, the
// next turns them back in mirror order and ends the interaction. A touch during a pass is ignored.
class BookInteractiveFolder final : public Platform::Component, public IInteractive, public ISimpleInteractive {
public:
    static void Describe(auto& t) {
        t.Field("_bookMovements", &BookInteractiveFolder::_bookMovements);
        t.Field("_timeForOneBook", &BookInteractiveFolder::_timeForOneBook);
    }

    Platform::Event<>& Interacting() override { return _interacting; }
    Platform::Event<>& EndInteracting() override { return _endInteracting; }
    // Starts the next pass even while one runs (an area does not ask).
    void Interact() override;
    void StopInteract() override {}

protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;

private:
    Platform::Routine Forward();
    Platform::Routine Return();

    std::vector<Platform::Ref<BookMovement>> _bookMovements;
    float _timeForOneBook = 0;
    bool _firstSide = true;
    Platform::RoutineHandle _routine;
    Platform::Event<> _interacting;
    Platform::Event<> _endInteracting;
};

// Spins about z exactly while enabled: an area switches it on and off.
class InfinityRotation final : public Platform::Component, public ISimpleInteractive {
public:
    static void Describe(auto& t) { t.Field("_rotateSpeed", &InfinityRotation::_rotateSpeed); }

    void Interact() override { SetEnabled(true); }
    void StopInteract() override { SetEnabled(false); }

protected:
    void Update() override;

private:
    float _rotateSpeed = 0;
};

// Swells to `_maxScale` times its scene scale while the bird is in the area, and shrinks back
// from whatever size it reached when the bird leaves.
class BounceSimpleInteractivecs final : public Platform::Component, public ISimpleInteractive {
public:
    static void Describe(auto& t) {
        t.Field("_maxScale", &BounceSimpleInteractivecs::_maxScale);
        t.Field("_duration", &BounceSimpleInteractivecs::_duration);
    }

    void Interact() override;
    void StopInteract() override;

protected:
    void Awake() override;

private:
    float _maxScale = 1;
    float _duration = 0;
    Platform::Vector3 _startScale = Platform::Vector3One;
    Platform::TweenHandle _tween;
};

}  // namespace Interactive::SimpleInteractive
