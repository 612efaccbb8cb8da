/*
 * Checks how a command line becomes engine options, without starting the game. ParseOptions fills
 * the caller's EngineOptions and error text and returns whether it accepted the arguments.
 * RequestOf reads the same kind of list on its own and answers whether to play, show help or show
 * the version. Each case starts from fresh options, so no value carries over.
 */
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(Options, ParsesEveryOption) {
    Platform::EngineOptions o;
    std::string error;
    ASSERT_TRUE(App::ParseOptions({"--headless", "--script", "s.txt", "--scene", "Park", "--size", "800x600", "--seed",
                                   "42", "--data-dir", "/tmp/d", "--content", "/tmp/c", "--settings", "/tmp/s.json"},
                                  o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptFile, "s.txt");
    EXPECT_EQ(o.scene, "Park");
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 600);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "/tmp/c");
    EXPECT_EQ(o.settingsFile, "/tmp/s.json");
}

TEST(Options, DefaultsFollowTheContentFolder) {
    Platform::EngineOptions o;
    std::string error;
    // Only the content folder is given, so the settings path must be derived from it, while size
    // and seed keep their defaults.
    ASSERT_TRUE(App::ParseOptions({"--content", "/opt/pipit/content"}, o, error));
    EXPECT_EQ(o.settingsFile, "/opt/pipit/content/settings.json");
    EXPECT_FALSE(o.dataDir.empty());
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    // An unset seed stays distinct from a seed of 0.
    EXPECT_FALSE(o.seed.has_value());
}

TEST(Options, RefusesBadInput) {
    // "800x600x2" and "12abc" begin with a valid value, so they pass only if the parser checks the
    // text to its end.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--size", "800"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "0x600"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "800x600x2"}, "--size needs WIDTHxHEIGHT"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "12abc"}, "--seed needs a whole number"},
        {{"--scene"}, "option --scene needs a value"},
        {{"--fly"}, "unknown option '--fly'"},
    };
    for (const auto& [args, message] : cases) {
        Platform::EngineOptions o;
        std::string error;
        EXPECT_FALSE(App::ParseOptions(args, o, error));
        // Matches a part of the error, so the full text may say more.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(Options, HelpAnywhereThenVersion) {
    const std::pair<std::vector<std::string>, App::Request> cases[] = {
        {{}, App::Request::Play},
        {{"--headless", "--scene", "Park"}, App::Request::Play},
        {{"--help"}, App::Request::Help},
        {{"--headless", "-h"}, App::Request::Help},
        {{"--size", "big", "--help"}, App::Request::Help},  // before the bad value is read
        {{"--version", "--help"}, App::Request::Help},
        {{"--seed", "3", "--version"}, App::Request::Version},
    };
    for (const auto& [args, request] : cases) {
        // back() on an empty list is undefined, hence the placeholder for the first case.
        SCOPED_TRACE(args.empty() ? std::string("(none)") : args.back());
        EXPECT_EQ(App::RequestOf(args), request);
    }
}

TEST(Options, UsageHasALinePerOption) {
    const std::string usage = App::Usage();
    // The line break and two spaces in the search tie each option to the start of its own line; a
    // mention inside another option's description does not count.
    for (const char* option : {"--headless", "--script FILE", "--scene NAME", "--size WxH", "--seed N",
                               "--data-dir DIR", "--content DIR", "--settings FILE", "-h, --help", "--version"})
        EXPECT_NE(usage.find("\n  " + std::string(option)), std::string::npos) << option;
    // rfind from position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(App::VersionLine().rfind("pipit ", 0), 0u);
    EXPECT_GT(App::VersionLine().size(), std::string("pipit ").size());
}

}  // namespace
