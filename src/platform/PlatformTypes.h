#pragma once

namespace Platform {

// Registers the engine's own component types (the transform, cameras, renderers ...).
// Safe to call more than once.
void RegisterPlatformTypes();

}  // namespace Platform
