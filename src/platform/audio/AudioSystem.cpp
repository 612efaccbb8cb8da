/*
 * Keeps a list of voices, one per playing sound, and times them on its own clock, while
 * AudioDevice channels make them heard. Play adds a voice with its end time and tries to get a
 * channel; Step advances the clock, erases finished voices and passes on volume changes. A voice
 * without a channel still runs its full time. Both places that erase voices call Silence first, so
 * the channel goes back to the device.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

namespace {
// Frames of 1/60 s add up to a hair under a clip's length.
constexpr double ClockEpsilon = 1e-6;
}  // namespace

AudioSystem::AudioSystem(World&) {
    _voices.reserve(AudioDevice::MixChannels * 2);
    // Later changes come from the engine that owns the world (Engine::SetPaused).
    if (Engine* engine = Engine::Current()) _paused = engine->paused();
}

AudioSystem::~AudioSystem() {
    for (Voice& v : _voices) Silence(v);
}

void AudioSystem::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    for (const Voice& v : _voices)
        if (AudioDevice::OwnsChannel(v.channel, v.source.Id())) paused ? AudioDevice::Pause(v.channel) : AudioDevice::Resume(v.channel);
}

void AudioSystem::Silence(Voice& v) {
    AudioDevice::ReleaseChannel(v.channel, v.source.Id());
    v.channel = -1;
}

void AudioSystem::Play(AudioSource& source, const AudioClip& clip, bool loop, bool oneShot, float volumeScale) {
    // Ending the source's earlier clip first keeps at most one voice per source that is not a
    // one-shot, which ClipVoice relies on.
    if (!oneShot) Stop(source, false);
    Voice v;
    v.source = &source;
    // A 2 s clip started at clock 10 ends at 12; for a looping voice Step ignores this.
    v.end = _clock + clip.length();
    v.scale = volumeScale;
    v.loop = loop;
    v.oneShot = oneShot;
    if (clip.frames() > 0) {
        v.channel = AudioDevice::AcquireChannel(source.Id());
        if (v.channel >= 0) {
            v.volume = ChannelVolume(source.volume * volumeScale, source.Gain());
            AudioDevice::SetVolume(v.channel, v.volume);
            if (!AudioDevice::Play(v.channel, clip, loop, _paused)) Silence(v);
        }
    }
    _voices.push_back(v);
}

void AudioSystem::Stop(const AudioSource& source, bool oneShotsToo) {
    const ObjectId id = source.Id();
    std::erase_if(_voices, [&](Voice& v) {
        if (v.source.Id() != id || (v.oneShot && !oneShotsToo)) return false;
        Silence(v);
        return true;
    });
}

// The pointer leads into _voices, so it holds only until a voice is added or erased.
const AudioSystem::Voice* AudioSystem::ClipVoice(const AudioSource& source) const {
    for (const Voice& v : _voices)
        if (v.source.Id() == source.Id() && !v.oneShot) return &v;
    return nullptr;
}

bool AudioSystem::IsPlaying(const AudioSource& source) const { return ClipVoice(source) != nullptr; }

int AudioSystem::ChannelOf(const AudioSource& source) const {
    const Voice* v = ClipVoice(source);
    return v ? v->channel : -1;
}

void AudioSystem::Step() {
    if (_paused) return;
    _clock += Time::unscaledDeltaTime();
    std::erase_if(_voices, [this](Voice& v) {
        AudioSource* s = v.source.get();
        if (!s || (!v.loop && _clock >= v.end - ClockEpsilon)) {
            Silence(v);
            return true;
        }
        if (v.channel >= 0) {
            int volume = ChannelVolume(s->volume * v.scale, s->Gain());
            // The last volume sent is kept, so an unchanged one costs no device lock.
            if (volume != v.volume) {
                v.volume = volume;
                AudioDevice::SetVolume(v.channel, volume);
            }
        }
        return false;
    });
}

}  // namespace Platform
