#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/JsonTree.h"

namespace Platform {

// A JSON integer as an int, or nothing when it is no integer or does not fit (the library's
// own conversion wraps instead).
inline std::optional<int> IntFromJson(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (!j.is_number_integer()) return std::nullopt;
    auto n = j.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

inline std::optional<int> IntFromJson(const JsonNode& j) {
    if (j.kind() == JsonNode::Kind::Unsigned) {
        if (j.unsigned_integer() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(j.unsigned_integer());
    }
    if (j.kind() != JsonNode::Kind::Integer) return std::nullopt;
    const std::int64_t n = j.integer();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(n);
}

// Whether a number turns into a finite float.
inline bool InFloatRange(double d) {
    return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

}  // namespace Platform
