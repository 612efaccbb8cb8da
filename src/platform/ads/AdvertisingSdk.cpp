/*
 * Holds the process-wide advertising SDK in one slot and passes calls on to whatever is installed
 * there, falling back to the simulated SDK. The notifications live apart from the slot, so
 * handlers subscribed to them outlast a replaced SDK. The publisher's ids are read from the
 * settings on each request and checked for form only; a wrong one is logged and nothing is
 * stopped.
 */
#include "platform/ads/AdvertisingSdk.h"

#include <algorithm>
#include <cctype>

#include "platform/Log.h"
#include "platform/PublisherSettings.h"
#include "platform/ads/SimulatedAdvertisingSdk.h"

namespace Platform {

namespace {

constexpr const char* kSdkKey = "advertising.sdkKey";
constexpr const char* kAdUnit = "advertising.interstitialAdUnitId";

// A function-local static is built on first use, so a call made during static initialisation still
// finds a constructed slot.
std::unique_ptr<IAdvertisingSdk>& Slot() {
    static std::unique_ptr<IAdvertisingSdk> sdk;
    return sdk;
}

std::string SettingsName() {
    const auto& file = PublisherSettings::File();
    return file.empty() ? std::string("settings") : file.filename().string();
}

}  // namespace

// The previous SDK is destroyed here, so a reference kept from Get must not be used afterwards.
// Installing null makes the next Get build the simulated one with default config.
void AdvertisingSdk::Install(std::unique_ptr<IAdvertisingSdk> sdk) { Slot() = std::move(sdk); }

IAdvertisingSdk& AdvertisingSdk::Get() {
    if (!Slot()) Slot() = std::make_unique<SimulatedAdvertisingSdk>();
    return *Slot();
}

Event<const AdSdkConfiguration&>& AdvertisingSdk::Initialized() {
    static Event<const AdSdkConfiguration&> e;
    return e;
}

Event<const std::string&, const AdInfo&>& AdvertisingSdk::InterstitialLoaded() {
    static Event<const std::string&, const AdInfo&> e;
    return e;
}

Event<const std::string&, const AdErrorInfo&>& AdvertisingSdk::InterstitialLoadFailed() {
    static Event<const std::string&, const AdErrorInfo&> e;
    return e;
}

bool AdvertisingSdk::IsSdkKeyForm(std::string_view key) {
    // The cast matters: std::isalnum is undefined for a negative char.
    return key.size() == 86 && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

bool AdvertisingSdk::IsAdUnitIdForm(std::string_view id) {
    return id.size() == 16 &&
           std::all_of(id.begin(), id.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string AdvertisingSdk::SdkKey() { return PublisherSettings::GetString(kSdkKey); }
std::string AdvertisingSdk::InterstitialAdUnitId() { return PublisherSettings::GetString(kAdUnit); }

void AdvertisingSdk::CheckPublisherIds() {
    // The values are the publisher's account: only the field and the expected form are named.
    if (PublisherSettings::KindOf(kSdkKey) != PublisherSettings::Kind::Text || !IsSdkKeyForm(SdkKey()))
        Log::Write(SettingsName() + ": " + kSdkKey +
                   " is not an SDK key (86 letters, digits, '-' or '_'); the advertising SDK will refuse it");
    if (PublisherSettings::KindOf(kAdUnit) != PublisherSettings::Kind::Text || !IsAdUnitIdForm(InterstitialAdUnitId()))
        Log::Write(SettingsName() + ": " + kAdUnit +
                   " is not an ad-unit id (16 lower-case hex digits); no interstitial will load");
}

}  // namespace Platform
