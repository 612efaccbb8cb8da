/*
 * Finds registered types by string. Index files a type under its full name and its class name;
 * Find tries the full name first.
 */
#include "platform/TypeInfo.h"

#include "platform/DataAsset.h"

namespace Platform {

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::Index(TypeInfo* type) {
    _byName[type->name] = type;
    _byShortName[type->shortName].push_back(type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    if (auto it = _byName.find(std::string(name)); it != _byName.end()) return it->second;
    // With both A.Button and B.Button registered, "Button" is ambiguous and gives nullptr.
    if (auto it = _byShortName.find(std::string(name)); it != _byShortName.end() && it->second.size() == 1)
        return it->second.front();
    return nullptr;
}

const std::string& DataAsset::typeName() const { return _type->name; }

}  // namespace Platform
