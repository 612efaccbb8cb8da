#pragma once

namespace Analytics {

// Counters kept on the device: the number of the current level and the consent flag.
class GlobalData {
public:
    GlobalData() = delete;

    // "LevelCount", 1 when absent (or damaged: below 1).
    static int LevelCount();
    static void IncreaseLevelCount();
    static bool IsGDPRAccepted();
    static void AcceptGDPR();
};

// The unrounded length of the current level in seconds, rewritten at each finish or save.
class TimeOnLocation {
public:
    TimeOnLocation() = delete;
    static void Time(float seconds);
};

}  // namespace Analytics
