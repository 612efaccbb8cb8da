#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>
#include <vector>

namespace Platform {

class Object;

// A slot and a generation: a handle to a destroyed object fails the check instead of
// reaching freed memory. Index 0 is never used, so a default id is "none".
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return index != 0; }
};

// Process-wide slot table of live engine objects (scene objects, components, assets).
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Resolve(ObjectId id);
    static bool IsAlive(ObjectId id) { return Resolve(id) != nullptr; }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeList();
};

// Base of everything a handle can point to.
class Object {
public:
    Object() : _id(ObjectTable::Register(this)) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { ObjectTable::Unregister(_id); }

    ObjectId Id() const { return _id; }

private:
    ObjectId _id;
};

// The engine object behind a pointer to it or to one of its interfaces; nullptr for a null
// pointer or for something that is no engine object.
template <class U>
const Object* ObjectBehind(const U* target) {
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<Object, U>)
        return target;
    else if constexpr (std::is_polymorphic_v<U>)
        return dynamic_cast<const Object*>(target);
    else
        return nullptr;
}

// Weak, checked reference to an engine object viewed as T (a class or an interface).
// get() answers nullptr once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) {
        Set(target);
    }
    template <class U>
    Ref(const Ref<U>& other) {
        Set(other.get());
    }

    template <class U>
    void Set(U* target) {
        const Object* object = ObjectBehind(target);
        _ptr = object ? target : nullptr;
        _id = object ? object->Id() : ObjectId{};
    }
    void Reset() {
        _ptr = nullptr;
        _id = {};
    }
    // For the loader: a target viewed as T together with the engine object behind it.
    void Bind(T* view, ObjectId id) {
        _ptr = view;
        _id = view ? id : ObjectId{};
    }

    T* get() const { return (_ptr && ObjectTable::IsAlive(_id)) ? _ptr : nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a dead or empty reference");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId Id() const { return _id; }
    bool operator==(const Ref& o) const { return _id == o._id; }

private:
    T* _ptr = nullptr;
    ObjectId _id;
};

}  // namespace Platform
