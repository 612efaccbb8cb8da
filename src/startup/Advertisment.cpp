/*
 * Starts the advertising SDK from one surviving component and, once the SDK reports that it is
 * ready, lets the interstitial loader subscribe and ask for its first ad. From there the loader
 * runs on events: a success clears the failure count, a failure raises it and schedules another
 * load after a growing delay.
 */
#include "startup/Advertisment.h"

#include <algorithm>
#include <exception>

#include "analytics/TechnicalFunnelEvents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace Monetization {

using Platform::AdvertisingSdk;

float InterstitialAds::RetryDelay(int failures) {
    // The delay doubles with each failure, and the clamp keeps both the wait and the shift in
    // range: 3 failures give 8, 9 are read as 6 and give 64.
    return static_cast<float>(1 << std::clamp(failures, 0, 6));
}

void InterstitialAds::Initialize() {
    // A repeated call asks for another load but does not subscribe twice, which would count each
    // failure double.
    if (!_subscribed) {
        AdvertisingSdk::InterstitialLoaded().Subscribe<&InterstitialAds::OnInterstitialLoadedEvent>(this);
        AdvertisingSdk::InterstitialLoadFailed().Subscribe<&InterstitialAds::OnInterstitialFailedEvent>(this);
        _subscribed = true;
    }
    LoadInterstitial();
}

void InterstitialAds::OnDestroy() {
    AdvertisingSdk::InterstitialLoaded().Unsubscribe<&InterstitialAds::OnInterstitialLoadedEvent>(this);
    AdvertisingSdk::InterstitialLoadFailed().Unsubscribe<&InterstitialAds::OnInterstitialFailedEvent>(this);
}

void InterstitialAds::LoadInterstitial() { AdvertisingSdk::LoadInterstitial(AdvertisingSdk::InterstitialAdUnitId()); }

// The next failure after a success waits 2 seconds again.
void InterstitialAds::OnInterstitialLoadedEvent(const std::string&, const Platform::AdInfo&) { _retryAttempt = 0; }

void InterstitialAds::OnInterstitialFailedEvent(const std::string&, const Platform::AdErrorInfo&) {
    ++_retryAttempt;
    // The method is found by the name bound in Describe, so the two strings must match. The count
    // is raised first, which makes the first wait 2 seconds and not 1.
    Invoke("LoadInterstitial", RetryDelay(_retryAttempt));
}

void Advertisment::Awake() {
    // Every copy subscribes before the test, and its destruction unsubscribes it again.
    AdvertisingSdk::Initialized().Subscribe<&Advertisment::OnInitialized>(this);
    // A later copy leaves here, before it can touch the SDK settings or start it again.
    if (Instance() && Instance() != this) {
        gameObject().world().Destroy(&gameObject());
        return;
    }
    s_instance = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
    // Set ahead of the SDK's start, and once more when it reports ready.
    AdvertisingSdk::SetIsAgeRestrictedUser(true);
    AdvertisingSdk::SetSdkKey(AdvertisingSdk::SdkKey());
    // A failed start is logged and the game carries on without ads.
    try {
        AdvertisingSdk::InitializeSdk();
    } catch (const std::exception& e) {
        Platform::Log::Write(std::string("Advertising SDK: initialise failed: ") + e.what());
    }
}

void Advertisment::OnDisable() { AdvertisingSdk::Initialized().Unsubscribe<&Advertisment::OnInitialized>(this); }

void Advertisment::OnDestroy() {
    AdvertisingSdk::Initialized().Unsubscribe<&Advertisment::OnInitialized>(this);
    // A later copy being destroyed must not clear the reference to the one that stays.
    if (Instance() == this) s_instance = nullptr;
}

void Advertisment::OnInitialized(const Platform::AdSdkConfiguration&) {
    Analytics::TechnicalFunnelEvents::SendTechnicalEvent("velaSdkInit");
    AdvertisingSdk::SetIsAgeRestrictedUser(true);
    if (InterstitialAds* ads = _interstitialAd.get()) ads->Initialize();
}

}  // namespace Monetization
