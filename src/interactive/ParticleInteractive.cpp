/*
 * Ties a particle system to the two events of an interactive object: the start plays it and the
 * end stops it. The subscriptions last from Awake to OnDestroy, so disabling this component does
 * not drop them. An object that never raises its end is never stopped from here.
 */
#include "interactive/ParticleInteractive.h"

namespace Interactive {

void ParticleInteractive::Awake() {
    _interactive = _iInteractiveBase;
    if (IInteractive* interactive = _interactive.get()) {
        interactive->EndInteracting().Subscribe<&ParticleInteractive::StopPlay>(this);
        interactive->Interacting().Subscribe<&ParticleInteractive::StartPlay>(this);
    }
}

void ParticleInteractive::OnDestroy() {
    if (IInteractive* interactive = _interactive.get()) {
        interactive->EndInteracting().Unsubscribe<&ParticleInteractive::StopPlay>(this);
        interactive->Interacting().Unsubscribe<&ParticleInteractive::StartPlay>(this);
    }
}

void ParticleInteractive::StartPlay() {
    if (Platform::ParticleSystem* particles = _particleSystem.get()) particles->Play();
}

void ParticleInteractive::StopPlay() {
    if (Platform::ParticleSystem* particles = _particleSystem.get()) particles->Stop();
}

}  // namespace Interactive
