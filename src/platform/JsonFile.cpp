#include "platform/JsonFile.h"

#include <string>

#include <nlohmann/json.hpp>

namespace Platform {

void ParseJson(std::string_view text, nlohmann::json& out) {
    using Event = nlohmann::json::parse_event_t;
    std::size_t values = 0;
    auto limit = [&values](int depth, Event event, nlohmann::json&) {
        if (event == Event::object_start || event == Event::array_start) {
            if (depth >= JsonLimits::MaxDepth)
                throw JsonTooBig("nested more than " + std::to_string(JsonLimits::MaxDepth) + " deep");
        } else if (event != Event::value) {
            return true;
        }
        if (++values > JsonLimits::MaxValues)
            throw JsonTooBig("more than " + std::to_string(JsonLimits::MaxValues) + " values");
        return true;
    };
    out = nlohmann::json::parse(text.begin(), text.end(), limit);
}

}  // namespace Platform
