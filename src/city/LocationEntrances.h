#pragma once

#include "contracts/Locations.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/tween/Tweens.h"

namespace Platform {
class Button;
class SkeletonAnimator;
}  // namespace Platform

namespace City {

class CityLockationEnterer;
class LocationExitButton;

// The area of an entrance: the bird coming in shows the enter button, then Coming; going
// out hides it, then Removed. Other contacts are ignored.
class LockationTrigger final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_locationExitButton", &LockationTrigger::_locationExitButton); }

    Platform::Event<> Coming;
    Platform::Event<> Removed;

protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

private:
    Platform::Ref<LocationExitButton> _locationExitButton;
};

// Pops the enter button in, keeps it bouncing, shrinks it away. At most one tween (or
// sequence) runs; every operation kills it first, without its completion.
class CityExitButtonBounce final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_startScaleTime", &CityExitButtonBounce::_startScaleTime);
        t.Field("_scaleTime", &CityExitButtonBounce::_scaleTime);
        t.Field("_scaleValue", &CityExitButtonBounce::_scaleValue);
    }

    void Show();
    void Hide();
    Platform::Vector3 startScale() const { return _startScale; }

protected:
    void Awake() override;

private:
    void Clear();
    void Bounce();
    void Deactivate();

    float _startScaleTime = 0;
    float _scaleTime = 0;
    float _scaleValue = 0;
    Platform::Vector3 _startScale{1, 1, 1};
    Platform::TweenHandle _tweener;
};

// The enter button: its click runs the entrance.
class LocationExitButton final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_button", &LocationExitButton::_button);
        t.Field("_cityLockationEnterer", &LocationExitButton::_cityLockationEnterer);
        t.Field("_cityExitButtonBounce", &LocationExitButton::_cityExitButtonBounce);
    }

    void Show();
    void Hide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void NotyfyClick();

    Platform::Ref<Platform::Button> _button;
    Platform::Ref<CityLockationEnterer> _cityLockationEnterer;
    Platform::Ref<CityExitButtonBounce> _cityExitButtonBounce;
    Platform::Ref<Platform::Button> _subscribed;
};

// A light that is on while the bird is in the area. Subscribed from creation to destruction,
// so it hears the trigger while its own object is off.
class LocationLight final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_lockationTrigger", &LocationLight::_lockationTrigger); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show();
    void Hide();

    Platform::Ref<LockationTrigger> _lockationTrigger;
    Platform::Ref<LockationTrigger> _subscribed;
};

// The building grows while the bird is in its area. Lives beside the trigger.
class LocationScale final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_scaleValue", &LocationScale::_scaleValue);
        t.Field("_timeToScale", &LocationScale::_timeToScale);
    }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ScaleUp();
    void ScaleDown();
    void Forget() { _tween = {}; }

    float _scaleValue = 1.2f;
    float _timeToScale = 0.3f;
    Platform::Ref<LockationTrigger> _lockationTrigger;
    Platform::Vector3 _startScale{1, 1, 1};
    Platform::TweenHandle _tween;
};

// The building's skeleton: its interactive loop while the bird is in the area, else idle.
class LocationsEnterAnimation final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_lockationTrigger", &LocationsEnterAnimation::_lockationTrigger);
        t.Field("_skeletonAnimator", &LocationsEnterAnimation::_skeletonAnimator);
        t.Field("_idle", &LocationsEnterAnimation::_idle);
        t.Field("_animation", &LocationsEnterAnimation::_animation);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayInteractive();
    void PlayIdle();

    Platform::Ref<LockationTrigger> _lockationTrigger;
    Platform::Ref<Platform::SkeletonAnimator> _skeletonAnimator;
    Platform::AnimationReference _idle;
    Platform::AnimationReference _animation;
    Platform::Ref<LockationTrigger> _subscribed;
};

// A decoration of an entrance that reacts to the bird coming and going; subscribed while
// active. Each keeps at most one tween and replaces it on every switch.
class LockationChangeAnimation : public Platform::Component {
public:
    template <class T>
    static void DescribeBase(T& t) {
        t.Field("_lockationTrigger", &LockationChangeAnimation::_lockationTrigger);
    }
    static void Describe(auto& t) { DescribeBase(t); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnRemoved() = 0;
    virtual void OnComing() = 0;

private:
    void Coming() { OnComing(); }
    void Removed() { OnRemoved(); }

    Platform::Ref<LockationTrigger> _lockationTrigger;
    Platform::Ref<LockationTrigger> _subscribed;
};

// Slides by `_movePower` on one axis, or on both from wherever it is (so a slide re-started
// on its way back ends further out), and back to where it started.
class MoveAnimation final : public LockationChangeAnimation {
public:
    static void Describe(auto& t) {
        DescribeBase(t);
        t.Field("_animationTime", &MoveAnimation::_animationTime);
        t.Field("_movePower", &MoveAnimation::_movePower);
        t.Field("_side", &MoveAnimation::_side);
    }

protected:
    void Start() override;
    void OnRemoved() override;
    void OnComing() override;

private:
    float _animationTime = 0;
    float _movePower = 0;
    Side _side = Side::Both;
    Platform::Vector3 _startPosition;
    Platform::TweenHandle _tweener;
};

// Stretches to the absolute scale `_scaleValue` on one axis or all, and back.
class ScaleAnimation final : public LockationChangeAnimation {
public:
    static void Describe(auto& t) {
        DescribeBase(t);
        t.Field("_side", &ScaleAnimation::_side);
        t.Field("_timeToAnimate", &ScaleAnimation::_timeToAnimate);
        t.Field("_scaleValue", &ScaleAnimation::_scaleValue);
    }

protected:
    void Start() override;
    void OnRemoved() override;
    void OnComing() override;

private:
    Side _side = Side::Both;
    float _timeToAnimate = 0.3f;
    float _scaleValue = 0;
    Platform::Vector3 _startScale{1, 1, 1};
    Platform::TweenHandle _tweener;
};

// Pulses its scale without end while the bird stays; back at its exact start scale after.
class InfinityBounce final : public LockationChangeAnimation {
public:
    static void Describe(auto& t) {
        DescribeBase(t);
        t.Field("_duration", &InfinityBounce::_duration);
        t.Field("_vibrato", &InfinityBounce::_vibrato);
        t.Field("_scale", &InfinityBounce::_scale);
    }

protected:
    void Awake() override;
    void OnRemoved() override;
    void OnComing() override;

private:
    void Pulse();

    float _duration = 0.5f;
    int _vibrato = 4;
    float _scale = 0.1f;
    Platform::Vector3 _startScale{1, 1, 1};
    Platform::TweenHandle _tween;
};

}  // namespace City
