#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Interactive::Animation {

// One sound of an interaction, played through a source of the scene. Play does not look
// whether the source is already playing: it starts the clip again.
class AudioHandler final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_audioSource", &AudioHandler::_audioSource);
        t.Field("_audio", &AudioHandler::_audio);
    }

    void Play() {
        Platform::AudioSource* source = _audioSource.get();
        if (!source) return;
        source->clip = _audio;
        source->Play();
    }

private:
    Platform::Ref<Platform::AudioSource> _audioSource;
    const Platform::AudioClip* _audio = nullptr;
};

}  // namespace Interactive::Animation
