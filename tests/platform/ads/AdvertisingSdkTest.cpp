/*
 * Checks the form of publisher ids and a simulated advertising SDK that is driven by settings.
 * Settings go in as JSON text through PublisherSettings and are read back by the static id check
 * or by ConfigFromSettings. The simulated SDK answers through static events of AdvertisingSdk, so
 * handlers are subscribed before it is initialized and removed at the end. Time is moved by hand:
 * BeginFrame advances the clock, and the Step after it delivers whatever has become due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Log.h"
#include "platform/PublisherSettings.h"
#include "platform/Time.h"
#include "platform/ads/SimulatedAdvertisingSdk.h"

using namespace Platform;

namespace {

const std::string kKey = "pTyGJMuHbEL31IeL2HPcHyGcFRl1SPnXNYvMIHa_2o76umfXfKm_r5kJP1VrT-1FJors_6ILi8IHn5kxsC7tVO";

TEST(AdvertisingIds, TheirFormIsCheckedAndTheValuesNeverLogged) {
    EXPECT_TRUE(AdvertisingSdk::IsSdkKeyForm(kKey));
    // One character short fails on length. The next case restores the length with a '+', so there
    // it is the character that is refused, while the '-' and '_' inside the key are accepted.
    EXPECT_FALSE(AdvertisingSdk::IsSdkKeyForm(kKey.substr(1)));
    EXPECT_FALSE(AdvertisingSdk::IsSdkKeyForm(kKey.substr(1) + "+"));
    EXPECT_TRUE(AdvertisingSdk::IsAdUnitIdForm("f16947ccf25ec84d"));
    // Each of these three breaks a single rule: upper case instead of lower, fifteen digits
    // instead of sixteen, and a letter past f.
    EXPECT_FALSE(AdvertisingSdk::IsAdUnitIdForm("F16947CCF25EC84D"));
    EXPECT_FALSE(AdvertisingSdk::IsAdUnitIdForm("f16947ccf25ec84"));
    EXPECT_FALSE(AdvertisingSdk::IsAdUnitIdForm("g16947ccf25ec84d"));

    std::vector<std::string> seen;
    Log::SetSink([&seen](std::string_view text) { seen.emplace_back(text); });
    // Both wrong values contain SECRET, so one search over the captured lines catches a leak of
    // either.
    PublisherSettings::LoadText(R"({"advertising": {"sdkKey": "SECRET-too-short", "interstitialAdUnitId": "SECRETUNIT"}})");
    AdvertisingSdk::CheckPublisherIds();
    PublisherSettings::LoadText(R"({"advertising": {"sdkKey": ")" + kKey + R"(", "interstitialAdUnitId": "f16947ccf25ec84d"}})");
    AdvertisingSdk::CheckPublisherIds();
    // The sink writes into the local `seen` by reference, so it is removed before the ASSERT
    // below, which can leave the test early.
    Log::SetSink(nullptr);
    ASSERT_EQ(seen.size(), 2u) << "one line per wrong id, none for good ones";
    EXPECT_NE(seen[0].find("advertising.sdkKey"), std::string::npos);
    EXPECT_NE(seen[1].find("advertising.interstitialAdUnitId"), std::string::npos);
    for (const auto& line : seen) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

TEST(SimulatedAdSdk, SettingsAreReadWithOneMessagePerBadField) {
    // Each row is the JSON placed under advertising.simulation. Fields may be left out, as the
    // accepted row with nothing but "never" shows. The last row is an array instead of an object,
    // so its message has to name simulation itself.
    const struct {
        const char* simulation;
        const char* field;  // empty: accepted
    } cases[] = {
        {R"({"initializedAfterSeconds": 2.5, "consentDialogState": "applies", "initializeThrows": true,
             "interstitialLoads": "FFL", "interstitialLoadSeconds": 0})", ""},
        {R"({"initializedAfterSeconds": "never"})", ""},
        {R"({"initializedAfterSeconds": "soon"})", "initializedAfterSeconds"},
        {R"({"initializedAfterSeconds": -1})", "initializedAfterSeconds"},
        {R"({"consentDialogState": "maybe"})", "consentDialogState"},
        {R"({"consentDialogState": 1})", "consentDialogState"},
        {R"({"initializeThrows": "yes"})", "initializeThrows"},
        {R"({"interstitialLoads": "LXF"})", "interstitialLoads"},
        {R"({"interstitialLoads": ""})", "interstitialLoads"},
        {R"({"interstitialLoadSeconds": "1"})", "interstitialLoadSeconds"},
        {R"([1])", "simulation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.simulation);
        PublisherSettings::LoadText(std::string(R"({"advertising": {"simulation": )") + c.simulation + "}}");
        SimulatedAdvertisingSdk::Config config;
        std::string error;
        const bool ok = SimulatedAdvertisingSdk::ConfigFromSettings(config, error);
        EXPECT_EQ(ok, std::string(c.field).empty()) << error;
        if (!ok) {
            // The message must give the path as well as the field, so that a publisher can find
            // the bad value in the settings.
            EXPECT_NE(error.find("advertising.simulation"), std::string::npos) << error;
            EXPECT_NE(error.find(c.field), std::string::npos) << error;
        }
    }
    PublisherSettings::LoadText(R"({"advertising": {"simulation": {"initializedAfterSeconds": "never",
                                    "consentDialogState": "unknown", "interstitialLoads": "FL"}}})");
    SimulatedAdvertisingSdk::Config config;
    std::string error;
    ASSERT_TRUE(SimulatedAdvertisingSdk::ConfigFromSettings(config, error));
    // "never" is kept as a negative number of seconds, although a negative number written in the
    // settings is refused, as the -1 row above checks.
    EXPECT_LT(config.initializedAfterSeconds, 0);
    EXPECT_EQ(config.consentDialogState, AdSdkConfiguration::ConsentDialogState::Unknown);
    // Each letter becomes one load result, in order: F is false and L is true.
    EXPECT_EQ(config.interstitialLoads, (std::vector<bool>{false, true}));
    PublisherSettings::LoadText("{}");
}

// The notifications come on the real-time clock, in the frame step that delivers them.
TEST(SimulatedAdSdk, AnswersWhenTheSettingsSay) {
    Time::Reset();
    SimulatedAdvertisingSdk::Config config;
    // The times are whole numbers of 0.0625 s frames, which binary floating point holds exactly:
    // 16 frames make 1 s and 8 make 0.5 s. Rounding cannot shift an answer to a neighbouring
    // frame.
    config.initializedAfterSeconds = 1;
    config.consentDialogState = AdSdkConfiguration::ConsentDialogState::Applies;
    config.interstitialLoads = {false, true};
    config.interstitialLoadSeconds = 0.5;
    SimulatedAdvertisingSdk sdk(config);
    std::vector<std::string> heard;
    // The handlers are plain function pointers, so that the same pointer can be given to
    // Unsubscribe later. Such a lambda cannot capture, so it reaches `heard` through this static
    // pointer.
    static std::vector<std::string>* out = nullptr;
    out = &heard;
    auto onInit = +[](const AdSdkConfiguration& c) {
        out->push_back(c.consentDialogState == AdSdkConfiguration::ConsentDialogState::Applies ? "init applies" : "init");
    };
    auto onLoaded = +[](const std::string& unit, const AdInfo&) { out->push_back("loaded " + unit); };
    auto onFailed = +[](const std::string& unit, const AdErrorInfo&) { out->push_back("failed " + unit); };
    AdvertisingSdk::Initialized().Subscribe(onInit);
    AdvertisingSdk::InterstitialLoaded().Subscribe(onLoaded);
    AdvertisingSdk::InterstitialLoadFailed().Subscribe(onFailed);

    sdk.InitializeSdk();
    Time::SetTimeScale(0);  // real time goes on
    // Fifteen frames reach 0.9375 s, one short of the configured second. The single frame after
    // the check completes it.
    for (int i = 0; i < 15; ++i) {
        Time::BeginFrame(0.0625);
        sdk.Step();
    }
    EXPECT_TRUE(heard.empty());
    Time::BeginFrame(0.0625);
    sdk.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"init applies"}));
    // Eight frames add up to the 0.5 s load time, so each answer is in before the next request is
    // made.
    for (int load = 0; load < 3; ++load) {
        sdk.LoadInterstitial("0123456789abcdef");
        for (int i = 0; i < 8; ++i) {
            Time::BeginFrame(0.0625);
            sdk.Step();
        }
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"init applies", "failed 0123456789abcdef", "loaded 0123456789abcdef",
                                               "loaded 0123456789abcdef"}))
        << "the last result repeats";
    EXPECT_EQ(sdk.loadRequests(), 3);

    SimulatedAdvertisingSdk throwing([] {
        SimulatedAdvertisingSdk::Config c;
        c.initializeThrows = true;
        return c;
    }());
    EXPECT_THROW(throwing.InitializeSdk(), std::exception);
    // The events are static and outlive this test, while `out` points at a local vector. A handler
    // left subscribed would write to a dead object the next time an event fires.
    AdvertisingSdk::Initialized().Unsubscribe(onInit);
    AdvertisingSdk::InterstitialLoaded().Unsubscribe(onLoaded);
    AdvertisingSdk::InterstitialLoadFailed().Unsubscribe(onFailed);
    Time::SetTimeScale(1);
    Time::Reset();
}

}  // namespace
