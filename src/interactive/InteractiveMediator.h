#pragma once

#include "platform/Event.h"

namespace Interactive {

// Tells every icon trigger of the scene that an interaction starts or ends, so none of them
// reacts to the bird meanwhile. Static: it outlives scenes, and each subscriber removes
// itself when it is destroyed.
class InteractiveMediator {
public:
    InteractiveMediator() = delete;

    static inline Platform::Event<> InteractStarted;
    static inline Platform::Event<> InteractEnded;

    static void NotifyStart() {
        if (InteractStarted.HasSubscribers()) InteractStarted.Raise();
    }
    static void NotifyEnd() {
        if (InteractEnded.HasSubscribers()) InteractEnded.Raise();
    }
};

}  // namespace Interactive
