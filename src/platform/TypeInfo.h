#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

class Object;
class Component;
class JsonNode;
class LoadContext;
class CloneMap;

// One scene-set field of a component, data asset or record: how the loader fills it from
// JSON, how a dump writes it, and how a run-time copy of an object tree copies it.
struct FieldInfo {
    std::string name;
    std::function<void(void* owner, const JsonNode& value, LoadContext& ctx)> read;
    std::function<nlohmann::json(const void* owner)> write;
    std::function<void(void* dst, const void* src, const CloneMap& map)> copy;
};

enum class TypeKind { Component, Asset, Record };

struct TypeInfo {
    std::string name;       // full dotted name, e.g. "Player.ClickHandler"
    std::string shortName;  // the class name alone
    TypeKind kind = TypeKind::Component;
    std::function<std::unique_ptr<Object>()> create;
    std::vector<FieldInfo> fields;
    std::vector<std::pair<std::string, void (*)(Component*)>> methods;  // invokable by name

    const FieldInfo* FindField(std::string_view fieldName) const {
        for (const FieldInfo& f : fields)
            if (f.name == fieldName) return &f;
        return nullptr;
    }
    void (*FindMethod(std::string_view methodName) const)(Component*) {
        for (const auto& [n, fn] : methods)
            if (n == methodName) return fn;
        return nullptr;
    }
};

// The one registry of component and data-asset types, filled from a single explicit list
// at start-up (static self-registration can be dropped by the linker).
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    const TypeInfo& Register(std::string fullName);

    // By full dotted name, or by class name when that is unique.
    const TypeInfo* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<TypeInfo>>& All() const { return _types; }

private:
    std::vector<std::unique_ptr<TypeInfo>> _types;
    std::unordered_map<std::string, TypeInfo*> _byName;
    std::unordered_map<std::string, std::vector<TypeInfo*>> _byShortName;
    void Index(TypeInfo* type);
};

// The registered type of T, or nullptr before registration.
template <class T>
struct TypeSlot {
    static inline const TypeInfo* info = nullptr;
};

template <class T>
const TypeInfo& TypeOf() {
    return *TypeSlot<T>::info;
}

}  // namespace Platform
