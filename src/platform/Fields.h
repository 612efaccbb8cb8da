#pragma once

// Scene-set fields: a class declares them once, next to itself, in a static
// `Describe(auto& t)` that lists `t.Field("_name", &Class::_name)`. The default of a field
// is its member initialiser. Only the scene loader reads scene files.
//
// This header is what component headers include: it declares, and never parses the JSON
// library. The codecs and the type builder that `Describe` is instantiated with are in
// platform/FieldCodecs.h, which only the loader and the registration files include.

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/DataAsset.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/TypeInfo.h"

namespace Platform {

using Json = nlohmann::json;

std::string DemangledName(const char* mangled);

template <class T>
std::string TypeName() {
    if (const TypeInfo* t = TypeSlot<T>::info) return t->name;
    return DemangledName(typeid(T).name());
}

// Where the loader is, for messages that name the file, the object and the field.
struct LoadLocation {
    std::string file;
    std::string object;
    std::string component;
    std::string field;
    std::string Describe() const;
};

// What a reference id can be looked up in; implemented by the scene loader.
class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    virtual GameObject* FindObject(std::string_view id) = 0;
    // A data asset by id, loaded on first use; nullptr with `error` set when it cannot be.
    virtual DataAsset* FindAsset(std::string_view id, std::string& error) = 0;
};

class LoadContext {
public:
    LoadLocation where;
    std::string idPrefix;  // prepended to ids inside a prefab instance
    ReferenceResolver* resolver = nullptr;
    std::function<int(std::string_view)> layerIndex;  // -1 when unknown

    void Fail(std::string message);
    bool failed() const { return _failed; }
    const std::string& error() const { return _error; }

    using Binder = std::function<void(LoadContext&, const std::string& fullId)>;
    // Object ids are scoped to the prefab instance being read; asset ids are global.
    void DeferReference(std::string id, Binder bind, bool inPrefabScope = true);
    // A top-level field is read (again, when an override replaces a prefab's value): its
    // earlier deferred references point into the old value and are dropped.
    void BeginField(const void* owner, const std::string& field);
    // Binds every deferred reference; stops at the first failure.
    void ResolveReferences();

private:
    struct Pending {
        std::string fullId;
        LoadLocation where;
        Binder bind;
        const void* owner;
        std::string field;
    };
    const void* _fieldOwner = nullptr;
    std::string _fieldName;
    std::vector<Pending> _pending;
    std::string _error;
    bool _failed = false;
};

// Source-to-copy mapping of a run-time copy of an object tree: references into the copied
// tree are moved to the copies, references outside it stay.
class CloneMap {
public:
    void Add(const Object* source, Object* copy) { _map[source] = copy; }
    Object* Find(const Object* source) const {
        auto it = _map.find(source);
        return it == _map.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

// Field codecs. Specialise FieldCodec<T> to add a field kind:
//   static void Read(T&, const JsonNode&, LoadContext&);  static Json Write(const T&);
//   static void Copy(T& dst, const T& src, const CloneMap&);
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
struct PlainCopy {
    static void Copy(T& dst, const T& src, const CloneMap&) { dst = src; }
};

// Named enumerations: specialise EnumNames<E> with
//   static constexpr std::pair<std::string_view, E> values[] = {{"Cafe", E::Cafe}, ...};
// A scene file may give the name or the number.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

// A set of named layers: a list of layer names (or the bit mask as a number).
struct LayerMask {
    std::uint32_t value = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
    bool operator==(const LayerMask&) const = default;
};

template <class T>
T* GameObject::AddComponent() {
    return static_cast<T*>(AddComponent(TypeOf<T>()));
}

}  // namespace Platform
