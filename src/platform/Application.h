#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// What the game asks of the device: open an address in the browser or mail app, track one
// touch or many, and hear the back button.
class Application {
public:
    // Opens an http, https or mailto address with the system; anything else (file:,
    // javascript:, a leading '-', spaces, control or non-ASCII bytes, over MaxURLLength) is
    // refused with one log line that does not quote it. A headless run opens nothing and only
    // notes the address. False when it was refused or the system could not start its opener.
    static bool OpenURL(std::string_view url);
    static constexpr std::size_t MaxURLLength = 2048;
    // Why an address is refused, or null when it may be opened.
    static const char* RefusalOf(std::string_view url);

    // The addresses accepted so far in this process, oldest first: scripted checks and tests
    // read them.
    static const std::vector<std::string>& openedURLs() { return s_opened; }
    static const std::string& lastOpenedURL();
    static void SetOpenURLEnabled(bool enabled) { s_openEnabled = enabled; }
    // The program started with the address as its one argument (default "xdg-open", looked
    // up in PATH) on desktops without SDL's own opener. Tests point it at a recorder.
    static void SetOpener(std::string program) { s_opener = std::move(program); }
    // Tests: blocks until every opener started so far has exited and been reaped, and answers
    // the process id of the last one (0 when none was started).
    static int WaitForOpeners();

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
    static bool StartOpener(const std::string& url);

    struct BackEntry {
        unsigned handle;
        void* context;
        BackHandler handler;
    };
    static inline std::vector<BackEntry> s_back;
    static inline unsigned s_nextBack = 0;
    static inline std::vector<std::string> s_opened;
    static inline std::string s_opener = "xdg-open";
    static inline bool s_openEnabled = true;
    static inline bool s_multiTouch = true;
};

}  // namespace Platform
