#pragma once

#include <string>
#include <string_view>

namespace Platform {

// What the game asks of the device: open an address in the browser or mail app, and track
// one touch or many.
class Application {
public:
    // Opens the address with the system (never in a headless run, where it is only noted).
    // False when the system refused it.
    static bool OpenURL(std::string_view url);
    // The last address asked for: scripted checks and tests read it.
    static const std::string& lastOpenedURL() { return s_lastURL; }
    static void SetOpenURLEnabled(bool enabled) { s_openEnabled = enabled; }

    // Off: fingers after the first are ignored, so a second finger neither presses nor moves.
    static void SetMultiTouchEnabled(bool enabled) { s_multiTouch = enabled; }
    static bool multiTouchEnabled() { return s_multiTouch; }

private:
    static inline std::string s_lastURL;
    static inline bool s_openEnabled = true;
    static inline bool s_multiTouch = true;
};

}  // namespace Platform
