#include "analytics/EventSender.h"

#include <cmath>
#include <string>

#include "analytics/GlobalData.h"
#include "analytics/OnQuitLevelFinishSender.h"
#include "platform/FaultPoint.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "sound/VolumeLisener.h"

namespace Analytics {

namespace {

constexpr const char* kLevelStartSent = "LevelStartSent";

using Platform::AnalyticsClient;

void Report(const char* name, const Platform::AnalyticsParams& params, bool flush) {
    AnalyticsClient::ReportEvent(name, params);
    if (flush) AnalyticsClient::SendBufferedEvents();
}

void LogWithNumber(const char* text, int number) { Platform::Log::Write(text + std::to_string(number)); }

std::string StageName(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == ' ') c = '_';
    return out;
}

}  // namespace

int RoundHalfEven(double value) {
    // Written out rather than left to the floating-point environment's rounding mode.
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest < 0.5) return static_cast<int>(down);
    if (rest > 0.5) return static_cast<int>(down + 1);
    return static_cast<int>(std::fmod(down, 2.0) == 0 ? down : down + 1);
}

bool EventSender::LevelStartSent() { return Platform::PlayerPrefs::GetInt(kLevelStartSent, 0) == 1; }

void EventSender::Install() { LevelStart = &EventSender::SendLevelStart; }

void EventSender::SendLevelStart() {
    level_start_time = Platform::Time::time();
    LogWithNumber("StartTime", RoundHalfEven(level_start_time));
    Report("level_start", LevelParams(), true);
    // Before the level counts as open: a kill before the first autosave must not carry over
    // the finish of the level before, which was already reported.
    OnQuitLevelFinishSender::last_level_finish_parametrs(LevelParams().Set("time", RoundHalfEven(0.0)));
    Platform::PlayerPrefs::SetInt(kLevelStartSent, 1);
}

void EventSender::SendLevelFinish() {
    if (!LevelStartSent()) return;
    const double d = Platform::Time::time() - level_start_time;
    LogWithNumber("Time since level load:", RoundHalfEven(Platform::Time::timeSinceLevelLoad()));
    LogWithNumber("Level duration", RoundHalfEven(d));
    // Stored and marked as the carried-over finish is, so a kill before the level is closed
    // neither loses it nor reports it again at the next start.
    const Params params = FinishParams(d);
    const std::string text = OnQuitLevelFinishSender::ToText(params);
    Platform::PlayerPrefs::SetString(OnQuitLevelFinishSender::Key, text);
    AnalyticsClient::ReportEventWithMark("level_finish", params, OnQuitLevelFinishSender::SentMark, text);
    AnalyticsClient::SendBufferedEvents();
    CloseLevel();
}

void EventSender::SendLevelFinish(const Params& parameters) {
    if (!LevelStartSent()) return;
    Report("level_finish", parameters, true);
    CloseLevel();
}

void EventSender::SendLevelFinish(const Params& parameters, std::string_view markKey, std::string_view markValue) {
    if (!LevelStartSent()) return;
    AnalyticsClient::ReportEventWithMark("level_finish", parameters, markKey, markValue);
    AnalyticsClient::SendBufferedEvents();
    Platform::FaultPoint::Reach("carried-level-finish-before-close");
    CloseLevel();
}

void EventSender::CloseReportedLevel(std::int64_t levelCount) {
    if (!LevelStartSent()) return;
    // A run killed inside CloseLevel may have counted the level already.
    if (GlobalData::LevelCount() <= levelCount) GlobalData::IncreaseLevelCount();
    StagesCounts.clear();
    stage_count_all = 1;
    Platform::PlayerPrefs::SetInt(kLevelStartSent, 0);
}

void EventSender::CloseLevel() {
    GlobalData::IncreaseLevelCount();
    StagesCounts.clear();
    stage_count_all = 1;
    Platform::PlayerPrefs::SetInt(kLevelStartSent, 0);
}

EventSender::Params EventSender::GetFinishParametrs() { return FinishParams(Platform::Time::time() - level_start_time); }

EventSender::Params EventSender::LevelParams() {
    Params params;
    params.Set("level_name", Platform::SceneManager::ActiveSceneName()).Set("level_count", GlobalData::LevelCount());
    return params;
}

// Also keeps the unrounded length, as every finish and every save does.
EventSender::Params EventSender::FinishParams(double seconds) {
    TimeOnLocation::Time(static_cast<float>(seconds));
    Params params = LevelParams();
    params.Set("time", RoundHalfEven(seconds));
    return params;
}

void EventSender::SendSettingsClose() {
    Params params;
    params.Set("music", GameSystems::VolumeLisener::IsVolumeEnable());
    Report("settings", params, false);
}

void EventSender::SendRateUs(int result) {
    Platform::Log::Write("RateUs_sent");
    Params params;
    params.Set("show_reason", "iap_window").Set("rate_result", result + 1);
    Report("rate_us", params, false);
}

EventSender::Params EventSender::StageParams(std::string_view name, int count) {
    Params params = LevelParams();
    params.Set("stage_name", StageName(name))
        .Set("stage_count", count)
        .Set("stage_count_all", stage_count_all);
    return params;
}

void EventSender::SendStageStart(std::string_view name) {
    auto it = StagesCounts.find(name);
    if (it == StagesCounts.end()) it = StagesCounts.emplace(std::string(name), 1).first;
    Report("stage_start", StageParams(name, it->second), true);
    Platform::Log::Write("StageStart:" + std::string(name));
}

void EventSender::SendStageEnd(std::string_view name) {
    auto it = StagesCounts.find(name);
    if (it == StagesCounts.end()) {
        // No start of this stage in this level (it began before the level changed): there are
        // no counts to report it with, and inventing some would skew the funnel.
        Platform::Log::Write("StageEnd without a start in this level, not sent:" + std::string(name));
        return;
    }
    Report("stage_finish", StageParams(name, it->second), true);
    ++stage_count_all;
    ++it->second;
    Platform::Log::Write("StageEnd:" + std::string(name));
}

void EventSender::ResetForTests() {
    level_start_time = 0;
    StagesCounts.clear();
    stage_count_all = 1;
}

}  // namespace Analytics
