#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace App {

// Command-line options of the game; the same in window and headless mode.
// False with a message on a bad or unknown option.
bool ParseOptions(const std::vector<std::string>& args, Platform::EngineOptions& out, std::string& error);
std::string Usage();

}  // namespace App
