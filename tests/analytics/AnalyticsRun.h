#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "analytics/EventSender.h"
#include "analytics/TechnicalFunnelEvents.h"
#include "app/GameTypes.h"
#include "platform/Engine.h"
#include "platform/PlayerPrefs.h"
#include "platform/analytics/AnalyticsClient.h"
#include "sound/VolumeLisener.h"

// A game run on a data dir of its own: the services prefab (funnel and sound switch) and two
// scenes. Restart() ends the run and starts a fresh one on the same data dir, as a new
// process would: everything the run kept in memory is gone, the preference store stays.
class AnalyticsRun : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        content.Write("project.json",
                      R"({"scenes": ["Main", "Other"], "layers": ["Default"], "persistentPrefabs": ["Services"]})");
        content.Write("prefabs/Services.json", R"({"name": "Services", "components": [
            {"type": "GameSystems.VolumeLisener", "fields": {"_mixer": "Group"}},
            {"type": "Analytics.TechnicalFunnelEvents"}]})");
        content.Write("assets/Mixer.json", R"({"type": "Platform.AudioMixer", "fields": {"_masterVolume": 0}})");
        content.Write("assets/Group.json", R"({"type": "Platform.AudioMixerGroup", "fields": {"_audioMixer": "Mixer"}})");
        content.Write("scenes/Main.json", R"({"objects": []})");
        content.Write("scenes/Other.json", R"({"objects": []})");
        content.Write("settings.json", "{}");
        Platform::AnalyticsClient::Reported().Subscribe(this, &AnalyticsRun::Record);
        Start();
    }
    void TearDown() override {
        Stop();
        Platform::AnalyticsClient::Reported().Unsubscribe(this, &AnalyticsRun::Record);
    }

    void Start(const std::string& scene = "") {
        Analytics::EventSender::ResetForTests();
        Analytics::TechnicalFunnelEvents::ResetForTests();
        GameSystems::VolumeLisener::ResetForTests();
        Platform::PlayerPrefs::ResetForTests();
        engine = std::make_unique<Platform::Engine>();
        auto options = content.HeadlessOptions();
        options.scene = scene;
        std::string error;
        ASSERT_TRUE(engine->Init(options, error)) << error;
    }
    void Stop() {
        if (!engine) return;
        engine->Shutdown();
        engine.reset();
    }
    void Restart(const std::string& scene = "") {
        Stop();
        Start(scene);
    }
    // Game time passes in steps a binary fraction long, so sums are exact.
    void Play(double seconds) {
        TestSupport::StepSeconds(*engine, seconds, 0.0625);
    }
    std::vector<Platform::AnalyticsEvent> Named(const std::string& name) const {
        std::vector<Platform::AnalyticsEvent> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
    static int Int(const Platform::AnalyticsEvent& e, const char* key) {
        const Platform::AnalyticsValue* v = e.params.Find(key);
        return v && std::holds_alternative<std::int32_t>(*v) ? std::get<std::int32_t>(*v) : -1000;
    }

    TestSupport::TempContent content;
    std::unique_ptr<Platform::Engine> engine;
    std::vector<Platform::AnalyticsEvent> events;

private:
    static void Record(void* self, const Platform::AnalyticsEvent& e) {
        static_cast<AnalyticsRun*>(self)->events.push_back(e);
    }
};
