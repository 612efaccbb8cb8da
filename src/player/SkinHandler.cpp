/*
 * Loads the stored skin name at start and puts it on the skeleton; on request it swaps to a
 * different skin at random, applies it and stores it at once.
 */
#include "player/SkinHandler.h"

#include "platform/PlayerPrefs.h"
#include "platform/Random.h"

namespace Player {

void SkinHandler::Start() {
    Load();
    SetSkin();
}

// With nothing stored yet, the first name, "Classic", is used.
void SkinHandler::Load() { _currentSkin = Platform::PlayerPrefs::GetString(Key, _skinNames.front()); }

void SkinHandler::SetSkin() {
    Platform::SkeletonAnimator* a = _skeletonAnimator.get();
    if (!a) return;
    a->SetSkin(_currentSkin);
    a->SetSlotsToSetupPose();
    a->ApplyPoseNow();
}

void SkinHandler::Save() { Platform::PlayerPrefs::SetString(Key, _currentSkin); }

void SkinHandler::SetRandomSkin() {
    // Fixed size, so a skin change allocates nothing.
    std::array<const std::string*, 3> candidates{};
    int count = 0;
    for (const std::string& name : _skinNames)
        if (name != _currentSkin) candidates[static_cast<std::size_t>(count++)] = &name;
    // Normally two names remain; a stored name outside the list leaves all three, which still fits
    // the array.
    if (count == 0) return;
    _currentSkin = *candidates[static_cast<std::size_t>(Platform::Random::Range(0, count))];
    SetSkin();
    Save();
}

}  // namespace Player
