#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsClient.h"

namespace Analytics {

// To the nearest integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4.
int RoundHalfEven(double value);

// The game's analytics events: levels (one visit of a scene), stages (one interaction),
// the settings and rate-us reports. State lives for the run; "LevelStartSent" is persisted.
class EventSender {
public:
    using Params = Platform::AnalyticsParams;

    // Runs SendLevelStart; every activation of a scene's click handler calls it.
    static inline std::function<void()> LevelStart;

    static bool LevelStartSent();

    static void SendLevelFinish();
    static void SendLevelFinish(const Params& parameters);
    // The same, with a mark set in the analytics queue in the same write as the event.
    static void SendLevelFinish(const Params& parameters, std::string_view markKey, std::string_view markValue);
    // Closes the open level whose finish (of level number `levelCount`) is already queued.
    static void CloseReportedLevel(std::int64_t levelCount);
    static Params GetFinishParametrs();
    static void SendSettingsClose();
    static void SendRateUs(int result);
    static void SendStageStart(std::string_view name);
    static void SendStageEnd(std::string_view name);

    // Sets LevelStart (done once by the game's type registration).
    static void Install();
    // Back to the state of a fresh run (tests: a "restart" on the same data dir).
    static void ResetForTests();

private:
    static void SendLevelStart();
    static void CloseLevel();
    // "level_name" and "level_count", which every level and stage event starts with.
    static Params LevelParams();
    static Params FinishParams(double seconds);
    static Params StageParams(std::string_view name, int count);

    static inline double level_start_time = 0;
    static inline std::map<std::string, int, std::less<>> StagesCounts;
    static inline int stage_count_all = 1;
};

}  // namespace Analytics
