/*
 * Connects a component to the world that runs it: enabled changes, routines and delayed calls are
 * passed on through its object, with the component itself as the key for stopping or cancelling
 * them. While it has no object, requests to start something are dropped, but transform() needs the
 * object to be there.
 */
#include <cassert>

#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/TypeInfo.h"
#include "platform/World.h"

namespace Platform {

Component::~Component() = default;

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool value) {
    if (value == _enabled) return;
    // Stored before the world is told, so the world already sees the new value when it reacts.
    _enabled = value;
    if (_gameObject) _gameObject->world().OnComponentEnabledChanged(*this, value);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy() && _awoken;
}

bool Component::isBeingDestroyed() const {
    return _destroyRequested || (_gameObject && _gameObject->isBeingDestroyed());
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Like a deactivated object, one that is off cannot start routines.
    if (!_gameObject || !_gameObject->activeInHierarchy() || isBeingDestroyed()) return {};
    return _gameObject->world().routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    if (_gameObject) _gameObject->world().routines().Stop(handle);
    // Emptied even without an object, so the caller keeps no handle to a stopped routine.
    handle = {};
}

void Component::StopAllCoroutines() {
    if (_gameObject) _gameObject->world().routines().StopAllOf(this);
}

void Component::Invoke(std::string_view method, float delay) {
    auto fn = _type ? _type->FindMethod(method) : nullptr;
    assert(fn && "Invoke of a method that is not registered as invokable");
    // Where NDEBUG removes the assert, an unknown method name is ignored here.
    if (!fn || !_gameObject) return;
    // The due time is absolute: a delay of 2.5 at game time 10 is due at 12.5.
    _gameObject->world().ScheduleInvoke(this, fn, Time::time() + delay);
}

void Component::CancelInvoke() {
    if (_gameObject) _gameObject->world().CancelInvokes(this);
}

bool Component::IsInvoking() const { return _gameObject && _gameObject->world().HasInvokes(this); }

}  // namespace Platform
