#pragma once

namespace App {

// The one list of the game's component and data-asset types.
void RegisterGameTypes();

}  // namespace App
