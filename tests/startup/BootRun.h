/*
 * Builds a small project in a temporary content folder, boots a headless engine on it and advances
 * that engine by hand in fixed frames. SetUp prepares just the content and the event subscription,
 * so a test calls Start or Restart itself, after any WriteSettings of its own. Analytics events
 * arrive through a static callback and collect in one list, which Named and Steps then filter.
 * TearDown stops the engine before it restores the static settings that a run can change.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "analytics/EventSender.h"
#include "analytics/TechnicalFunnelEvents.h"
#include "app/GameTypes.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ads/SimulatedAdvertisingSdk.h"
#include "platform/analytics/AnalyticsClient.h"
#include "sound/VolumeLisener.h"

// A run of a small game of three scenes: a boot scene with the consent step, the advertising
// component, a start button and a loading bar; an empty "City" and "Park". The level-finish
// sender and the funnel are the services made before the first scene, as in the game.
// Simulated SDK answers come from the settings; Restart() is a new process on the same data.
class BootRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene and prefab texts below name components by type string, so the types are
        // registered before an engine loads them.
        App::RegisterGameTypes();
        content.Write("project.json", R"({"scenes": ["Boot", "City", "Park"], "layers": ["Default"],
                                         "persistentPrefabs": ["Services"]})");
        content.Write("prefabs/Services.json", R"({"name": "Services", "components": [
            {"type": "GameSystems.VolumeLisener", "fields": {"_mixer": "Group"}},
            {"type": "Analytics.TechnicalFunnelEvents"},
            {"type": "Analytics.OnQuitLevelFinishSender"}]})");
        content.Write("prefabs/Ads.json", R"({"id": "ads", "name": "Ads", "components": [
            {"type": "Monetization.InterstitialAds"},
            {"type": "Monetization.Advertisment", "fields": {"_interstitialAd": "ads"}}]})");
        content.Write("assets/Mixer.json", R"({"type": "Platform.AudioMixer", "fields": {"_masterVolume": 0}})");
        content.Write("assets/Group.json", R"({"type": "Platform.AudioMixerGroup", "fields": {"_audioMixer": "Mixer"}})");
        content.Write("assets/Here.json", R"({"type": "City.CurrentLocation"})");
        content.Write("scenes/Boot.json", R"({"objects": [
            {"id": "boot", "name": "Boot", "components": [
                {"type": "InitScene.InitScene", "fields": {"_currentLocation": "Here"}},
                {"type": "Analytics.GDPROnVelaInit", "fields": {"GDPRWindow": "window", "_screening": "cover"}}]},
            {"prefab": "Ads", "id": "ads"},
            {"id": "canvas", "name": "Canvas", "components": [{"type": "Canvas"}], "children": [
                {"id": "bar", "name": "Bar", "components": [{"type": "RectTransform"},
                    {"type": "Image", "fields": {"type": "Filled", "fillAmount": 0}},
                    {"type": "InitScene.LoadingBar", "fields": {"_time": 2, "_loading": "bar"}}]},
                {"id": "start", "name": "Start", "components": [{"type": "RectTransform"}, {"type": "Image"},
                    {"type": "Button"},
                    {"type": "UI.StartGameButton", "fields": {"_imageColorChanger": "start#UI.ImageColorChanger",
                                                              "_button": "start"}},
                    {"type": "UI.ImageColorChanger", "fields": {"_image": "cover", "_time": 0.5}}]},
                {"id": "window", "name": "Window", "active": false, "components": [{"type": "RectTransform"}]},
                {"id": "cover", "name": "Cover", "components": [{"type": "RectTransform"},
                    {"type": "Image", "fields": {"color": "#FFFFFF00"}}]}]}]})");
        content.Write("scenes/City.json", R"({"objects": []})");
        content.Write("scenes/Park.json", R"({"objects": []})");
        // A test that calls Start at once runs on these default answers; one that wants others
        // overwrites the file first, while no engine exists yet.
        WriteSettings();
        Platform::AnalyticsClient::Reported().Subscribe(this, &BootRun::Record);
    }
    void TearDown() override {
        // The engine stops while the subscription still stands, so an event raised during shutdown
        // is recorded into a living list. The unsubscribe repeats the same object and function
        // pair as SetUp, otherwise the static event would keep a pointer to a destroyed fixture.
        Stop();
        Platform::AnalyticsClient::Reported().Unsubscribe(this, &BootRun::Record);
        // Both values are static and outlive the engine. The boot scene turns multi-touch off, for
        // instance, which would carry over into the next test of the process.
        Platform::Time::SetTimeScale(1);
        Platform::Application::SetMultiTouchEnabled(true);
    }

    // `simulation`: the members of "advertising.simulation".
    void WriteSettings(const std::string& simulation = R"("initializedAfterSeconds": 1, "interstitialLoads": "L")") {
        // `simulation` is spliced in without its outer braces, so it must be a plain member list
        // with no trailing comma. The 86-character key is built again in the test that reads it
        // back from the SDK; change the two together.
        content.Write("settings.json", R"({"advertising": {"sdkKey": ")" + std::string(86, 'k') +
                                           R"(", "interstitialAdUnitId": "0123456789abcdef", "simulation": {)" +
                                           simulation + "}}}");
    }

    void Start(const std::string& scene = "") {
        // State held in statics is cleared before the new engine exists, while the files under
        // `content` stay. That is what makes a second Start behave like a new process on the same
        // device.
        Analytics::EventSender::ResetForTests();
        Analytics::TechnicalFunnelEvents::ResetForTests();
        GameSystems::VolumeLisener::ResetForTests();
        Platform::PlayerPrefs::ResetForTests();
        engine = std::make_unique<Platform::Engine>();
        auto options = content.HeadlessOptions();
        options.scene = scene;
        std::string error;
        // ASSERT macros return from the function they stand in, which is why Start has to return
        // void.
        ASSERT_TRUE(engine->Init(options, error)) << error;
    }
    void Stop() {
        // Does nothing without an engine, so TearDown and Restart can call it whether or not a
        // test has started or already stopped one.
        if (!engine) return;
        engine->Shutdown();
        engine.reset();
    }
    void Restart(const std::string& scene = "") {
        Stop();
        // Cleared between the two runs: events from the old shutdown are dropped, those raised
        // while the new engine initialises are kept.
        events.clear();
        Start(scene);
    }

    // Frames of 1/16 s, a binary fraction, so sums of them are exact.
    static constexpr double Step = 0.0625;
    // Play(0.0625) asks for one frame and Play(5.0625) for 81, so a check can sit one frame to
    // either side of a deadline.
    void Play(double seconds) { TestSupport::StepSeconds(*engine, seconds, Step); }
    template <class Done>
    bool PlayUntil(Done&& done, double maxSeconds) {
        return TestSupport::StepUntil(*engine, done, maxSeconds, Step);
    }

    static std::string Scene() { return Platform::SceneManager::ActiveSceneName(); }
    Platform::World& world() { return engine->world(); }
    static Platform::SimulatedAdvertisingSdk& Sdk() {
        // The cast to a reference throws std::bad_cast if another kind of SDK is active, so a test
        // cannot read answers from the wrong one.
        return dynamic_cast<Platform::SimulatedAdvertisingSdk&>(Platform::AdvertisingSdk::Get());
    }
    // Returns copies in order of arrival, which stay valid when later frames append to `events`
    // and move its storage.
    std::vector<Platform::AnalyticsEvent> Named(const std::string& name) const {
        std::vector<Platform::AnalyticsEvent> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    // Compares the end of the step name, underscore included: "3_velaSdkInit" counts for
    // "velaSdkInit", a bare "velaSdkInit" does not. Events without a step_name are skipped.
    int Steps(const std::string& stepName) const {
        int n = 0;
        for (const auto& e : Named("technical"))
            if (const auto* v = e.params.Find("step_name");
                v && std::get<std::string>(*v).ends_with("_" + stepName))
                ++n;
        return n;
    }

    TestSupport::TempContent content;
    // Null until Start and again after Stop, so Play and world() need a running engine. Declared
    // after `content`, it is destroyed before the folder it reads from.
    std::unique_ptr<Platform::Engine> engine;
    std::vector<Platform::AnalyticsEvent> events;

private:
    static void Record(void* self, const Platform::AnalyticsEvent& e) {
        static_cast<BootRun*>(self)->events.push_back(e);
    }
};
