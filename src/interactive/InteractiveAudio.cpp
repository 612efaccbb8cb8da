/*
 * Plays a clip when another component raises Interacting, listening from OnEnable to OnDisable.
 */
#include "interactive/InteractiveAudio.h"

namespace Interactive {

void InteractiveAudio::Awake() { _interactive = _component; }

void InteractiveAudio::OnEnable() {
    if (!_audio) return;
    if (IInteractive* interactive = _interactive.get()) interactive->Interacting().Subscribe<&InteractiveAudio::PlaySound>(this);
}

void InteractiveAudio::OnDisable() {
    if (IInteractive* interactive = _interactive.get()) interactive->Interacting().Unsubscribe<&InteractiveAudio::PlaySound>(this);
}

void InteractiveAudio::PlaySound() {
    Platform::AudioSource* source = _audioSource.get();
    if (!source || source->isPlaying()) return;
    // Assigned right before Play, so this clip replaces whatever the source held; a busy source
    // has already returned above with its clip untouched.
    source->clip = _audio;
    source->Play();
}

}  // namespace Interactive
