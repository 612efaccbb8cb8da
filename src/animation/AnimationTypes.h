#pragma once

namespace Interactive::Animation {

// The animation folders, their sound component and records, for the scene files.
void RegisterTypes();

}  // namespace Interactive::Animation
