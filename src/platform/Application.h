#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// What the game asks of the device: open an address in the browser or mail app, track one
// touch or many, and hear the back button.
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

    // The back button (a phone's back key, Escape on a desktop) never leaves the game. It goes
    // to the newest handler pushed, the topmost modal screen, alone; with none it does nothing.
    using BackHandler = void (*)(void* context);
    // A handle for RemoveBackHandler, never 0.
    static unsigned PushBackHandler(void* context, BackHandler handler);
    static void RemoveBackHandler(unsigned handle);
    // True when a handler heard it.
    static bool PressBack();

private:
    struct BackEntry {
        unsigned handle;
        void* context;
        BackHandler handler;
    };
    static inline std::vector<BackEntry> s_back;
    static inline unsigned s_nextBack = 0;
    static inline std::string s_lastURL;
    static inline bool s_openEnabled = true;
    static inline bool s_multiTouch = true;
};

}  // namespace Platform
