#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ads/AdvertisingSdk.h"

namespace Platform {

// How the simulated SDK answers (publisher settings "advertising.simulation").
struct SimulatedAdSdkConfig {
    // Real seconds from InitializeSdk to the initialised notification; negative: never.
    double initializedAfterSeconds = 1;
    AdSdkConfiguration::ConsentDialogState consentDialogState = AdSdkConfiguration::ConsentDialogState::DoesNotApply;
    bool initializeThrows = false;
    // Results of the interstitial loads in turn (true: loaded); the last one repeats.
    std::vector<bool> interstitialLoads{true};
    double interstitialLoadSeconds = 0.5;
};

// An advertising SDK that shows nothing and answers as the publisher settings say, so every
// road of the start-up can be played without a network or an SDK account.
class SimulatedAdvertisingSdk final : public IAdvertisingSdk {
public:
    using Config = SimulatedAdSdkConfig;

    // Reads "advertising.simulation.*" from the publisher settings; absent fields keep the
    // defaults. False with a message naming the settings file and the field.
    static bool ConfigFromSettings(Config& out, std::string& error);

    explicit SimulatedAdvertisingSdk(Config config = Config()) : _config(std::move(config)) {}

    void SetIsAgeRestrictedUser(bool restricted) override { _ageRestricted = restricted; }
    void SetSdkKey(std::string_view key) override { _sdkKey = key; }
    void InitializeSdk() override;
    void SetHasUserConsent(bool consent) override { _userConsent = consent; }
    void LoadInterstitial(std::string_view adUnitId) override;
    void Step() override;

    // What the game told it (tests, the state dump).
    bool ageRestricted() const { return _ageRestricted; }
    bool userConsent() const { return _userConsent; }
    const std::string& sdkKey() const { return _sdkKey; }
    int initializeCalls() const { return _initializeCalls; }
    int loadRequests() const { return _loadRequests; }
    const Config& config() const { return _config; }

private:
    Config _config;
    std::string _sdkKey;
    std::string _loadingUnit;
    bool _ageRestricted = false;
    bool _userConsent = false;
    int _initializeCalls = 0;
    int _loadRequests = 0;
    std::size_t _loadResults = 0;
    double _initializedAt = -1;
    double _loadDoneAt = -1;
};

}  // namespace Platform
