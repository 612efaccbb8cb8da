#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/Paths.h"

namespace App {

// `pipit prefs ...`: args are what follows "prefs". Returns the process exit code: 0 done,
// 1 key absent or store unusable, 2 usage error or a value that does not parse. While it
// runs, log lines go to err (and not to the stderr echo); it leaves no log sink behind.
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace App
