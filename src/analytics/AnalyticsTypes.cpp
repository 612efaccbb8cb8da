#include "analytics/AnalyticsTypes.h"

#include "analytics/EventSender.h"
#include "analytics/TechnicalFunnelEvents.h"
#include "platform/FieldCodecs.h"

namespace Analytics {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<TechnicalFunnelEvents>("Analytics.TechnicalFunnelEvents");
    r.Register<StageEventSender>("Analytics.StageEventSender");
    EventSender::Install();
}

}  // namespace Analytics
