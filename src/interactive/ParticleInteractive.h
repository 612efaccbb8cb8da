/*
 * Declares a component that holds an interactive object and a particle system, and lets the first
 * one's events drive the second.
 */
#pragma once

#include "contracts/IInteractive.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/particles/ParticleSystem.h"

namespace Interactive {

// A particle effect that plays while its object's interaction runs.
class ParticleInteractive final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_particleSystem", &ParticleInteractive::_particleSystem);
        t.Field("_iInteractiveBase", &ParticleInteractive::_iInteractiveBase);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void StartPlay();
    void StopPlay();

    // May be empty: the events are then heard without effect.
    Platform::Ref<Platform::ParticleSystem> _particleSystem;
    Platform::Ref<IInteractive> _iInteractiveBase;
    // Copied from _iInteractiveBase in Awake; subscribing and unsubscribing both go through it.
    Platform::Ref<IInteractive> _interactive;
};

}  // namespace Interactive
