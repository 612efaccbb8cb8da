#pragma once

#include <string>
#include <vector>

#include "GameRun.h"

// A game of the services prefab (funnel and sound switch) and two empty scenes. Restart() is a
// new process on the same data dir.
class AnalyticsRun : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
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
        Start();
    }

    void Restart(const std::string& scene = "") {
        Stop();
        Start(scene);
    }
    // Game time passes in steps a binary fraction long, so sums are exact.
    void Play(double seconds) {
        TestSupport::StepSeconds(*engine, seconds, 0.0625);
    }
    static int Int(const Platform::AnalyticsEvent& e, const char* key) {
        const Platform::AnalyticsValue* v = e.params.Find(key);
        return v && std::holds_alternative<std::int32_t>(*v) ? std::get<std::int32_t>(*v) : -1000;
    }
};
