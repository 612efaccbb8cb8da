#pragma once

#include <string_view>

namespace Platform::FaultPoint {

// Named points where a test may have the process die, to check that a kill at the worst
// moment loses and repeats nothing. Armed only by the environment: PIPIT_FAULT=NAME kills
// the process with SIGKILL the first time it passes NAME, PIPIT_FAULT=NAME@N the Nth time.
// Unarmed, a pass costs one getenv. Points: analytics-sink-mid-write (the file sink wrote
// half its batch), analytics-sink-before-fsync, analytics-before-delete (a sink took a
// batch that is still queued), scene-load (the old scene unloaded, the store's checkpoint
// started, the new scene not yet adopted); the game adds its own.

// True when this pass of `name` is the one to die at; the caller may do part of its work
// and then calls Kill. Counts a pass.
bool Due(std::string_view name);

// Dies at once, as a kill from outside would.
[[noreturn]] void Kill();

// Dies if this pass of `name` is due.
inline void Reach(std::string_view name) {
    if (Due(name)) Kill();
}

}  // namespace Platform::FaultPoint
