#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

// What one JSON file of content or settings may hold: a file of many small values or of
// deep nesting must not exhaust memory (or the readers' recursion).
struct JsonLimits {
    static constexpr int MaxDepth = 256;
    static constexpr std::size_t MaxValues = 1'000'000;
};

// A JSON text beyond JsonLimits; what() says which limit ("nested more than 256 deep").
class JsonTooBig : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// nlohmann::json::parse with the limits: the library's exceptions for a text that is no JSON,
// JsonTooBig for one beyond the limits. Every JSON file of the game is parsed here. A plain
// text (no escapes, ASCII) is read through JsonTree, a third quicker, into the same document.
void ParseJson(std::string_view text, nlohmann::json& out);
// The library's parser alone, with the same limits (what ParseJson falls back to).
void ParseJsonWithLibrary(std::string_view text, nlohmann::json& out);

// Appends `s` as a JSON string; bytes that are not UTF-8 become U+FFFD rather than being lost
// (the library's writer would throw on them).
void AppendJsonString(std::string& out, std::string_view s);

}  // namespace Platform
