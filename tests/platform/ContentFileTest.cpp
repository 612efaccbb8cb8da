/*
 * Gives the content readers pipes, folders, a device, oversized files and deeply nested JSON, and
 * checks that each is refused with an exact reason and not read. Lower layers come first:
 * Content::ReadFile for the kind and size of file, then ParseJson for depth and number of values.
 * The last test goes through the scene, prefab, asset and settings loaders, which must pass the
 * same reasons on with the file's name in front. Files are made in a temporary content folder that
 * the fixture owns.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "platform/AssetDatabase.h"
#include "platform/Content.h"
#include "platform/JsonFile.h"
#include "platform/PublisherSettings.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

using namespace Platform;

namespace {

class ContentFile : public ::testing::Test {
protected:
    // The asset database is static and outlives a test, so it is emptied on both sides: an asset
    // loaded elsewhere must not answer for a file made here.
    void SetUp() override { AssetDatabase::Clear(); }
    void TearDown() override { AssetDatabase::Clear(); }

    // A FIFO in place of a file: opening it for reading would wait for a writer for ever.
    void Fifo(const std::string& relative) {
        auto p = content.path() / relative;
        // mkfifo does not create missing parent folders, so they are made first.
        std::filesystem::create_directories(p.parent_path());
        ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0) << p;
    }
    // A sparse file of `size` bytes, cheap however big.
    void Sized(const std::string& relative, std::uintmax_t size) {
        content.Write(relative, "[");
        // Growing the file leaves a hole that reads as zero bytes, so a file one byte over a limit
        // costs almost no disk. The size is what the file system reports, which is enough to have
        // it refused before any parsing.
        std::filesystem::resize_file(content.path() / relative, size);
    }

    TestSupport::TempContent content;
};

TEST_F(ContentFile, OnlyRegularFilesOfBoundedSizeAreRead) {
    Fifo("pipe.json");
    std::filesystem::create_directories(content.path() / "folder.json");
    content.Write("small.json", std::string(100, ' '));
    struct Case {
        std::filesystem::path file;
        std::size_t maxBytes;
        std::string error;  // empty: read
    };
    // The limit is inclusive: 100 bytes pass with a limit of 100 and fail with 99. The pipe and
    // /dev/zero would block or never end if they were opened and read to the end, so their kind
    // has to be checked first.
    const Case cases[] = {
        {content.path() / "small.json", 100, ""},
        {content.path() / "small.json", 99, "too large (100 bytes, at most 99)"},
        {content.path() / "pipe.json", 100, "not a regular file"},
        {content.path() / "folder.json", 100, "not a regular file"},
        {"/dev/zero", 100, "not a regular file"},
        {content.path() / "none.json", 100, "cannot open " + (content.path() / "none.json").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        // Starts non-empty so that the check below proves a failed read clears the output and
        // leaves no old text in it.
        std::string out = "stale", error;
        bool ok = Content::ReadFile(c.file, out, error, c.maxBytes);
        EXPECT_EQ(ok, c.error.empty());
        if (ok) {
            EXPECT_EQ(out.size(), 100u);
        } else {
            EXPECT_TRUE(out.empty());
            // rfind with position 0 matches only at the start, so a message may go on after the
            // expected text, for example with the system's reason.
            EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        }
    }
}

TEST_F(ContentFile, JsonIsBoundedInDepthAndInValues) {
    // nested(3) gives [[[]]], so the depth equals the number of opening brackets.
    auto nested = [](int depth) { return std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']'); };
    // zeros(3) gives [0,0]: two numbers and the list make three values, which is why the loop
    // starts at 1.
    auto zeros = [](std::size_t values) {  // the list is a value too
        std::string s = "[";
        for (std::size_t i = 1; i < values; ++i) s += i == 1 ? "0" : ",0";
        return s + "]";
    };
    // deepObjects(2) gives {"a": {"a": 0}}. Objects must count towards the depth just as lists do.
    auto deepObjects = [](int depth) {
        std::string s;
        for (int i = 0; i < depth; ++i) s += R"({"a": )";
        return s + "0" + std::string(static_cast<std::size_t>(depth), '}');
    };
    struct Case {
        const char* name;
        std::string text;
        std::string error;  // empty: parses
    };
    const Case cases[] = {
        {"deepest allowed", nested(JsonLimits::MaxDepth), ""},
        {"one deeper", nested(JsonLimits::MaxDepth + 1), "nested more than 256 deep"},
        {"deep objects", deepObjects(300), "nested more than 256 deep"},
        {"most values allowed", zeros(JsonLimits::MaxValues), ""},
        {"one value more", zeros(JsonLimits::MaxValues + 1), "more than 1000000 values"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json j;
        if (c.error.empty()) {
            EXPECT_NO_THROW(ParseJson(c.text, j));
        } else {
            // Written out instead of EXPECT_THROW because the message is compared too. An
            // exception of another type leaves the test body and fails it.
            try {
                ParseJson(c.text, j);
                ADD_FAILURE() << "parsed";
            } catch (const JsonTooBig& e) {
                EXPECT_EQ(e.what(), c.error);
            }
        }
    }
    nlohmann::json j;
    // Plain bad syntax still comes out as the library's own parse_error, so callers have two kinds
    // of exception to handle.
    EXPECT_THROW(ParseJson(R"({"a": })", j), nlohmann::json::parse_error);
}

TEST_F(ContentFile, JsonReadsAsTheLibraryReadsIt) {
    // These cover what a hand-built tree could get wrong: empty containers, closing several levels
    // at once, the largest unsigned 64-bit number, escapes, and a document that is a single value.
    const char* texts[] = {
        R"({"b": 1, "a": [], "c": {}, "a": [1, [2, [3, {}]]]})",  // a repeated key: the last holds
        R"([null, true, false, -7, 18446744073709551615, 0.25, -1e-300, "\u00e9\n", ""])",
        R"("alone")",
        "  42  ",
    };
    for (const char* text : texts) {
        nlohmann::json j;
        ParseJson(text, j);
        EXPECT_EQ(j, nlohmann::json::parse(text)) << text;
    }
    int files = 0;
    // The same comparison over the project's real content, which also shows that no JSON file
    // there exceeds the size, depth or value limits.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PIPIT_SOURCE_CONTENT)) {
        if (entry.path().extension() != ".json") continue;
        std::string text, error;
        ASSERT_TRUE(Content::ReadFile(entry.path(), text, error, Content::MaxJsonBytes)) << error;
        nlohmann::json j;
        ParseJson(text, j);
        EXPECT_EQ(j, nlohmann::json::parse(text)) << entry.path();
        ++files;
    }
    // Without this an empty folder would pass, having compared nothing.
    EXPECT_GT(files, 0);
}

TEST_F(ContentFile, HostileScenePrefabAssetAndSettingsFilesAreRefusedWithTheirName) {
    Fifo("scenes/Main.json");
    Sized("scenes/Other.json", Content::MaxJsonBytes + 1);
    Fifo("prefabs/Pipe.json");
    Fifo("assets/Pipe.json");
    Fifo("settings.json");
    // The 300 lists alone pass the limit of 256, and the object around them adds one more level.
    content.Write("scenes/Deep.json", R"({"objects": )" + std::string(300, '[') + std::string(300, ']') + "}");
    const std::string tooLarge =
        "too large (" + std::to_string(Content::MaxJsonBytes + 1) + " bytes, at most " + std::to_string(Content::MaxJsonBytes) + ")";

    World world;
    EXPECT_EQ(SceneLoader::LoadScene(world, "Main").error, "content/scenes/Main.json: not a regular file");
    EXPECT_EQ(SceneLoader::LoadScene(world, "Other").error, "content/scenes/Other.json: " + tooLarge);
    EXPECT_EQ(SceneLoader::LoadScene(world, "Deep").error, "content/scenes/Deep.json: nested more than 256 deep");
    EXPECT_EQ(SceneLoader::LoadScene(world, "Nowhere").error, "content/scenes/Nowhere.json: cannot read the scene file");
    // The scene text itself is well formed, so the error must name the prefab's file and not the
    // scene name passed in.
    auto prefab = SceneLoader::LoadSceneText(world, R"({"objects": [{"prefab": "Pipe", "id": "p"}]})", "content/scenes/T.json");
    EXPECT_EQ(prefab.error, "content/prefabs/Pipe.json: not a regular file");
    std::string error;
    EXPECT_EQ(AssetDatabase::Load("Pipe", error), nullptr);
    EXPECT_EQ(error, "content/assets/Pipe.json: not a regular file");

    EXPECT_FALSE(PublisherSettings::Load(content.path() / "settings.json", error));
    // Settings are loaded by a path the caller gives, so the message carries that full path, where
    // scenes, prefabs and assets are named relative to the content folder.
    EXPECT_EQ(error, (content.path() / "settings.json").string() + ": cannot read the settings file (not a regular file)");
    Sized("big-settings.json", Content::MaxSettingsBytes + 1);
    EXPECT_FALSE(PublisherSettings::Load(content.path() / "big-settings.json", error));
    EXPECT_NE(error.find(": cannot read the settings file (too large ("), std::string::npos) << error;
}

}  // namespace
