/*
 * Keeps the level number, the consent flag and the level length in PlayerPrefs, with no copy in
 * memory.
 */
#include "analytics/GlobalData.h"

#include "platform/PlayerPrefs.h"
#include "platform/ads/AdvertisingSdk.h"

namespace Analytics {

namespace {
constexpr const char* kLevelCount = "LevelCount";
constexpr const char* kGdpr = "IsGDPRAccepted";
}  // namespace

int GlobalData::LevelCount() {
    const int stored = Platform::PlayerPrefs::GetInt(kLevelCount, 1);
    return stored < 1 ? 1 : stored;
}

// Counts from the repaired value: a stored -5 reads as 1, so 2 is written.
void GlobalData::IncreaseLevelCount() { Platform::PlayerPrefs::SetInt(kLevelCount, LevelCount() + 1); }

bool GlobalData::IsGDPRAccepted() { return Platform::PlayerPrefs::GetInt(kGdpr, 0) == 1; }

void GlobalData::AcceptGDPR() {
    Platform::PlayerPrefs::SetInt(kGdpr, 1);
    Platform::AdvertisingSdk::SetHasUserConsent(true);
}

void TimeOnLocation::Time(float seconds) { Platform::PlayerPrefs::SetFloat("TimeOnLocation", seconds); }

}  // namespace Analytics
