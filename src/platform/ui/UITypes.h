#pragma once

namespace Platform {

// Registers the UI components and lets scripts find UI objects by their rectangles
// (`click NAME`) and check texts (`expect-text NAME TEXT`).
void RegisterUITypes();

}  // namespace Platform
