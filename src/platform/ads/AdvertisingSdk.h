#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Event.h"

namespace Platform {

// What the SDK's initialised notification carries; only the consent-dialog state is read.
struct AdSdkConfiguration {
    enum class ConsentDialogState { Unknown, Applies, DoesNotApply };
    ConsentDialogState consentDialogState = ConsentDialogState::Unknown;
};

// The records of the interstitial notifications. The game does not read them.
struct AdInfo {
    std::string adUnitId;
};
struct AdErrorInfo {
    int code = 0;
    std::string message;
};

// The seam to an advertising SDK. A phone build binds the real SDK behind it; desktop runs and
// tests use the simulated one. Calls and notifications are on the main thread: a binding that
// hears the SDK elsewhere queues what it heard and raises it from Step.
class IAdvertisingSdk {
public:
    virtual ~IAdvertisingSdk() = default;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    // May throw; the caller logs and carries on.
    virtual void InitializeSdk() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void LoadInterstitial(std::string_view adUnitId) = 0;
    // Once a frame, after the routines: delivers what is due (on the real-time clock).
    virtual void Step() = 0;
};

// The process-wide advertising SDK and its notifications.
class AdvertisingSdk {
public:
    AdvertisingSdk() = delete;

    // Replaces the SDK (the engine installs the simulated one at start; tests their own).
    static void Install(std::unique_ptr<IAdvertisingSdk> sdk);
    static IAdvertisingSdk& Get();

    static void SetIsAgeRestrictedUser(bool restricted) { Get().SetIsAgeRestrictedUser(restricted); }
    static void SetSdkKey(std::string_view key) { Get().SetSdkKey(key); }
    static void InitializeSdk() { Get().InitializeSdk(); }
    static void SetHasUserConsent(bool consent) { Get().SetHasUserConsent(consent); }
    static void LoadInterstitial(std::string_view adUnitId) { Get().LoadInterstitial(adUnitId); }
    static void Step() { Get().Step(); }

    static Event<const AdSdkConfiguration&>& Initialized();
    static Event<const std::string&, const AdInfo&>& InterstitialLoaded();
    static Event<const std::string&, const AdErrorInfo&>& InterstitialLoadFailed();

    // The publisher's ids, checked for their form: the key is 86 letters, digits, '-' or '_';
    // the ad-unit id 16 lower-case hex digits.
    static bool IsSdkKeyForm(std::string_view key);
    static bool IsAdUnitIdForm(std::string_view id);
    // Reads "advertising.sdkKey" and "advertising.interstitialAdUnitId" and logs, without the
    // values, each one whose form is wrong. The start goes on either way.
    static void CheckPublisherIds();
    static std::string SdkKey();
    static std::string InterstitialAdUnitId();
};

}  // namespace Platform
