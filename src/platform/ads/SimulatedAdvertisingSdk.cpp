/*
 * Plays an advertising SDK from a config: the calls only record what they were told and set due
 * times, and Step raises the notifications once the unscaled clock reaches them. A due time of -1
 * means nothing is pending, and there is one for initialisation and one for loading. Nothing is
 * delivered unless Step keeps being called. The config can be read from the publisher settings,
 * where one wrong field rejects the whole section.
 */
#include "platform/ads/SimulatedAdvertisingSdk.h"

#include <algorithm>
#include <stdexcept>

#include "platform/PublisherSettings.h"
#include "platform/Time.h"

namespace Platform {

namespace {

constexpr std::string_view kPrefix = "advertising.simulation.";

std::string Field(std::string_view name) { return std::string(kPrefix) + std::string(name); }

// Returns false in every case, so a caller can set the message and leave in one statement.
bool Fail(std::string& error, std::string_view field, std::string_view expected) {
    const auto& file = PublisherSettings::File();
    error = (file.empty() ? std::string("settings") : file.string()) + ": " + Field(field) + " must be " +
            std::string(expected);
    return false;
}

}  // namespace

// Fields are gathered in a local config and moved to the caller's only at the end, so after a
// failure, or when the section is missing, out keeps what it held.
bool SimulatedAdvertisingSdk::ConfigFromSettings(Config& out, std::string& error) {
    using Kind = PublisherSettings::Kind;
    // Drops the trailing dot, giving "advertising.simulation", the key of the section itself.
    const std::string section(kPrefix.substr(0, kPrefix.size() - 1));
    const Kind sectionKind = PublisherSettings::KindOf(section);
    if (sectionKind == Kind::Missing) return true;
    if (sectionKind != Kind::Object) {
        const auto& file = PublisherSettings::File();
        error = (file.empty() ? std::string("settings") : file.string()) + ": " + section + " must be an object";
        return false;
    }
    Config c;
    const std::string after = Field("initializedAfterSeconds");
    switch (PublisherSettings::KindOf(after)) {
        case Kind::Missing: break;
        case Kind::Number:
            c.initializedAfterSeconds = PublisherSettings::GetDouble(after);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too.
            if (!(c.initializedAfterSeconds >= 0 && c.initializedAfterSeconds <= 3600))
                return Fail(error, "initializedAfterSeconds", "seconds from 0 to 3600, or \"never\"");
            break;
        case Kind::Text:
            if (PublisherSettings::GetString(after) != "never")
                return Fail(error, "initializedAfterSeconds", "seconds from 0 to 3600, or \"never\"");
            // InitializeSdk schedules nothing for a negative delay, which is how "never" takes
            // effect.
            c.initializedAfterSeconds = -1;
            break;
        default: return Fail(error, "initializedAfterSeconds", "seconds from 0 to 3600, or \"never\"");
    }
    const std::string state = Field("consentDialogState");
    if (PublisherSettings::KindOf(state) != Kind::Missing) {
        const std::string v = PublisherSettings::GetString(state);
        using S = AdSdkConfiguration::ConsentDialogState;
        if (PublisherSettings::KindOf(state) == Kind::Text && v == "applies") c.consentDialogState = S::Applies;
        else if (PublisherSettings::KindOf(state) == Kind::Text && v == "doesNotApply") c.consentDialogState = S::DoesNotApply;
        else if (PublisherSettings::KindOf(state) == Kind::Text && v == "unknown") c.consentDialogState = S::Unknown;
        else return Fail(error, "consentDialogState", "\"applies\", \"doesNotApply\" or \"unknown\"");
    }
    const std::string throws = Field("initializeThrows");
    if (PublisherSettings::KindOf(throws) != Kind::Missing) {
        if (PublisherSettings::KindOf(throws) != Kind::Bool) return Fail(error, "initializeThrows", "true or false");
        c.initializeThrows = PublisherSettings::GetBool(throws);
    }
    const std::string loads = Field("interstitialLoads");
    if (PublisherSettings::KindOf(loads) != Kind::Missing) {
        const std::string v = PublisherSettings::GetString(loads);
        if (PublisherSettings::KindOf(loads) != Kind::Text || v.empty() || v.size() > 1000 ||
            v.find_first_not_of("LF") != std::string::npos)
            return Fail(error, "interstitialLoads", "letters L (loaded) and F (failed), at least one");
        // The default list already holds one true; without the clear, "F" would become loaded,
        // then failed.
        c.interstitialLoads.clear();
        for (char ch : v) c.interstitialLoads.push_back(ch == 'L');
    }
    const std::string loadSeconds = Field("interstitialLoadSeconds");
    if (PublisherSettings::KindOf(loadSeconds) != Kind::Missing) {
        c.interstitialLoadSeconds = PublisherSettings::GetDouble(loadSeconds, -1);
        if (PublisherSettings::KindOf(loadSeconds) != Kind::Number ||
            !(c.interstitialLoadSeconds >= 0 && c.interstitialLoadSeconds <= 3600))
            return Fail(error, "interstitialLoadSeconds", "seconds from 0 to 3600");
    }
    out = std::move(c);
    return true;
}

// The call is counted before the throw, so failed attempts show in the count too. Calling again
// before the notification is due moves it later.
void SimulatedAdvertisingSdk::InitializeSdk() {
    ++_initializeCalls;
    if (_config.initializeThrows) throw std::runtime_error("simulated advertising SDK: initialise failed");
    if (_config.initializedAfterSeconds >= 0) _initializedAt = Time::unscaledTime() + _config.initializedAfterSeconds;
}

// Only one load is pending at a time. A second request before the first is answered replaces its
// unit and due time, so two requests then yield one notification.
void SimulatedAdvertisingSdk::LoadInterstitial(std::string_view adUnitId) {
    ++_loadRequests;
    _loadingUnit = adUnitId;
    _loadDoneAt = Time::unscaledTime() + _config.interstitialLoadSeconds;
}

void SimulatedAdvertisingSdk::Step() {
    // The small allowance absorbs rounding in the clock sums: with a due time of 11.0, a frame at
    // 10.9999995 already delivers.
    const double now = Time::unscaledTime() + 1e-6;
    if (_initializedAt >= 0 && now >= _initializedAt) {
        // Cleared before raising, so a handler that calls InitializeSdk again keeps the new due
        // time. The same order is kept for loads below.
        _initializedAt = -1;
        AdSdkConfiguration configuration;
        configuration.consentDialogState = _config.consentDialogState;
        AdvertisingSdk::Initialized().Raise(configuration);
    }
    if (_loadDoneAt >= 0 && now >= _loadDoneAt) {
        _loadDoneAt = -1;
        const std::size_t n = _config.interstitialLoads.size();
        // The index stops at the last entry, which therefore repeats: "LF" gives loaded, failed,
        // failed and so on. An empty list, possible when the config is built in code, counts as
        // loaded.
        const bool loaded = n == 0 || _config.interstitialLoads[std::min<std::size_t>(_loadResults, n - 1)];
        ++_loadResults;
        if (loaded)
            AdvertisingSdk::InterstitialLoaded().Raise(_loadingUnit, AdInfo{_loadingUnit});
        else
            AdvertisingSdk::InterstitialLoadFailed().Raise(_loadingUnit, AdErrorInfo{204, "no fill (simulated)"});
    }
}

}  // namespace Platform
