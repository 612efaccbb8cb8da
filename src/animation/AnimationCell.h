#pragma once

#include "platform/skeleton/AnimationReference.h"

namespace Interactive::Animation {

// One pair of an interaction: what the object plays and what the bird plays with it.
struct AnimationCell {
    Platform::AnimationReference AnimationRef;
    Platform::AnimationReference PlayerAnimation;

    static void Describe(auto& t) {
        t.Field("AnimationRef", &AnimationCell::AnimationRef);
        t.Field("PlayerAnimation", &AnimationCell::PlayerAnimation);
    }
};

// The bird's draw order for a while: in front of or behind parts of the object.
struct LayerAmnimation {
    int layer = 0;
    float time = 0;

    static void Describe(auto& t) {
        t.Field("layer", &LayerAmnimation::layer);
        t.Field("time", &LayerAmnimation::time);
    }
};

}  // namespace Interactive::Animation
