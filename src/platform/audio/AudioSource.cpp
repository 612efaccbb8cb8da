/*
 * Forwards a source's play and stop requests to its world's AudioSystem, which holds the playing
 * state; enabling may start the clip and disabling ends its sounds.
 */
#include "platform/audio/AudioSource.h"

#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/audio/AudioSystem.h"

namespace Platform {

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled() || isBeingDestroyed()) return;
    // Scale 1 leaves the source's volume as it is; a one-shot passes its own scale instead.
    gameObject().world().Service<AudioSystem>().Play(*this, *clip, loop, false, 1);
}

void AudioSource::Stop() {
    if (auto* s = gameObject().world().FindService<AudioSystem>()) s->Stop(*this, false);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled() || isBeingDestroyed()) return;
    gameObject().world().Service<AudioSystem>().Play(*this, *oneShot, false, true, volumeScale);
}

bool AudioSource::isPlaying() const {
    auto* s = gameObject().world().FindService<AudioSystem>();
    return s && s->IsPlaying(*this);
}

float AudioSource::Gain() const {
    AudioMixerGroup* g = mixerGroup.get();
    return g ? g->Gain() : 1.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // The true also ends one-shots, which Stop leaves to play out.
    if (auto* s = gameObject().world().FindService<AudioSystem>()) s->Stop(*this, true);
}

}  // namespace Platform
