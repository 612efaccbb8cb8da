#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/DataAsset.h"

namespace Platform {

// Data assets from content/assets/<id>.json ({"type": ..., "fields": {...}}), loaded on
// first reference and owned here for the whole process.
class AssetDatabase {
public:
    static DataAsset* Load(std::string_view id, std::string& error);
    static DataAsset* Find(std::string_view id);
    static void Clear();

private:
    static DataAsset* LoadNew(std::string_view id, std::string& error);
    static std::unordered_map<std::string, std::unique_ptr<DataAsset>>& Assets();
};

}  // namespace Platform
