/*
 * Checks the sound switch, which keeps an on or off state and writes a matching MasterVolume to
 * the mixer. The tests call its static functions and read both back, since state and level can
 * differ. They also follow the switch through a scene load, a restart and the arrival of a second
 * switch.
 */
#include <gtest/gtest.h>

#include "../analytics/AnalyticsRun.h"
#include "platform/AssetDatabase.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/audio/AudioMixer.h"

using GameSystems::VolumeLisener;

namespace {

using SoundSwitch = AnalyticsRun;

// Gives null when the asset is absent or of another type; Master() needs it to be there.
Platform::AudioMixer* Mixer() { return dynamic_cast<Platform::AudioMixer*>(Platform::AssetDatabase::Find("Mixer")); }
float Master() {
    // A level no test expects, so a read that leaves it unchanged fails the comparison.
    float db = 12345;
    Mixer()->GetFloat("MasterVolume", db);
    return db;
}

TEST_F(SoundSwitch, SwitchesTheMastersLevelAndItsState) {
    ASSERT_NE(Mixer(), nullptr);
    EXPECT_TRUE(VolumeLisener::IsVolumeEnable());
    EXPECT_FLOAT_EQ(Master(), 0);  // a fresh run leaves the mixer at its own level
    struct Step {
        void (*call)();
        bool on;
        float decibels;
    };
    // The repeated DisableVolume starts from the off state and must still write -80.
    const Step steps[] = {{&VolumeLisener::DisableVolume, false, -80},
                          {&VolumeLisener::DisableVolume, false, -80},
                          {&VolumeLisener::EnableVolume, true, 20},
                          {&VolumeLisener::DisableVolume, false, -80}};
    for (const Step& s : steps) {
        Mixer()->SetFloat("MasterVolume", 3);  // shows that every call writes the level again
        s.call();
        EXPECT_EQ(VolumeLisener::IsVolumeEnable(), s.on);
        EXPECT_FLOAT_EQ(Master(), s.decibels);
    }
}

TEST_F(SoundSwitch, LivesAcrossSceneLoadsAndANewRunStartsOn) {
    VolumeLisener::DisableVolume();
    Platform::SceneManager::LoadScene("Other");
    Play(0.125);
    ASSERT_NE(VolumeLisener::live(), nullptr);
    EXPECT_EQ(VolumeLisener::live()->gameObject().sceneHandle(), Platform::PersistentScene);
    EXPECT_FALSE(VolumeLisener::IsVolumeEnable());

    Restart();
    EXPECT_TRUE(VolumeLisener::IsVolumeEnable());
}

TEST_F(SoundSwitch, ANewSwitchTurnsTheStateOnWithoutTouchingTheMixer) {
    VolumeLisener::DisableVolume();
    auto& world = engine->world();
    Platform::GameObject* second = world.CreateGameObject("Second switch");
    second->AddComponent<VolumeLisener>();
    EXPECT_TRUE(VolumeLisener::IsVolumeEnable());
    // Still the level written by DisableVolume, although the state now reads on.
    EXPECT_FLOAT_EQ(Master(), -80);
    EXPECT_EQ(&VolumeLisener::live()->gameObject(), second);
}

}  // namespace
