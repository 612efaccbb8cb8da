#pragma once

#include <string>

#include "platform/Object.h"

namespace Platform {

struct TypeInfo;

// A shared, scene-independent record read from content/assets/<id>.json. Loaded on first
// reference and kept for the whole process by the asset database.
class DataAsset : public Object {
public:
    const std::string& assetId() const { return _assetId; }
    const std::string& typeName() const;
    const TypeInfo& Type() const { return *_type; }

protected:
    DataAsset() = default;
    // Called once its fields and references are set.
    virtual void OnLoaded() {}

private:
    friend class AssetDatabase;
    std::string _assetId;
    const TypeInfo* _type = nullptr;
};

}  // namespace Platform
