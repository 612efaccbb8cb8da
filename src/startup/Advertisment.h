#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/ads/AdvertisingSdk.h"

namespace Monetization {

// Preloads an interstitial once the SDK is up and keeps retrying a failed load, waiting
// 2, 4, 8, 16, 32, then 64 game seconds. The game shows no ad.
class InterstitialAds final : public Platform::Component {
public:
    static void Describe(auto& t) { t.template Invokable<&InterstitialAds::LoadInterstitial>("LoadInterstitial"); }

    void Initialize();
    int retryAttempt() const { return _retryAttempt; }
    // The seconds the next retry waits after `failures` failed loads in a row.
    static float RetryDelay(int failures);

protected:
    void OnDestroy() override;

private:
    void LoadInterstitial();
    void OnInterstitialLoadedEvent(const std::string& adUnitId, const Platform::AdInfo& info);
    void OnInterstitialFailedEvent(const std::string& adUnitId, const Platform::AdErrorInfo& errorInfo);

    int _retryAttempt = 0;
    bool _subscribed = false;
};

// Starts the advertising SDK once per run. The first one made lives for the run; one made
// later (the boot scene entered again) destroys its own object.
class Advertisment final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_interstitialAd", &Advertisment::_interstitialAd); }

    static Advertisment* Instance() { return s_instance.get(); }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInitialized(const Platform::AdSdkConfiguration& configuration);

    static inline Platform::Ref<Advertisment> s_instance;
    Platform::Ref<InterstitialAds> _interstitialAd;
};

}  // namespace Monetization
