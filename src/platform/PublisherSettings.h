#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Platform {

// The publisher's settings (SDK key, ad-unit id, store and support addresses, web links,
// parental-gate years, analytics sink), read from a JSON file so none of them sit in code.
// Keys are dotted paths into the file: "advertising.sdkKey". Values are never logged.
class PublisherSettings {
public:
    // False with a message naming the file (and the field) when the file is unreadable.
    static bool Load(const std::filesystem::path& file, std::string& error);
    static void LoadText(std::string_view json);  // tests
    static bool Has(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static int GetInt(std::string_view key, int fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static double GetDouble(std::string_view key, double fallback = 0);

    // What a key holds, so a reader can tell a missing key from one of the wrong kind.
    enum class Kind { Missing, Text, Number, Bool, Object, Other };
    static Kind KindOf(std::string_view key);
    // The file the settings came from (empty after LoadText), for messages about a field.
    static const std::filesystem::path& File();
};

}  // namespace Platform
