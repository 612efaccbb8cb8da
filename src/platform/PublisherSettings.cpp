/*
 * Holds one JSON object of settings for the process and reads values from it by dotted key. Load
 * and LoadText replace the whole object; the typed getters go through Lookup and return the
 * caller's fallback when the key is missing or has another type. Nothing here locks, so loading
 * must not overlap with reading.
 */
#include "platform/PublisherSettings.h"

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/JsonFile.h"
#include "platform/JsonNumbers.h"

namespace Platform {

namespace {

nlohmann::json g_settings = nlohmann::json::object();
std::filesystem::path g_file;

// Walks one object level per dot: "a.b" finds "a" in the root, then "b" inside it. It gives
// nullptr when a part is missing or the parent is not an object, and the root for an empty key.
// The pointer lasts until the next load.
const nlohmann::json* Lookup(std::string_view key) {
    const nlohmann::json* node = &g_settings;
    while (!key.empty()) {
        auto dot = key.find('.');
        std::string part(key.substr(0, dot));
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        key = dot == std::string_view::npos ? std::string_view{} : key.substr(dot + 1);
    }
    return node;
}

}  // namespace

bool PublisherSettings::Load(const std::filesystem::path& file, std::string& error) {
    std::string text, why;
    if (!Content::ReadFile(file, text, why, Content::MaxSettingsBytes)) {
        std::error_code ec;
        error = file.string() + ": cannot read the settings file";
        // The reason is added only if something exists at the path. symlink_status does not follow
        // links, so a link to a missing target counts as existing.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) error += " (" + why + ")";
        return false;
    }
    nlohmann::json j;
    try {
        ParseJson(text, j);
    } catch (const JsonTooBig& e) {
        error = file.string() + ": " + e.what();
        return false;
    } catch (const nlohmann::json::exception& e) {  // a syntax error, or a number too big for a double
        // The library quotes the text it last read, and that may be a key: say where only.
        std::string what = e.what();
        auto at = what.find("at line ");
        auto end = at == std::string::npos ? at : what.find(':', at);
        error = file.string() + ": not valid JSON" +
                (at == std::string::npos ? std::string() : " " + what.substr(at, end - at));
        return false;
    }
    if (!j.is_object()) {
        error = file.string() + ": expected a JSON object of settings";
        return false;
    }
    // Reached only after every check, so a failed load keeps the earlier settings and file path.
    g_settings = std::move(j);
    g_file = file;
    return true;
}

void PublisherSettings::LoadText(std::string_view json) {
    // With exceptions off, bad text gives a discarded value, which is no object, so the settings
    // become empty instead of keeping the old ones.
    nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    g_settings = j.is_object() ? std::move(j) : nlohmann::json::object();
    g_file.clear();
}

bool PublisherSettings::Has(std::string_view key) { return Lookup(key) != nullptr; }

std::string PublisherSettings::GetString(std::string_view key, std::string_view fallback) {
    const nlohmann::json* v = Lookup(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

int PublisherSettings::GetInt(std::string_view key, int fallback) {
    const nlohmann::json* v = Lookup(key);
    // A number that IntFromJson does not accept as an int gives the fallback, just like a missing
    // key.
    std::optional<int> n = v ? IntFromJson(*v) : std::nullopt;
    return n ? *n : fallback;
}

bool PublisherSettings::GetBool(std::string_view key, bool fallback) {
    const nlohmann::json* v = Lookup(key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

double PublisherSettings::GetDouble(std::string_view key, double fallback) {
    const nlohmann::json* v = Lookup(key);
    // Integers count as numbers too, so a stored 2 reads as 2.0.
    return v && v->is_number() ? v->get<double>() : fallback;
}

PublisherSettings::Kind PublisherSettings::KindOf(std::string_view key) {
    const nlohmann::json* v = Lookup(key);
    if (!v) return Kind::Missing;
    if (v->is_string()) return Kind::Text;
    if (v->is_number()) return Kind::Number;
    if (v->is_boolean()) return Kind::Bool;
    if (v->is_object()) return Kind::Object;
    // What is left is an array or a JSON null; a null is thus present, and Has answers true for
    // it.
    return Kind::Other;
}

const std::filesystem::path& PublisherSettings::File() { return g_file; }

}  // namespace Platform
