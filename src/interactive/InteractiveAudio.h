#pragma once

#include "contracts/IInteractive.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

namespace Interactive {

// A sound at the start of each interaction of its object, on a source of its own. A sound
// still playing is not started again; without a clip it listens to nothing.
class InteractiveAudio final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_audioSource", &InteractiveAudio::_audioSource);
        t.Field("_audio", &InteractiveAudio::_audio);
        t.Field("_component", &InteractiveAudio::_component);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySound();

    Platform::Ref<Platform::AudioSource> _audioSource;
    const Platform::AudioClip* _audio = nullptr;
    Platform::Ref<IInteractive> _component;
    Platform::Ref<IInteractive> _interactive;
};

}  // namespace Interactive
