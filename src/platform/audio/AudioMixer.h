#pragma once

#include <string_view>

#include "platform/DataAsset.h"
#include "platform/Fields.h"

namespace Platform {

// Decibels to a linear gain, 10^(dB/20): -80 dB and below is silence (0), 0 dB the clip's
// own level and the most any level gives. Above 0 dB is headroom that adds nothing, so the
// sound switch's "on" (+20) sounds like a fresh run at 0 dB, with the scene's mix kept.
float DecibelsToGain(float decibels);
// The mixer channel volume (0..128) of a source at `volume` (0..1) through `gain` (0..1).
int ChannelVolume(float volume, float gain);

// The game's mixer (a data asset, content/assets/<id>.json). It exposes one float parameter,
// "MasterVolume", in decibels; every group of the mixer plays through it.
class AudioMixer final : public DataAsset {
public:
    static constexpr float SilentDecibels = -80;
    static constexpr float FullDecibels = 0;

    static void Describe(auto& t) { t.Field("_masterVolume", &AudioMixer::_masterVolume); }

    // False for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    float masterGain() const { return DecibelsToGain(_masterVolume); }

private:
    float _masterVolume = 0;  // decibels: the mixer's own default level
};

// What sources play through ("the master group"): a data asset naming its mixer, with a
// level of its own in decibels.
class AudioMixerGroup final : public DataAsset {
public:
    static void Describe(auto& t) {
        t.Field("_audioMixer", &AudioMixerGroup::_audioMixer);
        t.Field("_volume", &AudioMixerGroup::_volume);
    }

    AudioMixer* audioMixer() const { return _audioMixer.get(); }
    // The group's level times its mixer's master level.
    float Gain() const;

private:
    Ref<AudioMixer> _audioMixer;
    float _volume = 0;  // decibels
};

}  // namespace Platform
