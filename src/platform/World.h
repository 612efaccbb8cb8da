#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace Platform {

struct TypeInfo;

// A per-world engine service (physics, tweens, UI events ...): made on first use, torn
// down with its world after every object is gone, so components may call it to the end.
class WorldService {
public:
    virtual ~WorldService() = default;
};

// Scene handle 0 holds the objects that survive scene loads.
constexpr int PersistentScene = 0;

// Owns every live scene object and runs the component lifecycle, the routines and the
// delayed invocations. One world per engine; World::Current() is the one in use.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // A new, live scene object in the active scene (or under `parent`).
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

    // Destruction takes effect at the end of the frame (World::FlushDestroyed).
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Marks the root of this object's tree to survive scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // Copies an object tree (a template object or a staged prefab) under `parent`.
    GameObject* Instantiate(const GameObject& original, Transform* parent);

    // Scene objects built by the loader join the world here, then wake in order.
    void Adopt(std::vector<std::unique_ptr<GameObject>> objects, int sceneHandle);
    // Destroys, at once, every object of every scene but the persistent one.
    void UnloadScenes();
    int activeScene() const { return _activeScene; }
    void SetActiveScene(int handle) { _activeScene = handle; }
    int NewSceneHandle() { return ++_lastSceneHandle; }

    GameObject* Find(std::string_view name) const;  // active objects only, by name
    GameObject* FindBySceneId(std::string_view id) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return _objects; }

    template <class T>
    T* FindObjectOfType() const {
        for (const auto& o : _objects)
            if (o->activeInHierarchy() && !o->isBeingDestroyed())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class F>
    void ForEachComponent(F&& f) const {
        for (Component* c : _components) f(c);
    }

    RoutineScheduler& routines() { return _routines; }

    // T must derive from WorldService and be constructible from World&.
    template <class T>
    T& Service() {
        if (T* found = FindService<T>()) return *found;
        _services.emplace_back(ServiceKey<T>(), std::make_unique<T>(*this));
        return static_cast<T&>(*_services.back().second);
    }
    template <class T>
    T* FindService() const {
        for (const auto& [k, s] : _services)
            if (k == ServiceKey<T>()) return static_cast<T*>(s.get());
        return nullptr;
    }

    // Sets the routine clock from Time; the engine calls it right after Time::BeginFrame.
    void BeginFrame();

    // Frame steps, in the order the engine calls them.
    void RunStarts();
    void RunUpdates();
    void RunRoutinesAndInvokes();
    void RunLateUpdates();
    void FlushDestroyed();

    // Invoke by name.
    void ScheduleInvoke(Component* owner, void (*method)(Component*), double at);
    void CancelInvokes(const Component* owner);
    bool HasInvokes(const Component* owner) const;

    // Raised once an object is gone for good (its handle is already dead), so services that
    // hold work for it (tweens, contacts) can drop that work.
    Event<ObjectId> ObjectDestroyed;

    // Lifecycle plumbing used by GameObject and Component.
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void OnComponentAttached(Component& component);
    void OnComponentEnabledChanged(Component& component, bool enabled);

private:
    struct Invocation {
        Component* owner;
        ObjectId ownerId;
        void (*method)(Component*);
        double at;
    };

    template <class T>
    static const void* ServiceKey() {
        static const char key = 0;
        return &key;
    }

    void Enlist(Component& c);
    template <class Step, class Skip>
    static void RunStep(std::vector<Component*>& list, Step step, Skip skip);
    void WakeComponent(Component& c);
    void DisableComponent(Component& c);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CollectTree(GameObject& object, std::vector<GameObject*>& out);
    void MarkTree(GameObject& object);
    // Frees the objects DestroyNow marked dead, then tells the listeners.
    void Reap();

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components;  // every live component, in creation order
    // The same, less those whose type has no Update (or LateUpdate), found at their first call.
    std::vector<Component*> _updaters;
    std::vector<Component*> _lateUpdaters;
    std::vector<Component*> _pendingStart;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _destroyComponentQueue;
    std::vector<Invocation> _invokes;
    std::vector<ObjectId> _deadIds;
    std::vector<GameObject*> _treeScratch;
    RoutineScheduler _routines;
    std::vector<std::pair<const void*, std::unique_ptr<WorldService>>> _services;
    int _activeScene = 1;
    int _lastSceneHandle = 1;
    bool _componentsDirty = false;
};

}  // namespace Platform
