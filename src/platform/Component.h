#pragma once

#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Routine.h"

namespace Platform {

class Collider2D;
class GameObject;
class LiveStateWriter;
class Transform;
class World;
struct TypeInfo;

// A behaviour attached to a scene object. The world calls the lifecycle steps in this order:
// Awake (the object first becomes active), OnEnable, Start (before its first Update), Update,
// LateUpdate, OnDisable, OnDestroy (only after Awake). See docs/architecture.md.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    // Destroy was called on it or its object: it takes no further step.
    bool isBeingDestroyed() const;

    template <class T>
    T* GetComponent() const;

    // Timed routines belong to this component: they stop when its object is deactivated
    // or destroyed. The routine runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle& handle);
    void StopAllCoroutines();

    // Calls the method registered under this name after `delay` seconds of game time.
    void Invoke(std::string_view method, float delay);
    void CancelInvoke();
    bool IsInvoking() const;

    const TypeInfo& Type() const { return *_type; }
    // Optional id given in the scene file, to tell apart two components of one type.
    const std::string& componentId() const { return _componentId; }
    void SetComponentId(std::string id) { _componentId = std::move(id); }

    // The running state a state dump shows beside the scene-set fields (what plays, where
    // it heads); nothing by default.
    virtual void DumpLive(LiveStateWriter& /*out*/) const {}

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base steps tell the world that the type has none, so it stops calling them: an
    // override calls no base Update or LateUpdate.
    virtual void Update() { _noUpdate = true; }
    virtual void LateUpdate() { _noLateUpdate = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger contacts between a collider of this object and `other`, another object's
    // collider. Sent to every component of an active object, enabled or not, so a disabled
    // component can switch itself on in answer.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class GameObject;
    friend class World;
    friend class PhysicsSystem;

    GameObject* _gameObject = nullptr;
    const TypeInfo* _type = nullptr;
    std::string _componentId;
    bool _enabled = true;
    bool _awoken = false;
    bool _onEnableCalled = false;
    bool _started = false;
    bool _startQueued = false;
    bool _destroyRequested = false;
    bool _noUpdate = false;
    bool _noLateUpdate = false;
};

}  // namespace Platform
