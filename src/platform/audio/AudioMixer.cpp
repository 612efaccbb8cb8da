/*
 * Turns decibel levels into linear gains and those into whole mixer volumes, with a group's gain
 * being its own level times its mixer's.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioChannels.h"

namespace Platform {

namespace {
constexpr std::string_view MasterVolume = "MasterVolume";
}

float DecibelsToGain(float decibels) {
    if (!(decibels > AudioMixer::SilentDecibels)) return 0;  // NaN is silent too
    // At -20 dB this gives 0.1; a level of +20 is cut to 0 dB and gives 1.
    return std::pow(10.0f, std::min(decibels, AudioMixer::FullDecibels) / 20.0f);
}

int ChannelVolume(float volume, float gain) {
    // Volume 0.5 through gain 0.1 of 128 steps is 6.4, which rounds to 6.
    float v = std::clamp(volume, 0.0f, 1.0f) * std::clamp(gain, 0.0f, 1.0f) * AudioChannels::MaxVolume;
    // NaN passes through clamp and is caught here, before lround.
    if (!(v > 0)) return 0;
    return std::min(static_cast<int>(std::lround(v)), AudioChannels::MaxVolume);
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (name != MasterVolume || !std::isfinite(value)) return false;
    _masterVolume = value;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    if (name != MasterVolume) return false;
    value = _masterVolume;
    return true;
}

float AudioMixerGroup::Gain() const {
    float gain = DecibelsToGain(_volume);
    if (AudioMixer* m = _audioMixer.get()) gain *= m->masterGain();
    return gain;
}

}  // namespace Platform
