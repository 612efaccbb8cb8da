/*
 * Turns an asset id into one shared DataAsset built from its JSON, reading the file on the first
 * request and answering from a map afterwards. Load looks in the map, then LoadNew parses the
 * text, checks the type, lists the still empty object and fills its fields. References found there
 * come back into Load through AssetResolver, so loads nest. The nested calls share a depth counter
 * and a list of ids, by which the outermost call keeps the whole group or drops it.
 */
#include "platform/AssetDatabase.h"

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/FieldCodecs.h"
#include "platform/JsonFile.h"
#include "platform/JsonTree.h"

namespace Platform {

namespace {

// Assets reference other assets only; a scene object is not theirs to hold.
class AssetResolver final : public ReferenceResolver {
public:
    GameObject* FindObject(std::string_view) override { return nullptr; }
    DataAsset* FindAsset(std::string_view id, std::string& error) override { return AssetDatabase::Load(id, error); }
};

}  // namespace

// The map owns the assets through unique_ptr, so a rehash moves the pointers and not the assets: a
// raw pointer stays valid until its entry is erased or Clear runs.
std::unordered_map<std::string, std::unique_ptr<DataAsset>>& AssetDatabase::Assets() {
    static std::unordered_map<std::string, std::unique_ptr<DataAsset>> assets;
    return assets;
}

DataAsset* AssetDatabase::Find(std::string_view id) {
    auto it = Assets().find(std::string(id));
    return it == Assets().end() ? nullptr : it->second.get();
}

void AssetDatabase::Clear() { Assets().clear(); }

namespace {
// Assets listed by the load in progress: when it fails, every one of them goes, so none is
// left holding a reference to one that was dropped.
int g_depth = 0;
std::vector<std::string> g_loading;
}  // namespace

DataAsset* AssetDatabase::Load(std::string_view id, std::string& error) {
    // This also finds an asset that is still being filled, which is what ends a cycle: with A and
    // B referring to each other, B gets the pointer to A although A's OnLoaded has not run.
    if (DataAsset* found = Find(id)) return found;
    ++g_depth;
    DataAsset* asset = LoadNew(id, error);
    // Only the outermost call cleans up. If A refers to B, the depth goes 1, 2, 1, 0, and both ids
    // stay in g_loading until A's own result is known.
    if (--g_depth == 0) {
        if (!asset)
            for (const std::string& listed : g_loading) Assets().erase(listed);
        g_loading.clear();
    }
    return asset;
}

DataAsset* AssetDatabase::LoadNew(std::string_view id, std::string& error) {
    const std::string relative = "assets/" + std::string(id) + ".json";
    const std::string file = "content/" + relative;
    std::string text;
    if (!Content::IsSafeRelative(id) || !Content::ReadText(relative, text, error, Content::MaxJsonBytes)) {
        // A file that is there but unreadable keeps the reason ReadText gave; otherwise the
        // message says that there is no such asset.
        error = Content::IsSafeRelative(id) && Content::Present(relative)
                    ? file + ": " + error
                    : "no asset '" + std::string(id) + "' (" + file + " cannot be read)";
        return nullptr;
    }
    JsonTree tree;
    bool parsed = false;
    try {
        tree.Parse(text);
        parsed = true;
    } catch (const JsonTooBig& e) {
        error = file + ": " + e.what();
        return nullptr;
    } catch (const Json::exception&) {
    }
    const JsonNode& j = tree.root();
    if (!parsed || !j.is_object()) {
        error = file + ": not valid JSON";
        return nullptr;
    }
    auto typeIt = j.find("type");
    if (typeIt == j.end() || !typeIt->is_string()) {
        error = file + ": field 'type': expected the asset's type name";
        return nullptr;
    }
    const TypeInfo* type = TypeRegistry::Instance().Find(typeIt->text());
    if (!type || type->kind != TypeKind::Asset || !type->create) {
        error = file + ": field 'type': unknown data asset type '" + std::string(typeIt->text()) + "'";
        return nullptr;
    }
    // A misspelled key such as "feilds" fails the load here instead of silently leaving every
    // field at its default.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "type" && it.key() != "fields") {
            error = file + ": unknown key '" + std::string(it.key()) + "'";
            return nullptr;
        }
    // The Asset kind checked above is what justifies the downcast; release() passes ownership on
    // to the new pointer.
    std::unique_ptr<DataAsset> asset(static_cast<DataAsset*>(type->create().release()));
    asset->_assetId = std::string(id);
    asset->_type = type;
    DataAsset* raw = asset.get();
    // Listed before its references resolve, so two assets may refer to each other.
    Assets()[asset->_assetId] = std::move(asset);
    g_loading.push_back(std::string(id));

    AssetResolver resolver;
    LoadContext ctx;
    ctx.where.file = file;
    ctx.resolver = &resolver;
    try {
        if (auto f = j.find("fields"); f != j.end()) ReadFields(*type, raw, *f, ctx);
        // Other assets are loaded from here, and only once this asset's own fields have been read
        // without a failure.
        if (!ctx.failed()) ctx.ResolveReferences();
    } catch (const std::exception& e) {
        ctx.Fail(std::string("cannot be read (") + e.what() + ")");
    }
    if (ctx.failed()) {
        // The entry is still in the map at this point; the outermost Load erases it.
        error = ctx.error();
        return nullptr;
    }
    raw->OnLoaded();
    return raw;
}

}  // namespace Platform
