#pragma once

#include <functional>

namespace Analytics {

// The analytics sender. Until the analytics events are wired, only the level-start hook
// exists: every activation of a scene's click handler runs it when it is set.
class EventSender {
public:
    static inline std::function<void()> LevelStart;
};

}  // namespace Analytics
