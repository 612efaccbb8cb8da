#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace App {

// What a command line asks for before any option is read: --help or -h anywhere wins, then
// --version anywhere.
enum class Request { Play, Help, Version };
Request RequestOf(const std::vector<std::string>& args);

// Command-line options of the game; the same in window and headless mode.
// False with a message on a bad or unknown option.
bool ParseOptions(const std::vector<std::string>& args, Platform::EngineOptions& out, std::string& error);
// One line per option.
std::string Usage();
// "pipit 0.1.0".
std::string VersionLine();

}  // namespace App
