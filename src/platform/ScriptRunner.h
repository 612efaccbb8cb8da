#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Math.h"
#include "platform/analytics/AnalyticsClient.h"

namespace Platform {

class Engine;
class GameObject;

// Scripted play: one command a line, '#' comments. Each frame the runner carries out
// commands until one asks for frames to pass (wait, tap). Input commands feed the same
// device queue as SDL's events. Coordinates are pixels of the --size window, origin top
// left.
class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed, Killed };

    struct Line {
        int number;
        std::string command;
        std::vector<std::string> args;
    };
    // A command returns false with `error` set to stop the run.
    using Handler = std::function<bool(ScriptRunner&, const Line&, std::string& error)>;
    struct Command {
        int minArgs;
        int maxArgs;  // -1: any number
        Handler run;
    };

    explicit ScriptRunner(Engine& engine);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    bool Load(const std::filesystem::path& file, std::string& error);
    bool LoadText(std::string_view text, std::string& error);

    // Called at the start of every frame, before input.
    Status Advance();
    const std::string& error() const { return _error; }

    // The command table; later systems add their own commands.
    static void AddCommand(std::string name, Command command);

    // For command handlers.
    Engine& engine() { return _engine; }
    void WaitFrames(long frames) { _waitFrames = frames; }
    // Script pixels (the --size window) to drawable pixels.
    Vector2 ToDrawable(Vector2 scriptPixels) const;
    Vector2 ToScript(Vector2 drawablePixels) const;
    // Screen point (script pixels) of a scene object: its UI rectangle's centre when a UI
    // hook knows it, else its world position through the main camera.
    bool ScreenPointOf(const GameObject& object, Vector2& out) const;
    GameObject* FindObject(std::string_view name) const;
    void Finish(Status status) { _forced = status; }
    // Runs another command's line as if it stood in the script (for commands that wrap one).
    bool RunLine(const Line& line, std::string& error);

    // Analytics events reported while this runner exists, in order, and where expect-event
    // looks first (just past the event it last matched).
    const std::vector<AnalyticsEvent>& reportedEvents() const { return _events; }
    std::size_t eventCursor() const { return _eventCursor; }
    void SetEventCursor(std::size_t next) { _eventCursor = next; }

    // Set by the UI layer: the centre of an object's rectangle in drawable pixels.
    static inline std::function<bool(const GameObject&, Vector2&)> uiCentre;

private:
    static std::unordered_map<std::string, Command>& Commands();
    static void RegisterBuiltins();
    static void OnReported(void* self, const AnalyticsEvent& event);

    Engine& _engine;
    std::vector<Line> _lines;
    std::size_t _next = 0;
    long _waitFrames = 0;
    // A `within` line being retried: the frames it has left.
    long _withinLeft = -1;
    std::string _error;
    Status _forced = Status::Running;
    std::vector<AnalyticsEvent> _events;
    std::size_t _eventCursor = 0;
    // Where expect-url looks next in Application::openedURLs().
    std::size_t _urlCursor = 0;
};

}  // namespace Platform
