#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"

namespace Analytics {

// Numbers the technical steps of a run ("01_appLaunch", "02_..."). Made once per run with the
// game's services, before any scene, so "appLaunch" is always the run's first step.
class TechnicalFunnelEvents final : public Platform::Component {
public:
    static void Describe(auto&) {}

    static void SendTechnicalEvent(std::string_view stepName);
    // "01_x" ... "12_x" ... "100_x".
    static std::string StepName(int number, std::string_view stepName);

    static bool firstStart() { return first_start; }
    static int stepNumber() { return step_number; }
    static void ResetForTests();

protected:
    void Awake() override;

private:
    static inline int step_number = 1;
    static inline bool first_start = false;
};

// Marks an object whose interactions are stages; the icon collider sends the stage events.
class StageEventSender final : public Platform::Component {
public:
    static void Describe(auto&) {}
};

}  // namespace Analytics
