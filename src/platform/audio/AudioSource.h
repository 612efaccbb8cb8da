#pragma once

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace Platform {

// Plays a clip from its object. Its sound stops when the object is disabled or destroyed.
class AudioSource final : public Component {
public:
    const AudioClip* clip = nullptr;
    bool playOnAwake = true;  // plays each time it is enabled
    bool loop = false;
    float volume = 1;  // 0..1
    Ref<AudioMixerGroup> mixerGroup;  // none: the clip's own level, under no mixer

    static void Describe(auto& t) {
        t.Field("clip", &AudioSource::clip);
        t.Field("playOnAwake", &AudioSource::playOnAwake);
        t.Field("loop", &AudioSource::loop);
        t.Field("volume", &AudioSource::volume);
        t.Field("mixerGroup", &AudioSource::mixerGroup);
    }

    // Starts the clip from its beginning (again, if it plays). Nothing on a disabled source
    // or without a clip.
    void Play();
    // Stops the clip; one-shots play out.
    void Stop();
    // Plays a clip once beside the source's own; it does not make isPlaying true.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);
    // From Play until the clip's length has passed (a looping clip: until Stop).
    bool isPlaying() const;

    // The group's and its mixer's levels, 1 without a group.
    float Gain() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform
