#pragma once

#include <vector>

#include "platform/Object.h"
#include "platform/World.h"

namespace Platform {

class AudioClip;
class AudioSource;

// The world's playing sounds. Whether a source plays is kept here on the engine's real-time
// clock (frame-clamped, stopped while paused), so it is the same with or without a device
// and in headless runs; mixer channels only voice it. Nothing here runs on the audio thread:
// a clip that ends is found by the clock in Step, never by a mixer callback.
class AudioSystem final : public WorldService {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Once a frame, after the late step: advances the clock, ends the clips that ran out,
    // applies changed source volumes and mixer levels.
    void Step();
    // While the app is in the background every channel is paused and the clock stands.
    void SetPaused(bool paused);
    bool paused() const { return _paused; }

    // A one-shot plays beside the source's clip and does not count as the source playing.
    void Play(AudioSource& source, const AudioClip& clip, bool loop, bool oneShot, float volumeScale);
    void Stop(const AudioSource& source, bool oneShotsToo);
    bool IsPlaying(const AudioSource& source) const;
    // The mixer channel voicing the source's clip; -1 when none (no device, or none free).
    int ChannelOf(const AudioSource& source) const;
    int voiceCount() const { return static_cast<int>(_voices.size()); }

private:
    struct Voice {
        Ref<AudioSource> source;
        double end = 0;
        float scale = 1;
        int channel = -1;
        int volume = -1;
        bool loop = false;
        bool oneShot = false;
    };

    // The voice of the source's own clip (not a one-shot), or null.
    const Voice* ClipVoice(const AudioSource& source) const;
    void Silence(Voice& v);

    std::vector<Voice> _voices;
    double _clock = 0;
    bool _paused = false;
};

}  // namespace Platform
