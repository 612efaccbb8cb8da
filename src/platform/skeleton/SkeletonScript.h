#pragma once

namespace Platform {

// Script commands that check skeletons:
//   expect-animation OBJECT ANIMATION [TRACK]   what the object's animator plays (track 0)
//   expect-skin OBJECT SKIN                     the skin it wears ("default" for none)
void AddSkeletonScriptCommands();

}  // namespace Platform
