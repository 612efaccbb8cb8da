/*
 * Writes settings.json files, loads them through PublisherSettings and checks the client
 * configuration made from them, or the error that names the bad field. Read does both steps for
 * the first two tests; the last one goes through Engine::Init to show that the same error stops
 * the start. The loaded settings are shared by the process, so the fixture puts empty ones back
 * after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/Engine.h"
#include "platform/PublisherSettings.h"
#include "platform/analytics/AnalyticsClient.h"

using namespace Platform;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

class AnalyticsSettings : public ::testing::Test {
protected:
    void TearDown() override { PublisherSettings::LoadText("{}"); }

    // Loading has to succeed even for the broken cases, whose JSON is well formed; the refusal
    // under test comes from ConfigFromSettings, and its result is returned.
    bool Read(const std::string& json, AnalyticsClient::Config& config, std::string& error) {
        dir.Write("settings.json", json);
        std::string loadError;
        EXPECT_TRUE(PublisherSettings::Load(file(), loadError)) << loadError;
        return AnalyticsClient::ConfigFromSettings(dir.path() / "data", config, error);
    }
    std::string file() const { return (dir.path() / "settings.json").string(); }

    TestSupport::TempDir dir;
};

TEST_F(AnalyticsSettings, EveryKeyIsRead) {
    AnalyticsClient::Config c;
    std::string error;
    ASSERT_TRUE(Read(R"({"analytics": {"sink": "http", "url": "https://collect.example/e?key=K", "file": "events.jsonl",
                         "batchSize": 20, "maxQueued": 500, "firstRetrySeconds": 1.5, "maxRetrySeconds": 60,
                         "httpTimeoutSeconds": 4}})",
                     c, error))
        << error;
    EXPECT_EQ(c.sink, AnalyticsClient::Config::Sink::Http);
    EXPECT_EQ(c.url, "https://collect.example/e?key=K");
    EXPECT_EQ(c.file, "events.jsonl");
    EXPECT_EQ(c.dataDir, dir.path() / "data");
    EXPECT_EQ(c.batchSize, 20);
    EXPECT_EQ(c.maxQueued, 500);
    EXPECT_EQ(c.firstRetrySeconds, 1.5);
    EXPECT_EQ(c.maxRetrySeconds, 60);
    EXPECT_EQ(c.httpTimeoutSeconds, 4);

    // No section at all: the file sink with the defaults.
    ASSERT_TRUE(Read("{}", c, error)) << error;
    // The same c still holds the http values of the first read, so these checks also show that
    // missing keys go back to their defaults instead of keeping old values.
    EXPECT_EQ(c.sink, AnalyticsClient::Config::Sink::File);
    EXPECT_EQ(c.file, "analytics.jsonl");
    EXPECT_EQ(c.batchSize, AnalyticsClient::Config{}.batchSize);
}

TEST_F(AnalyticsSettings, ABrokenFieldNamesTheFileAndTheFieldButNeverTheAddress) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"analytics": {"sink": "carrier-pigeon"}})", "analytics.sink"},
        {R"({"analytics": {"sink": 3}})", "analytics.sink"},
        {R"({"analytics": {"file": "logs/analytics.jsonl"}})", "analytics.file"},
        {R"({"analytics": {"file": "..\\analytics.jsonl"}})", "analytics.file"},
        {R"({"analytics": {"file": ".."}})", "analytics.file"},
        {R"({"analytics": {"file": ""}})", "analytics.file"},
        {R"({"analytics": {"file": "analytics\u0000.jsonl"}})", "analytics.file"},
        {R"({"analytics": {"sink": "http"}})", "analytics.url"},
        {R"({"analytics": {"sink": "http", "url": "ftp://collect.example/SECRET"}})", "analytics.url"},
        {R"({"analytics": {"batchSize": "ten"}})", "analytics.batchSize"},
        {R"({"analytics": {"batchSize": 2.5}})", "analytics.batchSize"},
        {R"({"analytics": {"maxQueued": 0}})", "analytics.maxQueued"},
        {R"({"analytics": {"firstRetrySeconds": -1}})", "analytics.firstRetrySeconds"},
        {R"({"analytics": {"firstRetrySeconds": 10, "maxRetrySeconds": 5}})", "analytics.maxRetrySeconds"},
        {R"({"analytics": {"httpTimeoutSeconds": true}})", "analytics.httpTimeoutSeconds"},
        {R"({"analytics": ["file"]})", "analytics"},
    };
    for (const auto& [json, field] : cases) {
        SCOPED_TRACE(json);
        AnalyticsClient::Config c;
        std::string error;
        EXPECT_FALSE(Read(json, c, error));
        // The error must begin with the path of the file and then the field, so a mention further
        // on does not count.
        EXPECT_THAT(error, StartsWith(file() + ": " + field));
        // Only the ftp address contains this word, so that case shows the URL is not quoted.
        EXPECT_THAT(error, Not(HasSubstr("SECRET")));
        // The string_view makes this compare the text; two const char pointers would compare
        // addresses.
        if (std::string_view(field) == "analytics.file") {
            EXPECT_THAT(error, HasSubstr("expected a plain file name"));
        }
    }
}

TEST_F(AnalyticsSettings, TheEngineRefusesToStartWithThem) {
    TestSupport::TempContent content;
    content.Write("scenes/Main.json", R"({"objects": []})");
    content.Write("settings.json", R"({"analytics": {"sink": "carrier-pigeon"}})");
    std::string error;
    {
        // The inner block destroys the engine before IsOpen is checked, while error lives on
        // outside it.
        Engine engine;
        EXPECT_FALSE(engine.Init(content.HeadlessOptions(), error));
    }
    EXPECT_THAT(error, StartsWith((content.path() / "settings.json").string() + ": analytics.sink"));
    EXPECT_FALSE(AnalyticsClient::IsOpen());
}

}  // namespace
