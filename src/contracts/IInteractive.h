#pragma once

#include "platform/Event.h"

namespace Interactive {

// What feedback, analytics and collecting listen to on any interactive object.
class IInteractive {
public:
    virtual ~IInteractive() = default;
    virtual Platform::Event<>& Interacting() = 0;
    virtual Platform::Event<>& EndInteracting() = 0;
};

}  // namespace Interactive
