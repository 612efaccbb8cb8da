/*
 * Feeds out-of-range numbers, malformed text and oversized files to the scene, settings, skeleton,
 * input action, level-finish and date readers and to the script runner. The fixture writes a small
 * content folder and starts an engine on it; its helpers turn a load into a string that is empty
 * on success and holds the message otherwise. The tests then look for the file name or script line
 * in that string, and a few good inputs show that the limits do not refuse too much.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "TestSupport.h"
#include "analytics/OnQuitLevelFinishSender.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/PublisherSettings.h"
#include "platform/SceneLoader.h"
#include "platform/ScriptRunner.h"
#include "platform/World.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/inputactions/InputActionDefinition.h"
#include "platform/skeleton/SkeletonData.h"

namespace {

// Opens and closes equally, so Nested(2) is "[[]]": well-formed JSON whose only fault is its
// depth.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Every loader of text the game reads, against inputs meant to break a parser: each answers
// with a message naming the file (or simply refuses, for the stored preferences), and none
// crashes, hangs or takes the input half-read.
class HostileInput : public ::testing::Test {
protected:
    // The types and both files have to be in place before Init, which gets its options from this
    // content folder. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        TestTypes::Register();
        content.Write("scenes/Main.json", R"({"objects": []})");
        content.Write("settings.json", "{}");
        std::string error;
        ASSERT_TRUE(engine.Init(content.HeadlessOptions(), error)) << error;
    }

    // "" when the input was taken, else the loader's message.
    std::string Scene(const std::string& number) {
        // A new world for each call keeps one input from affecting the next. The number goes in
        // without quotes, so "NaN" makes the text itself invalid while "1.5" is valid JSON of the
        // wrong kind.
        Platform::World world;
        auto r = Platform::SceneLoader::LoadSceneText(
            world, R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_count": )" + number +
                       "}}]}]}",
            "content/scenes/T.json");
        return r.ok() ? "" : r.error;
    }
    // Goes through two steps, loading the file and then building the analytics configuration, and
    // returns the message of the first that fails. Each call overwrites the same file.
    std::string Settings(const std::string& text) {
        content.Write("hostile-settings.json", text);
        std::string error;
        if (!Platform::PublisherSettings::Load(content.path() / "hostile-settings.json", error)) return error;
        Platform::AnalyticsClient::Config config;
        if (!Platform::AnalyticsClient::ConfigFromSettings(content.path(), config, error)) return error;
        return "";
    }
    // The runner reads a line's words when the line runs.
    std::string Script(const std::string& text) { return TestSupport::RunScript(engine, text); }

    // Declared before the engine, so it is destroyed after it and outlives whatever the engine
    // still uses.
    TestSupport::TempContent content;
    Platform::Engine engine;
};

TEST_F(HostileInput, NumbersOutOfRangeInAnIntegerFieldAreNamedNotWrapped) {
    const struct {
        const char* what;
        std::string number;
    } cases[] = {
        {"7E73", "7E73"},
        {"2^31", "2147483648"},
        {"-2^31 - 1", "-2147483649"},
        {"2^63", "9223372036854775808"},
        {"2^64", "18446744073709551616"},
        {"NaN", "NaN"},
        {"a fraction", "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string scene = Scene(c.number);
        EXPECT_NE(scene.find("content/scenes/T.json"), std::string::npos) << scene;

        const std::string batch = Settings(R"({"analytics": {"batchSize": )" + c.number + "}}");
        EXPECT_NE(batch.find("hostile-settings.json"), std::string::npos) << batch;

        Analytics::OnQuitLevelFinishSender::Params params;
        const bool read = Analytics::OnQuitLevelFinishSender::Parse(
            R"({"level_name":"Park","level_count":)" + c.number + R"(,"time":1})", params);
        // These two exceed 32 bits but fit a signed 64-bit count. 2^63 is one past the largest
        // such value, so it is refused along with 2^64, 7E73, NaN and the fraction.
        if (c.number == "2147483648" || c.number == "-2147483649") {
            EXPECT_TRUE(read) << "a 64-bit count is a count";
        } else {
            EXPECT_FALSE(read);
        }

        // A wait's frames must fit its counter; a finger must be one the screen tells apart.
        std::vector<std::string> lines = {"touch-press 1 1 " + c.number, "touch-release " + c.number};
        // A wait may be fractional, as the "wait 0.1" below shows, so 1.5 is bad only as a finger
        // number.
        if (c.number != "1.5") lines.push_back("wait " + c.number);
        for (const std::string& line : lines) {
            const std::string error = Script(line + "\n");
            EXPECT_NE(error.find("line 1"), std::string::npos) << line << ": " << error;
        }
    }
    // The other side of the limits: the largest 32-bit integer, finger 9 and a batch of 1000 pass.
    // Without these a loader that refused everything would satisfy the loop above.
    EXPECT_EQ(Scene("2147483647"), "");
    EXPECT_EQ(Script("wait 0.1\ntouch-press 1 1 9\ntouch-release 9\n"), "");
    EXPECT_EQ(Settings(R"({"analytics": {"batchSize": 1000}})"), "");
}

TEST_F(HostileInput, MalformedTextIsRefusedWithItsFileNamed) {
    // C3 opens a two-byte sequence but 28 is no continuation byte, and FF and FE do not occur in
    // UTF-8 at all.
    const std::string invalidUtf8 = "\"caf\xC3\x28 \xFF\xFE\"";
    // The NUL row passes its length, 15, because a std::string made from the bare literal would
    // end at the NUL and test a text cut short instead.
    const struct {
        const char* what;
        std::string json;  // for the JSON loaders
        std::string line;  // for the script runner; empty: none
    } cases[] = {
        {"nesting 10^5", Nested(100000), "wait " + std::string(100000, '(')},
        {"objects nested 10^5", [] {
             // Repeats the opening of an object 100000 times around the value 1 and closes each
             // one, so again only the depth is wrong.
             std::string s;
             for (int i = 0; i < 100000; ++i) s += "{\"a\":";
             return s + "1" + std::string(100000, '}');
         }(), ""},
        {"invalid UTF-8", "{\"name\": " + invalidUtf8 + "}", "click " + invalidUtf8},
        {"a NUL byte", std::string("{\"name\": \"a\0b\"}", 15), ""},
        {"cut short", R"({"objects": [{"id": "a", "components": [)", ""},
        {"only a BOM", "\xEF\xBB\xBF", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Platform::World world;
        auto scene = Platform::SceneLoader::LoadSceneText(world, c.json, "content/scenes/T.json");
        EXPECT_FALSE(scene.ok());
        EXPECT_EQ(scene.error.rfind("content/scenes/T.json: ", 0), 0u) << scene.error;

        std::string error;
        // The name is given relative to the content folder, while the message is expected to start
        // with "content/" in front of it.
        auto skeleton = Platform::SkeletonData::FromText(c.json, "skeletons/T.json", error);
        EXPECT_EQ(skeleton, nullptr);
        EXPECT_EQ(error.rfind("content/skeletons/T.json: ", 0), 0u) << error;

        // Still holds the skeleton's message; without clearing it the check below would pass even
        // if Parse reported nothing.
        error.clear();
        EXPECT_EQ(Platform::InputActionDefinition::Parse(c.json, error), nullptr);
        EXPECT_FALSE(error.empty());

        const std::string settings = Settings(c.json);
        EXPECT_NE(settings.find("hostile-settings.json"), std::string::npos) << settings;

        Analytics::OnQuitLevelFinishSender::Params params;
        EXPECT_FALSE(Analytics::OnQuitLevelFinishSender::Parse(c.json, params));
        Platform::LocalDateTime when;
        EXPECT_FALSE(Platform::LocalDateTime::ParseIso8601(c.json, when));

        if (!c.line.empty()) {
            const std::string script = Script(c.line + "\n");
            EXPECT_NE(script.find("line 1"), std::string::npos) << script;
        }
    }
}

TEST_F(HostileInput, AFiftyMegabyteFileIsRefusedBeforeItIsParsed) {
    content.Write("scenes/Big.json", "[");
    // Extends the one-byte file to 52428800 bytes without writing them from here; the added part
    // reads as zeros. That would also fail as JSON, which is why the checks look for "too large"
    // and not just for a failure.
    std::filesystem::resize_file(content.path() / "scenes/Big.json", 50u << 20);
    Platform::World world;
    auto scene = Platform::SceneLoader::LoadScene(world, "Big");
    EXPECT_NE(scene.error.find("content/scenes/Big.json: too large"), std::string::npos) << scene.error;

    content.Write("big-settings.json", "{");
    std::filesystem::resize_file(content.path() / "big-settings.json", 50u << 20);
    std::string error;
    EXPECT_FALSE(Platform::PublisherSettings::Load(content.path() / "big-settings.json", error));
    EXPECT_NE(error.find("big-settings.json"), std::string::npos) << error;
    EXPECT_NE(error.find("too large"), std::string::npos) << error;

    content.Write("skeletons/big.json", "{");
    std::filesystem::resize_file(content.path() / "skeletons/big.json", 50u << 20);
    // Drops the settings message, which already contains "too large" and would satisfy the last
    // check.
    error.clear();
    EXPECT_EQ(Platform::SkeletonData::LoadResource("skeletons/big.json", error), nullptr);
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

}  // namespace
