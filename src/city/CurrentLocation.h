#pragma once

#include <string_view>

#include "contracts/Locations.h"
#include "platform/DataAsset.h"

namespace City {

// The location last entered, kept in the preference store as the JSON text of its number
// ("3" for Park), so it lasts across scene loads and runs.
class CurrentLocation final : public Platform::DataAsset {
public:
    static constexpr std::string_view Key = "CurrentLocation";

    static void Describe(auto&) {}

    void SetLocation(Locations location);
    // A missing value reads as None; an unreadable one too, with a log line.
    Locations GetLocation() const;

    // The stored text of a location, and the location of a stored text (None when unreadable).
    static const char* TextOf(Locations location);
    static bool Parse(std::string_view text, Locations& out);
};

}  // namespace City
