/*
 * Runs the check-layers script as a separate process on small source trees and compares its exit
 * code and output. A case uses the Clean tree as it is or a copy to which With adds one forbidden
 * include. The test writes the files under src/ in a temporary directory of their own and passes
 * that directory to the script.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "ProcessRunner.h"
#include "TestSupport.h"

namespace {

const std::string Script = std::string(PIPIT_TEST_DATA) + "/../../scripts/check-layers";

struct Case {
    const char* name;
    std::map<std::string, std::string> files;  // path under src/ -> text
    int exitCode;
    // Looked for in the standard output alone, in any order.
    std::vector<std::string> said;  // each must appear in the output
};

// A tree that passes: contracts under the areas, one-way edges, a relative include.
const std::map<std::string, std::string> Clean = {
    {"platform/Event.h", "#pragma once\n#include <vector>\n"},
    {"platform/physics/Body.h", "#include \"platform/Event.h\"\n#include \"../Event.h\"\n"},
    {"contracts/IThing.h", "#include \"platform/Event.h\"\n"},
    {"player/Bird.h", "#include \"contracts/IThing.h\"\n#include \"Helper.h\"\n"},
    {"player/Helper.h", "// #include \"interactive/Toy.h\" is only a comment\n"},
    {"interactive/Toy.cpp", "#include \"player/Bird.h\"\n#include <nlohmann/json.hpp>\n"},
};

std::map<std::string, std::string> With(std::string path, std::string text) {
    auto files = Clean;
    files[path] += text;
    return files;
}

}  // namespace

TEST(CheckLayers, PassesOneWayAreasAndNamesEachBreak) {
    const Case cases[] = {
        {"clean tree", Clean, 0, {"layers ok"}},
        {"engine includes the game",
         With("platform/physics/Body.h", "#include \"player/Bird.h\"\n"),
         1,
         {"platform/physics/Body.h:3", "platform/ must not include player/", "\"player/Bird.h\""}},
        {"engine reaches the game by a relative path",
         With("platform/Event.h", "#include \"../player/Bird.h\"\n"),
         1,
         {"platform/Event.h:3", "platform/ must not include player/"}},
        {"contracts include an area",
         With("contracts/IThing.h", "#include <player/Bird.h>\n"),
         1,
         {"contracts/IThing.h:2", "contracts/ must not include player/"}},
        {"two areas in a circle",
         With("player/Helper.h", "#include \"interactive/Toy.h\"\n"),
         1,
         {"cycle: interactive -> player -> interactive", "player/Helper.h:2 #include \"interactive/Toy.h\"",
          "interactive/Toy.cpp:1 #include \"player/Bird.h\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        for (const auto& [path, text] : c.files) dir.Write("src/" + path, text);
        auto r = TestSupport::RunProcess({Script, (dir.path() / "src").string()});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out << r.err;
        for (const std::string& s : c.said) EXPECT_NE(r.out.find(s), std::string::npos) << s << " in:\n" << r.out;
    }
}
