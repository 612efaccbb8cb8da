/*
 * Registers the analytics types under their full names and installs the level-start hook, a
 * std::function that is empty until then and would throw if called.
 */
#include "analytics/AnalyticsTypes.h"

#include "analytics/EventSender.h"
#include "analytics/OnQuitLevelFinishSender.h"
#include "analytics/TechnicalFunnelEvents.h"
#include "platform/FieldCodecs.h"

namespace Analytics {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<TechnicalFunnelEvents>("Analytics.TechnicalFunnelEvents");
    r.Register<StageEventSender>("Analytics.StageEventSender");
    r.Register<OnQuitLevelFinishSender>("Analytics.OnQuitLevelFinishSender");
    EventSender::Install();
}

}  // namespace Analytics
