/*
 * Runs the Demo scene in a separate process with scripted clicks and taps, has it dump its state
 * to JSON, and reads the tap counter and the bar's fill from that dump.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

// The fields of the first component of `cls` on the object with scene id `id`.
const nlohmann::json* FieldsOf(const nlohmann::json& state, const std::string& id, const std::string& cls) {
    for (const auto& o : state["objects"])
        if (o["id"] == id)
            for (const auto& c : o["components"])
                if (c["class"] == cls) return &c["fields"];
    // Null when no object or component matches. A non-null result points into the state passed in,
    // so that state must outlive it.
    return nullptr;
}

// A counted tap adds 0.2 to the bar: three give 0.6, and the sixth, after the bar has started
// again, gives 0.2, while the text goes on to 6.
TEST(DemoButton, ScriptedClicksCountOnTheButtonOnly) {
    struct Case {
        const char* name;
        const char* script;
        const char* count;
        double fill;
    } cases[] = {
        {"three clicks by name", "click tapButton\nclick tapButton\nclick tapButton\n", "Taps: 3", 0.6},
        {"a finger tap on it counts as well", "touch-press 1100 640\ntouch-release\n", "Taps: 1", 0.2},
        {"a tap on the sky does not", "tap 640 300\n", "Taps: 0", 0},
        {"six clicks start the bar again", "click tapButton\nclick tapButton\nclick tapButton\nclick tapButton\n"
                                           "click tapButton\nclick tapButton\n", "Taps: 6", 0.2},
    };
    // Every case gets its own directory and process, so no count is left over from the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        const std::string dump = (dir.path() / "state.json").string();
        dir.Write("play.txt", std::string(c.script) + "wait 0.1\ndump " + dump + "\nquit\n");
        auto r = RunProcess({PIPIT_BINARY, "--headless", "--scene", "Demo", "--script",
                             (dir.path() / "play.txt").string(), "--data-dir", (dir.path() / "data").string(),
                             "--size", "1280x720"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        std::ifstream in(dump);
        nlohmann::json state = nlohmann::json::parse(in);
        const nlohmann::json* text = FieldsOf(state, "tapCount", "Text");
        const nlohmann::json* bar = FieldsOf(state, "barFill", "Image");
        // Fatal, because both pointers are dereferenced next.
        ASSERT_TRUE(text && bar);
        EXPECT_EQ((*text)["text"], c.count);
        EXPECT_NEAR((*bar)["fillAmount"].get<double>(), c.fill, 1e-4);
    }
}

}  // namespace
