/*
 * Owns the scene objects and drives their components through waking, starting, updating and
 * destruction. Adopt takes objects in and wakes them from the top down, the Run methods step them
 * each frame, and Destroy only marks and queues until FlushDestroyed. Removing an object tree
 * takes two phases: DestroyNow runs the callbacks and marks the tree dead, then Reap clears it
 * from the lists and frees it. Those lists hold bare pointers into objects owned by _objects, so
 * they must be cleared first. Flags on each component keep its callbacks paired and stop them from
 * repeating.
 */
#include "platform/World.h"

#include <algorithm>
#include <cassert>
#include <unordered_set>

#include "platform/Fields.h"
#include "platform/PlatformTypes.h"
#include "platform/Time.h"

namespace Platform {

namespace {
World* g_current = nullptr;
}

World::World() {
    RegisterPlatformTypes();
    g_current = this;
    _objects.reserve(1024);
    _components.reserve(4096);
    _updaters.reserve(4096);
    _lateUpdaters.reserve(4096);
}

World::~World() {
    // Torn down as a scene unload does it: OnDisable and OnDestroy run, roots first.
    for (const auto& o : _objects)
        if (!o->transform().parent() && !o->_destroyRequested) Destroy(o.get());
    // Objects go first, while routines and services still exist, because OnDisable and OnDestroy
    // handlers may use them.
    FlushDestroyed();
    _routines.StopAll();
    while (!_services.empty()) _services.pop_back();  // newest first: later services may use older ones
    // A world made later may have taken over as the current one, and that one must stay.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

void World::BeginFrame() { _routines.SetClock(Time::frameCount(), Time::time(), Time::unscaledTime()); }

GameObject* World::CreateGameObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // SetParent refuses a dying tree: the object is then made at the root.
    if (parent) raw->transform().SetParent(parent, false);
    Transform* placed = raw->transform().parent();
    std::vector<std::unique_ptr<GameObject>> one;
    one.push_back(std::move(object));
    // The object takes its parent's scene, so a child made under a persistent object survives
    // scene loads as well.
    Adopt(std::move(one), placed ? placed->gameObject()._scene : _activeScene);
    return raw;
}

void World::Adopt(std::vector<std::unique_ptr<GameObject>> objects, int sceneHandle) {
    std::unordered_set<const GameObject*> adopted;
    adopted.reserve(objects.size());
    for (const auto& o : objects) adopted.insert(o.get());
    // The tops of the adopted trees wake their children: parents come before children.
    std::vector<GameObject*> roots;
    for (auto& o : objects) {
        GameObject* raw = o.get();
        // From here on OnComponentAttached enlists new components itself; those attached earlier
        // are enlisted in the loop below.
        raw->_live = true;
        raw->_scene = sceneHandle;
        for (const auto& c : raw->_components)
            if (c.get() != &raw->transform()) Enlist(*c);
        Transform* parent = raw->transform().parent();
        // With a batch of A, its child B, and C placed under an existing object, the roots are A
        // and C.
        if (!parent || !adopted.count(&parent->gameObject())) roots.push_back(raw);
        _objects.push_back(std::move(o));
    }
    // Waking starts only after the whole batch is enlisted and owned, so an Awake handler can
    // already find the other objects of its batch.
    for (GameObject* r : roots) {
        Transform* parent = r->transform().parent();
        r->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
    }
}

// Can be called repeatedly: the flags let Awake run once and OnEnable once per enabling. Each flag
// is set before its callback, so a callback that leads back here does not run twice. Awake runs
// even for a disabled component.
void World::WakeComponent(Component& c) {
    if (c._destroyRequested) return;
    if (!c._awoken) {
        c._awoken = true;
        c.Awake();
    }
    // Tested after Awake, which may have disabled the component, switched its object off or asked
    // for its destruction.
    if (c._enabled && !c._onEnableCalled && c._gameObject->_activeInHierarchy && !c._destroyRequested) {
        c._onEnableCalled = true;
        c.OnEnable();
    }
    // A disabled component is queued too; RunStarts holds it until it is enabled.
    if (!c._started && !c._startQueued) {
        c._startQueued = true;
        _pendingStart.push_back(&c);
    }
}

void World::DisableComponent(Component& c) {
    // Pairs OnDisable with an earlier OnEnable, so a component that was never enabled gets
    // neither.
    if (!c._onEnableCalled) return;
    c._onEnableCalled = false;
    c.OnDisable();
}

void World::Activate(GameObject& object) {
    auto& comps = object._components;
    // Goes by index and rereads the size, because a callback may attach components and move the
    // array. One attached meanwhile may be met again here, where its flags make the second wake
    // harmless.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (!object._activeInHierarchy) return;  // switched off again by its own components
        Component* c = comps[i].get();
        if (c != &object.transform()) WakeComponent(*c);
    }
}

void World::Deactivate(GameObject& object) {
    auto& comps = object._components;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c == &object.transform()) continue;
        DisableComponent(*c);
        // Switching the object off stops the routines of its components; OnComponentEnabledChanged
        // does not do this when a single component is disabled. Pending invocations are left alone
        // in both cases.
        _routines.StopAllOf(c);
    }
}

void World::OnComponentAttached(Component& component) {
    GameObject& object = *component._gameObject;
    // On an object that has not been adopted yet, Adopt does the enlisting and waking later.
    if (!object._live) return;
    Enlist(component);
    if (object._activeInHierarchy) WakeComponent(component);
}

void World::OnComponentEnabledChanged(Component& component, bool enabled) {
    GameObject& object = *component._gameObject;
    if (!object._live || !object._activeInHierarchy) return;
    if (enabled)
        WakeComponent(component);
    else
        DisableComponent(component);
}

void World::RunStarts() {
    // Disabled components wait here, perhaps for good: a frame that starts none leaves the list.
    bool started = false;
    // The size is reread each turn, so a component queued by another's Start can start in this
    // same pass.
    for (std::size_t i = 0; i < _pendingStart.size(); ++i) {
        Component* c = _pendingStart[i];
        if (!c || c->_started) {
            started = true;
            continue;
        }
        // A component that fails this test keeps its entry: enabled ten frames later, it gets its
        // Start then, still ahead of its first Update.
        if (c->_destroyRequested || !c->_enabled || !c->_awoken || !c->_gameObject->_activeInHierarchy) continue;
        c->_started = started = true;
        c->Start();
    }
    if (!started) return;
    std::erase_if(_pendingStart, [](Component* c) {
        if (!c) return true;
        if (c->_started) c->_startQueued = false;
        return c->_started;
    });
}

void World::Enlist(Component& c) {
    _components.push_back(&c);
    if (!c._noUpdate) _updaters.push_back(&c);
    if (!c._noLateUpdate) _lateUpdaters.push_back(&c);
}

// Components added during the step wait for the next frame (they have not started).
template <class Step, class Skip>
void World::RunStep(std::vector<Component*>& list, Step step, Skip skip) {
    const std::size_t count = list.size();
    bool dropped = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list[i];
        // A component without its Start, not enabled, or marked for destruction earlier in this
        // same step is passed over.
        if (!c->_started || !c->_onEnableCalled || c->_destroyRequested || c->_gameObject->_destroyRequested) continue;
        step(*c);
        dropped |= skip(*c);
    }
    // Erasing waits for the end of the loop so the indexes hold. The flag is read after the step
    // because the call itself may have set it.
    if (dropped) std::erase_if(list, [&skip](const Component* c) { return skip(*c); });
}

void World::RunUpdates() {
    RunStep(_updaters, [](Component& c) { c.Update(); }, [](const Component& c) { return c._noUpdate; });
}

void World::RunLateUpdates() {
    RunStep(_lateUpdaters, [](Component& c) { c.LateUpdate(); }, [](const Component& c) { return c._noLateUpdate; });
}

void World::RunRoutinesAndInvokes() {
    _routines.Step();
    const double now = Time::time();
    // Invocations scheduled by the methods called below lie beyond this count and wait for the
    // next frame.
    const std::size_t count = _invokes.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The small tolerance absorbs rounding in the summed clock: a call due at 2.0 runs when
        // now is 1.9999995. The clock is the scaled one, so at a time scale of 0 nothing new comes
        // due.
        if (_invokes[i].method == nullptr || _invokes[i].at > now + 1e-6) continue;
        // Copied because the method may schedule more and move the array. The entry is cleared
        // before the call, so the method can schedule itself again without the new entry being
        // lost.
        Invocation call = _invokes[i];
        _invokes[i].method = nullptr;
        // The id is checked first, since the owner pointer may be followed only while the owner is
        // alive.
        if (ObjectTable::IsAlive(call.ownerId) && !call.owner->isBeingDestroyed()) call.method(call.owner);
    }
    std::erase_if(_invokes, [](const Invocation& inv) { return inv.method == nullptr; });
}

void World::ScheduleInvoke(Component* owner, void (*method)(Component*), double at) {
    _invokes.push_back({owner, owner->Id(), method, at});
}

void World::CancelInvokes(const Component* owner) {
    // Entries are cleared rather than erased, because this can be called from a method that
    // RunRoutinesAndInvokes is running by index.
    for (Invocation& inv : _invokes)
        if (inv.owner == owner) inv.method = nullptr;
}

bool World::HasInvokes(const Component* owner) const {
    return std::any_of(_invokes.begin(), _invokes.end(),
                       [owner](const Invocation& inv) { return inv.owner == owner && inv.method; });
}

void World::Destroy(GameObject* object) {
    if (!object || object->_destroyRequested) return;
    // The children go with it: none of them runs another step.
    MarkTree(*object);
    // Only the top of the tree is queued; its descendants are marked, and DestroyNow collects them
    // later.
    _destroyQueue.push_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->_destroyRequested) return;
    // An object cannot exist without its transform, so destroying the transform destroys the
    // object.
    if (component == &component->gameObject().transform()) return Destroy(&component->gameObject());
    component->_destroyRequested = true;
    _destroyComponentQueue.push_back(component);
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    std::vector<GameObject*> tree;
    // Starts from the root, so calling this on a child also keeps its parents and siblings.
    CollectTree(object->transform().root().gameObject(), tree);
    for (GameObject* o : tree) o->_scene = PersistentScene;
}

void World::MarkTree(GameObject& object) {
    object._destroyRequested = true;
    for (Transform* child : object.transform().children()) MarkTree(child->gameObject());
}

void World::CollectTree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object.transform().children()) CollectTree(child->gameObject(), out);
}

// Removes one component from an object that lives on. The callbacks run first, while the component
// is still enlisted and whole; then every list lets go of it, and only then is it freed.
void World::DestroyComponentNow(Component& c) {
    if (c._gameObject->_activeInHierarchy) DisableComponent(c);
    if (c._awoken) c.OnDestroy();
    _routines.StopAllOf(&c);
    CancelInvokes(&c);
    std::erase(_components, &c);
    std::erase(_updaters, &c);
    std::erase(_lateUpdaters, &c);
    std::erase(_pendingStart, &c);
    auto& comps = c._gameObject->_components;
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
    // The id and owner are read now because the erase below frees the component, and listeners are
    // told only after that.
    ObjectId id = c.Id();
    GameObject& owner = *c._gameObject;
    owner.ForgetFound();
    if (it != comps.end()) comps.erase(it);
    owner.ForgetFound();  // a destructor may have looked again
    ObjectDestroyed.Raise(id);
}

// The lists below are kept between destructions (swapped out while in use, in case handlers
// destroy more), so removing objects during play does not allocate once they have grown.
void World::DestroyNow(GameObject& root) {
    std::vector<GameObject*> tree;
    tree.swap(_treeScratch);
    tree.clear();
    CollectTree(root, tree);
    // The whole tree is disabled before any OnDestroy runs, so every OnDisable handler still meets
    // components that have not been torn down.
    for (GameObject* o : tree) {
        o->_destroyRequested = true;
        if (o->_activeInHierarchy) Deactivate(*o);
        o->_activeInHierarchy = false;
    }
    for (GameObject* o : tree)
        for (std::size_t i = 0; i < o->_components.size(); ++i) {
            Component* c = o->_components[i].get();
            if (c == &o->transform()) continue;
            c->_destroyRequested = true;
            // OnDestroy goes only to components that had their Awake, and clearing the flag keeps
            // it from running twice.
            if (c->_awoken) {
                c->_awoken = false;
                c->OnDestroy();
            }
            _routines.StopAllOf(c);
            CancelInvokes(c);
        }
    // Detach from a surviving parent; Reap frees the tree.
    Transform& rt = root.transform();
    if (Transform* p = rt.parent()) {
        std::erase(p->_children, &rt);
        rt._parent = nullptr;
    }
    // Ids are noted while the objects still exist; Reap announces them after the memory is gone.
    for (GameObject* o : tree) {
        for (const auto& c : o->_components) _deadIds.push_back(c->Id());
        _deadIds.push_back(o->Id());
        o->_dead = true;
    }
    tree.swap(_treeScratch);
}

void World::Reap() {
    if (_deadIds.empty()) return;
    // Queued destructions of what is gone now would reach freed memory.
    std::erase_if(_destroyComponentQueue, [](Component* c) { return c->_gameObject->_dead; });
    std::erase_if(_destroyQueue, [](GameObject* o) { return o->_dead; });
    const auto dead = [](Component* c) { return c->_gameObject->_dead; };
    // The test reads the owning object, so these lists must be filtered before _objects frees it.
    std::erase_if(_components, dead);
    std::erase_if(_updaters, dead);
    std::erase_if(_lateUpdaters, dead);
    std::erase_if(_pendingStart, [](Component* c) { return c->_gameObject->_dead; });
    std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_dead; });
    // Raised once the handles are dead, so a listener can only drop what it held.
    std::vector<ObjectId> ids;
    // Swapped out so that ids added while listeners run do not disturb this loop.
    ids.swap(_deadIds);
    for (ObjectId id : ids) ObjectDestroyed.Raise(id);
    ids.clear();
    // Hands the grown buffer back for reuse, unless a listener caused new ids to be stored
    // meanwhile.
    if (_deadIds.empty()) _deadIds.swap(ids);
}

void World::FlushDestroyed() {
    // OnDestroy handlers may destroy more: loop until nothing is queued.
    while (!_destroyQueue.empty() || !_destroyComponentQueue.empty()) {
        std::vector<Component*> comps;
        comps.swap(_destroyComponentQueue);
        // A component whose object is also going is skipped here; DestroyNow tears it down with
        // the rest.
        for (Component* c : comps)
            if (!c->_gameObject->_dead && !c->_gameObject->_destroyRequested) DestroyComponentNow(*c);
        comps.clear();
        if (_destroyComponentQueue.empty()) _destroyComponentQueue.swap(comps);
        std::vector<GameObject*> objs;
        objs.swap(_destroyQueue);
        for (GameObject* o : objs) {
            if (o->_dead) continue;
            // A child queued with its parent goes with the parent's tree.
            bool ancestorQueued = false;
            // If a child is destroyed and then its parent, both are queued: the child is skipped
            // and goes with the parent's tree. In the opposite order MarkTree has already marked
            // the child, so it is never queued.
            for (Transform* p = o->transform().parent(); p; p = p->parent())
                if (p->gameObject()._destroyRequested && !p->gameObject()._dead) ancestorQueued = true;
            if (!ancestorQueued) DestroyNow(*o);
        }
        objs.clear();
        if (_destroyQueue.empty()) _destroyQueue.swap(objs);
        // Runs after the loop over objs, whose entries may already be dead but must still be
        // readable for the test at its top.
        Reap();
    }
}

void World::UnloadScenes() {
    // The roots are gathered first because callbacks may create objects and so grow _objects.
    // Everything is torn down within this call, and Reap shrinks the component lists, so it must
    // not be called from inside a step that is walking them.
    std::vector<GameObject*> roots;
    for (const auto& o : _objects)
        if (o->_scene != PersistentScene && !o->transform().parent()) roots.push_back(o.get());
    for (GameObject* r : roots)
        if (!r->_dead) DestroyNow(*r);
    Reap();
    // Drops entries left by the destroyed owners now instead of at the next RunRoutinesAndInvokes.
    std::erase_if(_invokes, [](const Invocation& inv) { return !ObjectTable::IsAlive(inv.ownerId); });
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& o : _objects)
        if (o->_activeInHierarchy && !o->_destroyRequested && o->name() == name) return o.get();
    return nullptr;
}

// Unlike Find, this also returns inactive objects.
GameObject* World::FindBySceneId(std::string_view id) const {
    for (const auto& o : _objects)
        if (!o->_destroyRequested && o->sceneId() == id) return o.get();
    return nullptr;
}

// Copies in three passes: build the tree of objects and components, place it under the parent,
// then copy the fields. The copies are not live until Adopt, so no callback sees a half-filled
// component.
GameObject* World::Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    std::vector<std::unique_ptr<GameObject>> staged;
    std::vector<const GameObject*> sources;  // index-parallel to staged
    auto cloneTree = [&](auto&& self, const GameObject& src, Transform* newParent) -> void {
        auto copy = std::make_unique<GameObject>(*this, src.name());
        GameObject* raw = copy.get();
        raw->_activeSelf = src._activeSelf;
        raw->_layer = src._layer;
        Transform& t = raw->transform();
        t._localPosition = src.transform()._localPosition;
        t._localRotation = src.transform()._localRotation;
        t._localScale = src.transform()._localScale;
        if (newParent) {
            // Linked directly, as the new tree is still private to this call and its local
            // placement was copied as it stands.
            t._parent = newParent;
            newParent->_children.push_back(&t);
        }
        map.Add(&src, raw);
        // A snapshot: the copy may be going under the very tree being copied.
        std::vector<Transform*> children = src.transform().children();
        map.Add(&src.transform(), &t);
        for (const auto& c : src._components) {
            if (c.get() == &src.transform()) continue;
            auto* comp = static_cast<Component*>(c->Type().create().release());
            comp->_enabled = c->_enabled;
            comp->_componentId = c->_componentId;
            raw->Attach(std::unique_ptr<Component>(comp), c->Type());
            map.Add(c.get(), comp);
        }
        // An object is staged before its children, so the copied root is always staged.front().
        staged.push_back(std::move(copy));
        sources.push_back(&src);
        for (Transform* child : children) self(self, child->gameObject(), &t);
    };
    cloneTree(cloneTree, original, nullptr);
    // Last, so the copy does not copy itself; refused (the copy stays at the root) for a dying tree.
    Transform& rootTransform = staged.front()->transform();
    if (parent) rootTransform.SetParent(parent, false);
    // Read back because the request may have been refused; the scene is chosen from where the copy
    // really is.
    parent = rootTransform.parent();
    // Fields last, so references inside the copied tree find their copies.
    for (const GameObject* src : sources)
        for (const auto& c : src->_components) {
            if (c.get() == &src->transform()) continue;
            auto* target = static_cast<Component*>(map.Find(c.get()));
            for (const FieldInfo& f : c->Type().fields) f.copy(target, c.get(), map);
        }
    // Taken before staged is moved into Adopt, which leaves nothing here to read it from.
    GameObject* root = staged.front().get();
    Adopt(std::move(staged), parent ? parent->gameObject()._scene : _activeScene);
    return root;
}

}  // namespace Platform
