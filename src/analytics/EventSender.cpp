#include "analytics/EventSender.h"

namespace Analytics {

// Placeholder until the events land.
bool EventSender::LevelStartSent() { return false; }
void EventSender::SendLevelFinish() {}
void EventSender::SendLevelFinish(const Params&) {}
EventSender::Params EventSender::GetFinishParametrs() { return {}; }
void EventSender::SendSettingsClose() {}
void EventSender::SendRateUs(int) {}
void EventSender::SendStageStart(std::string_view) {}
void EventSender::SendStageEnd(std::string_view) {}
void EventSender::Install() {}
void EventSender::ResetForTests() {}
void EventSender::SendLevelStart() {}
void EventSender::CloseLevel() {}
EventSender::Params EventSender::StageParams(std::string_view, int) { return {}; }

}  // namespace Analytics
