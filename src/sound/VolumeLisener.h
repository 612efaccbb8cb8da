#pragma once

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/audio/AudioMixer.h"

namespace GameSystems {

// The game-wide sound switch: the mixer's "MasterVolume" at -80 dB (off) or +20 dB (on).
// Not persisted: every run starts on, and the mixer keeps its own level until the first switch.
class VolumeLisener final : public Platform::Component {
public:
    static constexpr float OffDecibels = -80;
    static constexpr float OnDecibels = 20;

    static void Describe(auto& t) { t.Field("_mixer", &VolumeLisener::_mixer); }

    static bool IsVolumeEnable() { return s_isVolumeEnable; }
    static void DisableVolume();
    static void EnableVolume();

    static VolumeLisener* live() { return _volumeLisener.get(); }
    static void ResetForTests();

protected:
    void Awake() override;

private:
    static void SetMaster(float decibels);

    Platform::Ref<Platform::AudioMixerGroup> _mixer;

    static inline Platform::Ref<VolumeLisener> _volumeLisener;
    static inline bool s_isVolumeEnable = true;
};

}  // namespace GameSystems
