/*
 * Builds a scene object around its transform, attaches components, and carries the active state
 * down the transform tree. SetActive and OnParentChanged both end in RefreshActive, which tells
 * the world of a change and then visits the children. Attach also empties the small table of
 * remembered lookups, so a type that was missing before can be found.
 */
#include "platform/GameObject.h"

#include "platform/Fields.h"
#include "platform/World.h"

namespace Platform {

GameObject::GameObject(World& world, std::string name) : _world(&world), _name(std::move(name)) {
    auto transform = std::make_unique<Transform>();
    _transform = transform.get();
    // The transform goes in first, at index 0; the destructor counts on that to take it down last.
    Attach(std::move(transform), TypeOf<Transform>());
}

GameObject::~GameObject() {
    // Lookups made by a component's destructor must leave nothing in the table, since what they
    // find may be gone a moment later.
    _findsRemembered = false;
    ForgetFound();
    // Components first: their destructors may still look at the transform.
    while (_components.size() > 1) _components.pop_back();
    _components.clear();
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    Component* raw = component.get();
    raw->_gameObject = this;
    raw->_type = &type;
    _components.push_back(std::move(component));
    ForgetFound();
    return raw;
}

void GameObject::ForgetFound() const {
    for (Found& f : _found) f = {};
    _nextFound = 0;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (type.kind != TypeKind::Component || !type.create || _destroyRequested) return nullptr;
    auto* raw = static_cast<Component*>(type.create().release());
    Attach(std::unique_ptr<Component>(raw), type);
    _world->OnComponentAttached(*raw);
    return raw;
}

void GameObject::SetActive(bool value) {
    if (value == _activeSelf) return;
    _activeSelf = value;
    if (!_live || _destroyRequested) return;
    Transform* parent = _transform->parent();
    RefreshActive(parent ? parent->gameObject()._activeInHierarchy : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = parentActive && _activeSelf && !_dead;
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    if (now)
        _world->Activate(*this);
    else
        _world->Deactivate(*this);
    // A component may have changed the hierarchy: the children are copied first, onto the
    // end of a list that nested refreshes share, so switching objects on and off allocates
    // nothing once it has grown.
    static std::vector<Transform*> pending;
    const std::size_t first = pending.size();
    pending.insert(pending.end(), _transform->children().begin(), _transform->children().end());
    const std::size_t last = pending.size();
    // Read by index, as a nested refresh may grow the list and move it. The member is passed, not
    // `now`, because a component may have switched this object meanwhile.
    for (std::size_t i = first; i < last; ++i) pending[i]->gameObject().RefreshActive(_activeInHierarchy);
    pending.resize(first);
}

void GameObject::OnParentChanged() {
    if (!_live) return;
    Transform* parent = _transform->parent();
    RefreshActive(parent ? parent->gameObject()._activeInHierarchy : true);
}

}  // namespace Platform
