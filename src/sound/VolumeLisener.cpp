/*
 * Keeps a static on/off flag and passes the matching level to the mixer of the component that woke
 * last. The switches are static, so callers need no instance.
 */
#include "sound/VolumeLisener.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace GameSystems {

void VolumeLisener::Awake() {
    s_isVolumeEnable = true;
    _volumeLisener = Platform::Ref<VolumeLisener>(this);
    gameObject().world().DontDestroyOnLoad(&gameObject());
}

void VolumeLisener::DisableVolume() {
    s_isVolumeEnable = false;
    SetMaster(OffDecibels);
}

void VolumeLisener::EnableVolume() {
    s_isVolumeEnable = true;
    SetMaster(OnDecibels);
}

void VolumeLisener::SetMaster(float decibels) {
    // Any missing link in this chain ends in the log line below; the flag has already changed by
    // then.
    VolumeLisener* live = _volumeLisener.get();
    Platform::AudioMixerGroup* group = live ? live->_mixer.get() : nullptr;
    Platform::AudioMixer* mixer = group ? group->audioMixer() : nullptr;
    if (!mixer || !mixer->SetFloat("MasterVolume", decibels))
        Platform::Log::Write("VolumeLisener: no mixer exposing MasterVolume; the sound level is unchanged");
}

void VolumeLisener::ResetForTests() {
    // Statics outlive a single test, so both are put back.
    _volumeLisener = {};
    s_isVolumeEnable = true;
}

}  // namespace GameSystems
