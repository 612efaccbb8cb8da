/*
 * Turns the player's entering and leaving an entrance area into visual reactions. LockationTrigger
 * filters the contacts, drives the exit button itself, then raises Coming or Removed; the light,
 * scale, skeleton and decoration components listen to those events and share no other state. A
 * click on the button goes on to the entrance's Enter. Components that animate scale or position
 * record the resting value first and kill the running tween before a new one, so an interrupted
 * animation can still find its way back.
 */
#include "city/LocationEntrances.h"

#include "city/LocationTravel.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/skeleton/SkeletonAnimator.h"
#include "platform/ui/Button.h"
#include "player/PlayerFacade.h"

namespace City {

using Platform::Tweens;
using Platform::Vector3;

void LockationTrigger::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (!Player::PlayerFacade::Of(other)) return;
    // The button is optional: with an empty reference the event below still goes out.
    if (LocationExitButton* button = _locationExitButton.get()) button->Show();
    Coming.Raise();
}

void LockationTrigger::OnTriggerExit2D(Platform::Collider2D& other) {
    if (!Player::PlayerFacade::Of(other)) return;
    if (LocationExitButton* button = _locationExitButton.get()) button->Hide();
    Removed.Raise();
}

void CityExitButtonBounce::Awake() {
    // Read before Show sets the scale to zero, since this value is the size that the pop-in and
    // the bounce aim for.
    _startScale = transform().localScale();
    gameObject().SetActive(false);
}

// Killing first matters most for the bounce, which starts itself again on completion: a surviving
// sequence would go on calling Bounce and fight the new tween over the same scale.
void CityExitButtonBounce::Clear() {
    _tweener.Kill();
    _tweener = {};
}

void CityExitButtonBounce::Show() {
    Clear();
    gameObject().SetActive(true);
    // Starts from nothing even when a Hide was only half done, so a quick return replays the whole
    // pop-in.
    transform().SetLocalScale({0, 0, 0});
    _tweener = Tweens::LocalScale(transform(), _startScale, _startScaleTime).OnComplete<&CityExitButtonBounce::Bounce>(this);
}

// Runs one cycle and starts the next from its own completion. With a start scale of 1 and
// _scaleValue 1.25 the button grows to 1.25, then shrinks to 0.8, and the next cycle grows from
// 0.8. _scaleValue must not be zero, as the second leg divides by it.
void CityExitButtonBounce::Bounce() {
    Clear();
    Platform::TweenSequence sequence = Tweens::Sequence(gameObject().world());
    sequence.Append(Tweens::LocalScale(transform(), _startScale * _scaleValue, _scaleTime))
        .Append(Tweens::LocalScale(transform(), _startScale / _scaleValue, _scaleTime))
        .OnComplete<&CityExitButtonBounce::Bounce>(this);
    // Kept so that Clear can stop the sequence in either leg.
    _tweener = sequence;
}

// The object is switched off only once the shrink completes, so the shrink stays visible. A Show
// in the meantime kills this tween and the pending Deactivate with it.
void CityExitButtonBounce::Hide() {
    Clear();
    _tweener = Tweens::LocalScale(transform(), {0, 0, 0}, _startScaleTime).OnComplete<&CityExitButtonBounce::Deactivate>(this);
}

void CityExitButtonBounce::Deactivate() { gameObject().SetActive(false); }

void LocationExitButton::Show() {
    if (CityExitButtonBounce* bounce = _cityExitButtonBounce.get()) bounce->Show();
}

void LocationExitButton::Hide() {
    if (CityExitButtonBounce* bounce = _cityExitButtonBounce.get()) bounce->Hide();
}

void LocationExitButton::OnEnable() {
    // Remembers which button was subscribed to, so OnDisable unsubscribes from that same one even
    // if _button has been changed since.
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get()) button->onClick.Subscribe<&LocationExitButton::NotyfyClick>(this);
}

void LocationExitButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get()) button->onClick.Unsubscribe<&LocationExitButton::NotyfyClick>(this);
    _subscribed = {};
}

void LocationExitButton::NotyfyClick() {
    // Repeated clicks need no check here, because Enter returns early once its routine has been
    // started.
    if (CityLockationEnterer* entrance = _cityLockationEnterer.get()) entrance->Enter();
}

void LocationLight::Awake() {
    _subscribed = _lockationTrigger;
    if (LockationTrigger* trigger = _subscribed.get()) {
        trigger->Coming.Subscribe<&LocationLight::Show>(this);
        trigger->Removed.Subscribe<&LocationLight::Hide>(this);
    }
    gameObject().SetActive(false);
}

void LocationLight::OnDestroy() {
    if (LockationTrigger* trigger = _subscribed.get()) {
        trigger->Coming.Unsubscribe<&LocationLight::Show>(this);
        trigger->Removed.Unsubscribe<&LocationLight::Hide>(this);
    }
}

void LocationLight::Show() {
    // An event may arrive while this object is being destroyed but has not yet unsubscribed; it
    // must not be switched then.
    if (!isBeingDestroyed()) gameObject().SetActive(true);
}

void LocationLight::Hide() {
    if (!isBeingDestroyed()) gameObject().SetActive(false);
}

void LocationScale::Awake() { _startScale = transform().localScale(); }

void LocationScale::Start() {
    // This field is filled only here, so it also serves as the record of what was subscribed to;
    // if Start never ran it is empty and OnDestroy does nothing.
    _lockationTrigger = GetComponent<LockationTrigger>();
    if (LockationTrigger* trigger = _lockationTrigger.get()) {
        trigger->Coming.Subscribe<&LocationScale::ScaleUp>(this);
        trigger->Removed.Subscribe<&LocationScale::ScaleDown>(this);
    }
}

// The trigger may already be gone; a checked reference makes that a no-op.
void LocationScale::OnDestroy() {
    if (LockationTrigger* trigger = _lockationTrigger.get()) {
        trigger->Coming.Unsubscribe<&LocationScale::ScaleUp>(this);
        trigger->Removed.Unsubscribe<&LocationScale::ScaleDown>(this);
    }
}

// The target comes from the recorded scale, not the current one, so repeated visits don't add up:
// a start scale of 2 with _scaleValue 1.2 gives 2.4 each time, never 2.88.
void LocationScale::ScaleUp() {
    _tween.Kill();
    _tween = Tweens::LocalScale(transform(), _startScale * _scaleValue, _timeToScale).OnComplete<&LocationScale::Forget>(this);
}

void LocationScale::ScaleDown() {
    _tween.Kill();
    _tween = Tweens::LocalScale(transform(), _startScale, _timeToScale).OnComplete<&LocationScale::Forget>(this);
}

// Chooses no animation itself; what is playing stays until the next Coming or Removed.
void LocationsEnterAnimation::OnEnable() {
    _subscribed = _lockationTrigger;
    if (LockationTrigger* trigger = _subscribed.get()) {
        trigger->Coming.Subscribe<&LocationsEnterAnimation::PlayInteractive>(this);
        trigger->Removed.Subscribe<&LocationsEnterAnimation::PlayIdle>(this);
    }
}

void LocationsEnterAnimation::OnDisable() {
    if (LockationTrigger* trigger = _subscribed.get()) {
        trigger->Coming.Unsubscribe<&LocationsEnterAnimation::PlayInteractive>(this);
        trigger->Removed.Unsubscribe<&LocationsEnterAnimation::PlayIdle>(this);
    }
    _subscribed = {};
}

void LocationsEnterAnimation::PlayInteractive() {
    // Uses the same track 0 as PlayIdle, so each switch replaces the other's loop.
    if (Platform::SkeletonAnimator* animator = _skeletonAnimator.get()) animator->SetAnimation(0, _animation, true);
}

void LocationsEnterAnimation::PlayIdle() {
    if (Platform::SkeletonAnimator* animator = _skeletonAnimator.get()) animator->SetAnimation(0, _idle, true);
}

// Subscribes the private forwarders Coming and Removed, which call the virtual hooks, so derived
// classes only supply OnComing and OnRemoved. One that overrides OnEnable or OnDisable must call
// these versions too.
void LockationChangeAnimation::OnEnable() {
    _subscribed = _lockationTrigger;
    if (LockationTrigger* trigger = _subscribed.get()) {
        trigger->Coming.Subscribe<&LockationChangeAnimation::Coming>(this);
        trigger->Removed.Subscribe<&LockationChangeAnimation::Removed>(this);
    }
}

void LockationChangeAnimation::OnDisable() {
    if (LockationTrigger* trigger = _subscribed.get()) {
        trigger->Coming.Unsubscribe<&LockationChangeAnimation::Coming>(this);
        trigger->Removed.Unsubscribe<&LockationChangeAnimation::Removed>(this);
    }
    _subscribed = {};
}

void MoveAnimation::Start() { _startPosition = transform().localPosition(); }

void MoveAnimation::OnComing() {
    if (_tweener.IsPlaying()) _tweener.Kill();
    Platform::Transform& t = transform();
    switch (_side) {
        case Side::Y:
            // Measured from the recorded position, so a restart halfway still ends at the same
            // place: start 1 and _movePower 0.5 give 1.5.
            _tweener = Tweens::LocalPositionAxis(t, Platform::Axis::Y, _startPosition.y + _movePower, _animationTime);
            break;
        case Side::X:
            _tweener = Tweens::LocalPositionAxis(t, Platform::Axis::X, _startPosition.x + _movePower, _animationTime);
            break;
        case Side::Both: {
            // From where it is now, not from the start: a slide cut short on its way back ends further out.
            const Vector3 at = t.localPosition();
            // With start 0 and _movePower 1, coming back in at 0.4 on the way home ends at 1.4.
            _tweener = Tweens::LocalPosition(t, {at.x + _movePower, at.y + _movePower, at.z}, _animationTime);
            break;
        }
    }
}

// Moves the whole position rather than one axis, so it suits each _side, and a completed return
// clears any extra distance gathered by Side::Both.
void MoveAnimation::OnRemoved() {
    if (_tweener.IsPlaying()) _tweener.Kill();
    _tweener = Tweens::LocalPosition(transform(), _startPosition, _animationTime);
}

void ScaleAnimation::Start() { _startScale = transform().localScale(); }

// _scaleValue replaces the scale instead of multiplying it: an object at scale 2 with _scaleValue
// 1.2 shrinks to 1.2. Side::Both sets z as well.
void ScaleAnimation::OnComing() {
    if (_tweener.IsPlaying()) _tweener.Kill();
    Platform::Transform& t = transform();
    switch (_side) {
        case Side::Y: _tweener = Tweens::LocalScaleAxis(t, Platform::Axis::Y, _scaleValue, _timeToAnimate); break;
        case Side::X: _tweener = Tweens::LocalScaleAxis(t, Platform::Axis::X, _scaleValue, _timeToAnimate); break;
        case Side::Both: _tweener = Tweens::LocalScale(t, {_scaleValue, _scaleValue, _scaleValue}, _timeToAnimate); break;
    }
}

void ScaleAnimation::OnRemoved() {
    if (_tweener.IsPlaying()) _tweener.Kill();
    _tweener = Tweens::LocalScale(transform(), _startScale, _timeToAnimate);
}

void InfinityBounce::Awake() { _startScale = transform().localScale(); }

void InfinityBounce::OnComing() {
    // Without this, a pulse still running would keep restarting itself beside the new one.
    _tween.Kill();
    Pulse();
}

// Restarted from its own completion, so it pulses for as long as the bird stays.
void InfinityBounce::Pulse() {
    _tween = Tweens::PunchScale(transform(), {_scale, _scale, _scale}, _duration, _vibrato, 1.0f)
                 .OnComplete<&InfinityBounce::Pulse>(this);
}

void InfinityBounce::OnRemoved() {
    _tween.Kill();
    _tween = {};
    // The kill can land in mid-pulse at any size, so the scale is put back directly.
    transform().SetLocalScale(_startScale);
}

}  // namespace City
