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

// A game run in this process on content and a data dir of its own, recording what it reports.
// A fixture writes its content in SetUp and calls Start(); Stop() then Start() is a new process
// on the same data dir: what the run kept in memory is gone, the preference store stays.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Platform::AnalyticsClient::Reported().Subscribe(this, &GameRun::Record);
    }
    void TearDown() override {
        Stop();
        Platform::AnalyticsClient::Reported().Unsubscribe(this, &GameRun::Record);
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
    std::vector<Platform::AnalyticsEvent> Named(const std::string& name) const {
        std::vector<Platform::AnalyticsEvent> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }

    TestSupport::TempContent content;
    std::unique_ptr<Platform::Engine> engine;
    std::vector<Platform::AnalyticsEvent> events;

private:
    static void Record(void* self, const Platform::AnalyticsEvent& e) {
        static_cast<GameRun*>(self)->events.push_back(e);
    }
};
