#pragma once

namespace Scenery {

// Registers the parallax and ambient-motion types for scene files.
void RegisterTypes();

}  // namespace Scenery
