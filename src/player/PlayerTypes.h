#pragma once

namespace Player {

// Registers the bird's components and the move speed asset.
void RegisterTypes();

}  // namespace Player
