#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Interactive::Animation {

// One sound of an interaction. Play restarts it even while it still plays.
class AudioHandler final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_audioSource", &AudioHandler::_audioSource);
        t.Field("_audio", &AudioHandler::_audio);
    }

    void Play();

private:
    Platform::Ref<Platform::AudioSource> _audioSource;
    const Platform::AudioClip* _audio = nullptr;
};

}  // namespace Interactive::Animation
