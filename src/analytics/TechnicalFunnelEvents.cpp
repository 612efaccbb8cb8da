/*
 * Reports numbered technical steps to analytics, each with a flag for the first start. Awake
 * settles that flag from PlayerPrefs and then sends the first step. Counter and flag are static,
 * so later callers of SendTechnicalEvent carry on the same sequence.
 */
#include "analytics/TechnicalFunnelEvents.h"

#include <cstdio>

#include "platform/PlayerPrefs.h"
#include "platform/analytics/AnalyticsClient.h"

namespace Analytics {

namespace {
constexpr const char* kFirstStart = "TechnicalFunnelFirstStart";
}

void TechnicalFunnelEvents::Awake() {
    // Must come before the send below, because the event carries first_start.
    if (Platform::PlayerPrefs::GetInt(kFirstStart, 0) == 0) {
        first_start = true;
        Platform::PlayerPrefs::SetInt(kFirstStart, 1);
    }
    SendTechnicalEvent("appLaunch");
}

std::string TechnicalFunnelEvents::StepName(int number, std::string_view stepName) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", number);
    std::string name = digits;
    name += '_';
    name += stepName;
    return name;
}

void TechnicalFunnelEvents::SendTechnicalEvent(std::string_view stepName) {
    Platform::AnalyticsParams params;
    params.Set("step_name", StepName(step_number, stepName)).Set("first_start", first_start);
    Platform::AnalyticsClient::ReportEvent("technical", params);
    Platform::AnalyticsClient::SendBufferedEvents();
    // Raised after the name is built, so the first event gets 01.
    ++step_number;
}

void TechnicalFunnelEvents::ResetForTests() {
    step_number = 1;
    first_start = false;
}

}  // namespace Analytics
