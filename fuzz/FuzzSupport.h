#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/GameTypes.h"
#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/ProjectSettings.h"

namespace Fuzz {

// Once per process: the game's types, the shipped content for the files an input names, and
// a log that keeps quiet (the loaders' messages are what the inputs provoke).
inline void Setup() {
    static const bool done = [] {
        Platform::Log::SetSink([](std::string_view) {});
        Platform::Content::SetRoot(PIPIT_SOURCE_CONTENT);
        std::string error;
        Platform::ProjectSettings::Load(error);
        App::RegisterGameTypes();
        return true;
    }();
    (void)done;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace Fuzz
