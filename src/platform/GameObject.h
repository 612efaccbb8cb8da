#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace Platform {

class World;
struct SceneSlot;

// A scene object: a name, an active flag that cascades to its children, a layer, a
// transform and the components attached to it. Owned by the world; destroy it through
// World::Destroy, which takes effect at the end of the frame.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The id given in the scene file (prefixed by its prefab instance), or empty.
    const std::string& sceneId() const { return _sceneId; }
    void SetSceneId(std::string id) { _sceneId = std::move(id); }

    Transform& transform() const { return *_transform; }
    World& world() const { return *_world; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool value);

    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    int sceneHandle() const { return _scene; }
    bool isBeingDestroyed() const { return _destroyRequested; }

    // Remembers what it found (or that nothing was) until a component is added: the UI and
    // the systems ask the same objects for the same types every frame.
    template <class T>
    T* GetComponent() const {
        const void* key = &FoundKey<T>;
        for (const Found& f : _found)
            if (f.key == key) return static_cast<T*>(f.component);
        T* found = nullptr;
        for (const auto& c : _components)
            if ((found = dynamic_cast<T*>(c.get()))) break;
        if (_findsRemembered) {
            _found[_nextFound] = {key, found};
            _nextFound = (_nextFound + 1) % FoundSlots;
        }
        return found;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : _transform->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    // Attaches a new component of a registered type; lifecycle steps follow the object's state.
    template <class T>
    T* AddComponent();
    Component* AddComponent(const TypeInfo& type);

private:
    friend class World;
    friend class Transform;
    friend class Component;

    void OnParentChanged();
    void RefreshActive(bool parentActive);
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo& type);

    template <class T>
    static constexpr char FoundKey = 0;
    struct Found {
        const void* key = nullptr;
        void* component = nullptr;
    };
    // A UI object is asked for its canvas, rectangle, graphic and two or three handlers.
    static constexpr unsigned FoundSlots = 8;
    void ForgetFound() const;

    World* _world;
    std::string _name;
    std::string _sceneId;
    Transform* _transform = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    int _scene = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroyRequested = false;
    bool _live = false;  // adopted by the world (a staged object is not)
    bool _dead = false;
    bool _findsRemembered = true;  // off while the components go
    mutable unsigned _nextFound = 0;
    mutable Found _found[FoundSlots];
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject ? _gameObject->GetComponent<T>() : nullptr;
}

}  // namespace Platform
