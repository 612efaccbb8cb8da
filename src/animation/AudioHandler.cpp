/*
 * Puts its own clip on the source before playing; without a source it stays silent.
 */
#include "animation/AudioHandler.h"

namespace Interactive::Animation {

void AudioHandler::Play() {
    Platform::AudioSource* source = _audioSource.get();
    if (!source) return;
    source->clip = _audio;
    source->Play();
}

}  // namespace Interactive::Animation
