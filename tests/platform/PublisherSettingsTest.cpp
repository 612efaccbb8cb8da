/*
 * Pins down how settings and content are read: a broken settings file gives an error with its path
 * but none of its text, and a number or text of the wrong kind or size gives the caller's
 * fallback. The file cases write into a temporary folder, while LoadText hands JSON straight to
 * the static lookups that follow it.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Content.h"
#include "platform/PublisherSettings.h"

using namespace Platform;

namespace {

TEST(PublisherSettings, ABrokenFileIsNamedWithoutQuotingIt) {
    TestSupport::TempDir dir;
    dir.Write("s.json", R"({"advertising": {"sdkKey": "SECRET-KEY-123" x}})");
    std::string error;
    EXPECT_FALSE(PublisherSettings::Load(dir.path() / "s.json", error));
    // Column 45 is the stray x: 27 characters lead up to the key's value, its quoted text takes 16
    // and a space follows.
    EXPECT_EQ(error, (dir.path() / "s.json").string() + ": not valid JSON at line 1, column 45");
    EXPECT_EQ(error.find("SECRET"), std::string::npos);
    // The number is well formed but too large for a double, and this message carries no line or
    // column.
    dir.Write("s.json", R"({"parentalGate": {"minYear": 1e999}})");
    EXPECT_FALSE(PublisherSettings::Load(dir.path() / "s.json", error));
    EXPECT_EQ(error, (dir.path() / "s.json").string() + ": not valid JSON");
    // A folder where the file should be is an error too, not a crash.
    EXPECT_FALSE(PublisherSettings::Load(dir.path(), error));
    EXPECT_NE(error.find("cannot read the settings file"), std::string::npos);
}

TEST(PublisherSettings, ValuesByDottedPathWithFallbacks) {
    PublisherSettings::LoadText(R"({"parentalGate": {"minYear": 1930, "maxYear": 4294967297, "low": -3000000000},
                                    "store": {"pageUrl": "https://x.example"}, "flag": true})");
    EXPECT_EQ(PublisherSettings::GetInt("parentalGate.minYear"), 1930);
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give a believable 1.
    EXPECT_EQ(PublisherSettings::GetInt("parentalGate.maxYear", 2008), 2008);  // does not fit: the fallback
    EXPECT_EQ(PublisherSettings::GetInt("parentalGate.low", 7), 7);
    EXPECT_EQ(PublisherSettings::GetString("store.pageUrl"), "https://x.example");
    EXPECT_EQ(PublisherSettings::GetString("store.pageUrl.deeper", "none"), "none");
    EXPECT_EQ(PublisherSettings::GetInt("store.pageUrl", 3), 3);  // a text is not a number
    EXPECT_TRUE(PublisherSettings::GetBool("flag"));
    EXPECT_FALSE(PublisherSettings::Has("missing"));
}

TEST(Content, PathsStayInsideAndFoldersAreNotFiles) {
    // The third path goes down one folder and up two, ending above its start.
    for (const char* bad : {"/etc/passwd", "../x.json", "scenes/../../x", ""}) EXPECT_FALSE(Content::IsSafeRelative(bad)) << bad;
    EXPECT_TRUE(Content::IsSafeRelative("scenes/Demo.json"));
    TestSupport::TempDir dir;
    std::string out, error;
    EXPECT_FALSE(Content::ReadFile(dir.path(), out, error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

}  // namespace
