#pragma once

namespace Interactive {

// The interactive objects' component types, for the game's one list.
void RegisterTypes();

}  // namespace Interactive
