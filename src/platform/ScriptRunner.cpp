/*
 * Drives the engine from a text script. `LoadText` splits lines into words and checks each command
 * name and argument count against a table shared by all runners, so those mistakes show before
 * anything runs. `Advance` then runs lines until one has to wait, fails or ends the script, and is
 * meant to be called once a frame. Commands feed input or compare the game's state; a false result
 * with a message becomes a failure or, under `within`, another try on the next call. Events and
 * opened addresses are matched in order through cursors.
 */
#include "platform/ScriptRunner.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InputDevices.h"
#include "platform/ProjectSettings.h"
#include "platform/SceneManager.h"
#include "platform/StateDump.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {

// The whole word must be a finite number. "1.5x" fails because text is left over, "inf" and the
// overflowing "1e99" fail the finite test, and an empty word needs its own test because strtof
// then stops right at the terminator. `out` is written even on failure.
bool ParseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return end && *end == '\0' && !s.empty() && std::isfinite(out);
}

// A script waits at most this long on one line, so a wait's frames always fit a long.
constexpr float kMaxWaitSeconds = 1e6f;

// Negative times are refused as well. At 60 frames a second the upper limit comes to 60 million
// frames.
bool ParseSeconds(const std::string& s, float& out) {
    return ParseFloat(s, out) && out >= 0 && out <= kMaxWaitSeconds;
}

// A finger of the touch screen: 0 up to the last one it tells apart; none given is the first.
bool ParseFinger(const ScriptRunner::Line& line, std::size_t at, int& out, std::string& error) {
    out = 0;
    if (line.args.size() <= at) return true;
    const std::string& s = line.args[at];
    // from_chars skips no spaces and takes no plus sign, and the whole word must be used up, so
    // "+1" and "1x" are refused. "-1" does parse and is caught by the range test.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    if (ec == std::errc() && end == s.data() + s.size() && out >= 0 && out < InputDevices::MaxTouches) return true;
    error = "expected a finger, 0 to " + std::to_string(InputDevices::MaxTouches - 1);
    return false;
}

// Reads two arguments without testing that they exist; the caller's minimum argument count in the
// command table has to cover `first` + 1.
bool ParsePoint(const ScriptRunner::Line& line, std::size_t first, Vector2& out, std::string& error) {
    if (!ParseFloat(line.args[first], out.x) || !ParseFloat(line.args[first + 1], out.y)) {
        error = "expected pixel coordinates X Y";
        return false;
    }
    return true;
}

// The point of the last pointer event fed, from the mouse or a finger. The release commands name
// no point and reuse this one.
struct PointerScript {
    Vector2 last;  // script pixels
} g_pointer;

// The point is remembered in script pixels and converted for each event, so a release that reuses
// it is scaled by the screen size at that moment.
void FeedPointer(ScriptRunner& r, PointerEvent::Kind kind, Vector2 scriptPixels, PointerEvent::Device device, int finger) {
    g_pointer.last = scriptPixels;
    PointerEvent e;
    e.kind = kind;
    e.device = device;
    e.finger = finger;
    e.position = r.ToDrawable(scriptPixels);
    InputDevices::Feed(e);
}

// The point comes back in script pixels, as `ScreenPointOf` delivers it, so it can go to
// `FeedPointer` just like coordinates written in a script.
bool ObjectPoint(ScriptRunner& r, const std::string& name, Vector2& out, std::string& error) {
    GameObject* go = r.FindObject(name);
    if (!go) {
        error = "no object named '" + name + "'";
        return false;
    }
    if (!r.ScreenPointOf(*go, out)) {
        error = "object '" + name + "' has no point on the screen (no camera)";
        return false;
    }
    return true;
}

// Words split at spaces; '#' outside quotes starts a comment. Double quotes group, anywhere
// in a word ("Tap Button", level_name="Central Park"); inside them \" and \\ stand for
// themselves.
bool SplitWords(std::string_view text, std::vector<std::string>& words, std::string& error) {
    // The cast matters for bytes above 127, such as those of UTF-8 letters: passing a negative
    // char to isspace is undefined.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    std::size_t i = 0;
    for (;;) {
        while (i < text.size() && space(text[i])) ++i;
        if (i == text.size() || text[i] == '#') return true;
        std::string word;
        // A '#' also ends a word it touches: `wait 1#note` gives "wait" and "1". An argument that
        // contains '#' therefore has to be quoted.
        while (i < text.size() && !space(text[i]) && text[i] != '#') {
            if (text[i] != '"') {
                word += text[i++];
                continue;
            }
            bool closed = false;
            for (++i; i < text.size() && !closed;) {
                const char c = text[i++];
                // A backslash is special only before a quote or another backslash; before anything
                // else it stays in the word, so "a\b" keeps all three characters.
                if (c == '\\' && i < text.size() && (text[i] == '"' || text[i] == '\\'))
                    word += text[i++];
                else if (c == '"')
                    closed = true;
                else
                    word += c;
            }
            if (!closed) return error = "a double quote is not closed", false;
        }
        // A pair of quotes with nothing between them gives an empty word, which still counts as an
        // argument.
        words.push_back(std::move(word));
    }
}

// A value as a script would write it.
std::string Scripted(const std::string& text) {
    // Quotes whatever `SplitWords` would cut or drop, so a value from a failure message can be
    // pasted back into a script. `Central Park` becomes "Central Park", and an empty value becomes
    // a bare pair of quotes.
    if (!text.empty() && text.find_first_of(" \t\"\\#") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string DescribeParams(const AnalyticsParams& params) {
    if (params.empty()) return "no parameters";
    std::string out;
    for (const auto& [key, value] : params) out += (out.empty() ? "" : " ") + key + "=" + Scripted(ToText(value));
    return out;
}

// The first event named `name` at or after `from`, or events.size().
std::size_t NextEvent(const std::vector<AnalyticsEvent>& events, std::size_t from, const std::string& name) {
    while (from < events.size() && events[from].name != name) ++from;
    return from;
}

// The names of the events from `first` on, for a message.
std::string EventsSince(const std::vector<AnalyticsEvent>& events, std::size_t first) {
    // At most ten names are listed; with twelve events the message shows the first ten and then "
    // ...". The wording tells a search over everything from one that starts after a match.
    if (first >= events.size()) return first == 0 ? "nothing reported" : "nothing reported since";
    std::string out = first == 0 ? "reported:" : "reported since:";
    constexpr std::size_t kShown = 10;
    for (std::size_t i = first; i < events.size() && i < first + kShown; ++i) out += " " + events[i].name;
    if (events.size() - first > kShown) out += " ...";
    return out;
}

}  // namespace

// The address cursor starts past whatever was already opened, so `expect-url` sees only what comes
// after this runner exists. Events are likewise collected only from the subscription on.
ScriptRunner::ScriptRunner(Engine& engine) : _engine(engine), _urlCursor(Application::openedURLs().size()) {
    RegisterBuiltins();
    AnalyticsClient::Reported().Subscribe(this, &ScriptRunner::OnReported);
}

// The subscription holds a raw pointer to this runner, so it must be removed with the same pair
// before the object goes.
ScriptRunner::~ScriptRunner() { AnalyticsClient::Reported().Unsubscribe(this, &ScriptRunner::OnReported); }

void ScriptRunner::OnReported(void* self, const AnalyticsEvent& event) {
    // Events are appended and none is removed, so the index kept as the event cursor stays valid
    // as the list grows.
    static_cast<ScriptRunner*>(self)->_events.push_back(event);
}

std::unordered_map<std::string, ScriptRunner::Command>& ScriptRunner::Commands() {
    // Built on first use, so that `AddCommand` can be called from another file's static
    // initialisation, whatever the order.
    static std::unordered_map<std::string, Command> commands;
    return commands;
}

// Built-ins first, so a command added before the first runner exists neither hides them nor is
// lost to them.
void ScriptRunner::AddCommand(std::string name, Command command) {
    RegisterBuiltins();
    // An entry already under that name is replaced, a built-in one included.
    Commands()[std::move(name)] = std::move(command);
}

bool ScriptRunner::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot read the script";
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    if (!LoadText(ss.str(), error)) {
        // The message from `LoadText` starts with the line number, so the two join as `demo.txt:3:
        // unknown command 'tpa'`.
        error = file.string() + ":" + error;
        return false;
    }
    return true;
}

bool ScriptRunner::LoadText(std::string_view text, std::string& error) {
    _lines.clear();
    _next = 0;
    std::istringstream in{std::string(text)};
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines are counted too, so the number in a message is the one an editor
        // shows.
        ++number;
        std::vector<std::string> words;
        std::string why;
        if (!SplitWords(raw, words, why)) {
            error = std::to_string(number) + ": " + why;
            return false;
        }
        // A carriage return left by a Windows line end counts as a space outside quotes, so such a
        // line is still blank here.
        if (words.empty()) continue;
        Line line{number, std::move(words.front()), {std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end())}};
        auto it = Commands().find(line.command);
        if (it == Commands().end()) {
            error = std::to_string(number) + ": unknown command '" + line.command + "'";
            return false;
        }
        int n = static_cast<int>(line.args.size());
        // A negative `maxArgs` means no upper limit. Commands index their arguments up to
        // `minArgs` without testing, so this check has to come before any run. For `within` it
        // covers only the outer line; the command inside is checked by `RunLine`.
        if (n < it->second.minArgs || (it->second.maxArgs >= 0 && n > it->second.maxArgs)) {
            error = std::to_string(number) + ": wrong number of arguments for '" + line.command + "'";
            return false;
        }
        _lines.push_back(std::move(line));
    }
    return true;
}

ScriptRunner::Status ScriptRunner::Advance() {
    // A final status sticks: once the script has finished or failed, further calls return the same
    // answer and run nothing.
    if (_forced != Status::Running) return _forced;
    if (_waitFrames > 0) {
        --_waitFrames;
        return Status::Running;
    }
    while (_next < _lines.size()) {
        // The index moves on before the command runs, which is why a `within` that has to try
        // again steps it back. Lines that do not wait all run in the same call.
        const Line& line = _lines[_next++];
        std::string error;
        auto it = Commands().find(line.command);
        if (line.command == "within") {
            // An expectation that must come true within a time: tried once a frame until then.
            if (_withinLeft < 0) {
                float seconds = 0;
                ParseFloat(line.args[0], seconds);
                // The number of further tries, one per call. `within 2` gives 120, so the
                // expectation is tried now and on up to 120 later calls, 121 tries in all; `within
                // 0` is tried once.
                _withinLeft = static_cast<long>(std::ceil(seconds / Engine::FixedStep - 1e-6));
            }
            if (!it->second.run(*this, line, error)) {
                if (_withinLeft-- > 0) {
                    --_next;
                    return Status::Running;
                }
                // -1 means that no `within` is under way. It is restored on success and on
                // failure, so that the next `within` line works out its own time.
                _withinLeft = -1;
                _error = "line " + std::to_string(line.number) + ": within " + line.args[0] + " s: " + error;
                _forced = Status::Failed;
                return _forced;
            }
            _withinLeft = -1;
            continue;
        }
        if (!it->second.run(*this, line, error)) {
            _error = "line " + std::to_string(line.number) + ": " + line.command + ": " + error;
            _forced = Status::Failed;
            return _forced;
        }
        // A command can end the run itself, as `quit` does through `Finish`; the lines after it
        // must not run.
        if (_forced != Status::Running) return _forced;
        // With `_waitFrames` at 30, this call takes it to 29, the next 29 calls only count down,
        // and the following line runs on the 30th call after this one.
        if (_waitFrames > 0) {
            --_waitFrames;  // this frame is the first one waited
            return Status::Running;
        }
    }
    _forced = Status::Finished;
    return _forced;
}

// Scripts use the window size given in the engine options, while input wants the real drawable
// size. With 800 in the options and a drawable 1600 wide, x = 100 becomes 200. Without a size in
// the options the scale is 1.
Vector2 ScriptRunner::ToDrawable(Vector2 p) const {
    const auto& o = _engine.options();
    float sx = o.width > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(o.width) : 1.0f;
    float sy = o.height > 0 ? static_cast<float>(Screen::height()) / static_cast<float>(o.height) : 1.0f;
    return {p.x * sx, p.y * sy};
}

// The inverse of `ToDrawable`: in the same example 200 goes back to 100. Here the screen size is
// the divisor, so that is what is tested against zero.
Vector2 ScriptRunner::ToScript(Vector2 p) const {
    const auto& o = _engine.options();
    float sx = Screen::width() > 0 ? static_cast<float>(o.width) / static_cast<float>(Screen::width()) : 1.0f;
    float sy = Screen::height() > 0 ? static_cast<float>(o.height) / static_cast<float>(Screen::height()) : 1.0f;
    return {p.x * sx, p.y * sy};
}

// Repeats the name and count checks of `LoadText`, because the command inside a `within` line
// reaches the table only here. The message carries no line number; `Advance` adds it.
bool ScriptRunner::RunLine(const Line& line, std::string& error) {
    auto it = Commands().find(line.command);
    if (it == Commands().end()) return error = "unknown command '" + line.command + "'", false;
    const int n = static_cast<int>(line.args.size());
    if (n < it->second.minArgs || (it->second.maxArgs >= 0 && n > it->second.maxArgs))
        return error = line.command + ": wrong number of arguments", false;
    if (!it->second.run(*this, line, error)) {
        error = line.command + ": " + error;
        return false;
    }
    return true;
}

GameObject* ScriptRunner::FindObject(std::string_view name) const {
    World& world = const_cast<Engine&>(_engine).world();
    if (GameObject* go = world.Find(name)) return go;
    // The fallback also matches scene ids and does not ask whether the object is active, so
    // `expect-active NAME false` can find its target. With several matches the first in the
    // world's order wins.
    for (const auto& o : world.objects())
        if (!o->isBeingDestroyed() && (o->name() == name || o->sceneId() == name)) return o.get();
    return nullptr;
}

// A UI object is placed by the `uiCentre` hook, if one is set and it knows the object; anything
// else is projected through the main camera. Both routes end in script pixels. Depth is dropped
// and the bounds are not checked, so the point may lie outside the visible screen.
bool ScriptRunner::ScreenPointOf(const GameObject& object, Vector2& out) const {
    Vector2 drawable;
    if (uiCentre && uiCentre(object, drawable)) {
        out = ToScript(drawable);
        return true;
    }
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vector3 s = cam->WorldToScreenPoint(object.transform().position());
    out = ToScript({s.x, s.y});
    return true;
}

// Fills the table once only: a second pass would overwrite commands that `AddCommand` had put
// under a built-in name. Each entry holds the minimum and maximum argument count and the function,
// which may rely on that minimum.
void ScriptRunner::RegisterBuiltins() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto& c = Commands();
    using PK = PointerEvent::Kind;
    using PD = PointerEvent::Device;

    // Part of a frame is rounded up: 0.51 s is 30.6 frames and waits 31. `wait 0` asks for no
    // frames at all.
    c["wait"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                     float seconds;
                     if (!ParseSeconds(l.args[0], seconds)) return e = "expected seconds, 0 to 1000000", false;
                     // Whole frames of 1/60 s; a tiny epsilon so 0.5 is 30 frames, not 31.
                     r.WaitFrames(static_cast<long>(std::ceil(seconds / Engine::FixedStep - 1e-6)));
                     return true;
                 }};
    // Makes a single try; the repeating and the time limit are in `Advance`, which knows this
    // command by name.
    c["within"] = {2, -1, [](ScriptRunner& r, const Line& l, std::string& e) {
                       float seconds;
                       if (!ParseSeconds(l.args[0], seconds)) return e = "expected seconds, 0 to 1000000", false;
                       // The inner command may run on many frames, so only expectations are let
                       // in; a `tap` here would press again on each try. This also rules out one
                       // `within` inside another.
                       if (!l.args[1].starts_with("expect-")) return e = "only an expect- command can wait", false;
                       Line inner{l.number, l.args[1], {l.args.begin() + 2, l.args.end()}};
                       return r.RunLine(inner, e);
                   }};
    c["expect-position"] = {3, 4, [](ScriptRunner& r, const Line& l, std::string& e) {
                                GameObject* go = r.FindObject(l.args[0]);
                                if (!go) return e = "no object named '" + l.args[0] + "'", false;
                                float x, y, tolerance = 0.05f;
                                if (!ParseFloat(l.args[1], x) || !ParseFloat(l.args[2], y) ||
                                    (l.args.size() > 3 && !ParseFloat(l.args[3], tolerance)))
                                    return e = "expected world coordinates X Y and a tolerance", false;
                                const Vector3 p = go->transform().position();
                                // The tolerance holds for each axis separately, not for the
                                // distance, and z is ignored. With 0.05, an object at (1.04, 2.04)
                                // passes for (1, 2) although it is about 0.057 away.
                                if (std::fabs(p.x - x) <= tolerance && std::fabs(p.y - y) <= tolerance) return true;
                                std::ostringstream out;
                                out << std::fixed << std::setprecision(2) << "object '" << l.args[0] << "' is at ("
                                    << p.x << ", " << p.y << ")";
                                return e = out.str(), false;
                            }};
    // The same check with the tolerance spelt out, as travel scripts read it.
    c["expect-near"] = {4, 4, [](ScriptRunner& r, const Line& l, std::string& e) {
                            // Hands over its own line unchanged, so a failure is still reported
                            // under `expect-near`.
                            return Commands()["expect-position"].run(r, l, e);
                        }};
    c["expect-facing"] = {2, 2, [](ScriptRunner& r, const Line& l, std::string& e) {
                              GameObject* go = r.FindObject(l.args[0]);
                              if (!go) return e = "no object named '" + l.args[0] + "'", false;
                              if (l.args[1] != "left" && l.args[1] != "right") return e = "expected left or right", false;
                              // The x part of the right vector is the cosine of its angle to the
                              // world's x axis, so beyond 0.5 means less than 60 degrees from it.
                              // An object halfway through a turn faces neither way.
                              const float x = go->transform().right().x;
                              const char* facing = x > 0.5f ? "right" : (x < -0.5f ? "left" : "neither way");
                              if (l.args[1] == facing) return true;
                              return e = "object '" + l.args[0] + "' faces " + facing, false;
                          }};
    c["expect-camera-size"] = {1, 2, [](ScriptRunner&, const Line& l, std::string& e) {
                                   float size, tolerance = 0.02f;
                                   if (!ParseFloat(l.args[0], size) || (l.args.size() > 1 && !ParseFloat(l.args[1], tolerance)))
                                       return e = "expected an orthographic size and a tolerance", false;
                                   Camera* cam = Camera::main();
                                   if (!cam) return e = "no main camera", false;
                                   if (std::fabs(cam->orthographicSize - size) <= tolerance) return true;
                                   std::ostringstream out;
                                   out << std::fixed << std::setprecision(2) << "the camera's size is " << cam->orthographicSize;
                                   return e = out.str(), false;
                               }};
    // The button stays down until `release`. No frame runs here, so a script that wants a hold or
    // a drag puts `wait` lines in between.
    c["press"] = {2, 2, [](ScriptRunner& r, const Line& l, std::string& e) {
                      Vector2 p;
                      if (!ParsePoint(l, 0, p, e)) return false;
                      FeedPointer(r, PK::Down, p, PD::Mouse, 0);
                      return true;
                  }};
    c["move"] = {2, 2, [](ScriptRunner& r, const Line& l, std::string& e) {
                     Vector2 p;
                     if (!ParsePoint(l, 0, p, e)) return false;
                     FeedPointer(r, PK::Move, p, PD::Mouse, 0);
                     return true;
                 }};
    c["release"] = {0, 0, [](ScriptRunner& r, const Line&, std::string&) {
                        FeedPointer(r, PK::Up, g_pointer.last, PD::Mouse, 0);
                        return true;
                    }};
    c["tap"] = {2, 2, [](ScriptRunner& r, const Line& l, std::string& e) {
                    Vector2 p;
                    if (!ParsePoint(l, 0, p, e)) return false;
                    FeedPointer(r, PK::Down, p, PD::Mouse, 0);
                    // Runs a whole frame between down and up, so the game gets one frame with the
                    // button held instead of both events together.
                    r.engine().Frame(Engine::FixedStep);
                    FeedPointer(r, PK::Up, p, PD::Mouse, 0);
                    return true;
                }};
    // A finger instead of the mouse: touch-press X Y [FINGER], touch-move X Y [FINGER], touch-release [FINGER].
    c["touch-press"] = {2, 3, [](ScriptRunner& r, const Line& l, std::string& e) {
                            Vector2 p;
                            int finger;
                            if (!ParsePoint(l, 0, p, e) || !ParseFinger(l, 2, finger, e)) return false;
                            FeedPointer(r, PK::Down, p, PD::Touch, finger);
                            return true;
                        }};
    c["touch-move"] = {2, 3, [](ScriptRunner& r, const Line& l, std::string& e) {
                           Vector2 p;
                           int finger;
                           if (!ParsePoint(l, 0, p, e) || !ParseFinger(l, 2, finger, e)) return false;
                           FeedPointer(r, PK::Move, p, PD::Touch, finger);
                           return true;
                       }};
    c["touch-release"] = {0, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                              int finger;
                              if (!ParseFinger(l, 0, finger, e)) return false;
                              FeedPointer(r, PK::Up, g_pointer.last, PD::Touch, finger);
                              return true;
                          }};
    c["press-object"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                             Vector2 p;
                             if (!ObjectPoint(r, l.args[0], p, e)) return false;
                             FeedPointer(r, PK::Down, p, PD::Mouse, 0);
                             return true;
                         }};
    c["tap-object"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                           Vector2 p;
                           if (!ObjectPoint(r, l.args[0], p, e)) return false;
                           FeedPointer(r, PK::Down, p, PD::Mouse, 0);
                           r.engine().Frame(Engine::FixedStep);
                           FeedPointer(r, PK::Up, p, PD::Mouse, 0);
                           return true;
                       }};
    // Copies the entry as it stands, so this line must follow `tap-object`; replacing `tap-object`
    // later leaves `click` as it was.
    c["click"] = c["tap-object"];
    // The phone's back key, through SDL's queue as the system sends it; heard at once.
    c["back"] = {0, 0, [](ScriptRunner& r, const Line&, std::string& e) {
                     SDL_Event key{};
                     key.type = SDL_KEYDOWN;
                     key.key.state = SDL_PRESSED;
                     key.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
                     key.key.keysym.sym = SDLK_AC_BACK;
                     // SDL returns 1 when the event is queued, 0 when a filter drops it and a
                     // negative number on an error; both of the latter fail the line.
                     if (SDL_PushEvent(&key) != 1) return e = std::string("cannot queue the key: ") + SDL_GetError(), false;
                     key.type = SDL_KEYUP;
                     key.key.state = SDL_RELEASED;
                     SDL_PushEvent(&key);
                     r.engine().PumpEvents();
                     return true;
                 }};
    c["expect-scene"] = {1, 1, [](ScriptRunner&, const Line& l, std::string& e) {
                             const std::string& active = SceneManager::ActiveSceneName();
                             if (active == l.args[0]) return true;
                             e = "expected scene '" + l.args[0] + "', the active scene is '" + active + "'";
                             return false;
                         }};
    // Development only: straight to a scene of the list, past the game's own roads (no
    // cover, no level finish, no stored location).
    c["load-scene"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                           // Checked here because `LoadScene` only records a request: an unknown
                           // name would show up later in the log, not as a failure of this line.
                           if (ProjectSettings::SceneIndex(l.args[0]) < 0) return e = "no scene '" + l.args[0] + "' in the scene list", false;
                           SceneManager::LoadScene(l.args[0]);
                           r.WaitFrames(1);  // the next line sees the new scene
                           return true;
                       }};
    c["expect-active"] = {2, 2, [](ScriptRunner& r, const Line& l, std::string& e) {
                              // Other spellings are refused, so a typing mistake is not taken for
                              // false.
                              if (l.args[1] != "true" && l.args[1] != "false") return e = "expected true or false", false;
                              bool want = l.args[1] == "true";
                              GameObject* go = r.FindObject(l.args[0]);
                              if (!go) return e = "no object named '" + l.args[0] + "'", false;
                              if (go->activeInHierarchy() == want) return true;
                              e = "'" + l.args[0] + "' is " + (want ? "inactive" : "active");
                              return false;
                          }};
    // expect-url ADDRESS: the next address opened after the one this command last matched.
    c["expect-url"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                           const auto& opened = Application::openedURLs();
                           // Only the address right at the cursor is compared, and none is
                           // skipped. If A and then B were opened, expecting B fails until A has
                           // been matched.
                           if (r._urlCursor < opened.size() && opened[r._urlCursor] == l.args[0]) {
                               ++r._urlCursor;
                               return true;
                           }
                           e = "the last address opened is '" + Application::lastOpenedURL() + "'";
                           if (r._urlCursor >= opened.size() && !opened.empty()) e += " (nothing opened since)";
                           return false;
                       }};
    c["expect-no-url"] = {0, 0, [](ScriptRunner& r, const Line&, std::string& e) {
                              const auto& opened = Application::openedURLs();
                              // Leaves the cursor alone, so an address opened but not yet matched
                              // by `expect-url` makes this fail.
                              if (r._urlCursor >= opened.size()) return true;
                              e = "'" + opened[r._urlCursor] + "' was opened";
                              return false;
                          }};
    // set-clock 2026-12-26T10:00:00+01:00: the wall clock game code reads, from now on.
    c["set-clock"] = {1, 1, [](ScriptRunner&, const Line& l, std::string& e) {
                          LocalDateTime now;
                          if (!LocalDateTime::ParseIso8601(l.args[0], now))
                              return e = "expected an ISO 8601 date-time with its offset, e.g. 2026-12-26T10:00:00+01:00", false;
                          Clock::Set(now);
                          return true;
                      }};
    // expect-event NAME [key=value ...]: the next NAME after the last event matched has these values.
    c["expect-event"] = {1, -1, [](ScriptRunner& r, const Line& l, std::string& e) {
                             const std::string& name = l.args[0];
                             std::vector<std::pair<std::string, std::string>> wanted;
                             for (std::size_t i = 1; i < l.args.size(); ++i) {
                                 // Split at the first '=', so a value may contain more of them:
                                 // `a=b=c` is key `a` with value `b=c`. `a=` asks for an empty
                                 // value, while `=b` has no key and is refused.
                                 const auto eq = l.args[i].find('=');
                                 if (eq == std::string::npos || eq == 0)
                                     return e = "expected key=value, got '" + l.args[i] + "'", false;
                                 wanted.emplace_back(l.args[i].substr(0, eq), l.args[i].substr(eq + 1));
                             }
                             const auto& events = r.reportedEvents();
                             // Events with other names are passed over, but only the next one with
                             // this name is compared. If `step` came with n=1 and then n=2, asking
                             // for n=2 first fails. Parameters the script does not list are
                             // ignored.
                             if (const std::size_t i = NextEvent(events, r.eventCursor(), name); i < events.size()) {
                                 for (const auto& [key, value] : wanted) {
                                     const AnalyticsValue* had = events[i].params.Find(key);
                                     // Values are compared as text, so a script has to write a
                                     // number just as `ToText` prints it.
                                     if (had && ToText(*had) == value) continue;
                                     e = "the next '" + name + "' event " +
                                         (had ? "has " + key + "=" + Scripted(ToText(*had)) + ", not " + Scripted(value)
                                              : "has no '" + key + "'") +
                                         " (it had " + DescribeParams(events[i].params) + ")";
                                     return false;
                                 }
                                 // Moves past the match and so past the events skipped on the way:
                                 // after A, B and C, matching B leaves only C to be found. A
                                 // failed match leaves the cursor where it was, which lets
                                 // `within` try again.
                                 r.SetEventCursor(i + 1);
                                 return true;
                             }
                             e = "no '" + name + "' event" + (r.eventCursor() > 0 ? " after the last one matched" : "") +
                                 " (" + EventsSince(events, r.eventCursor()) + ")";
                             return false;
                         }};
    c["expect-no-event"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                                const auto& events = r.reportedEvents();
                                // Looks only at what has been reported so far after the cursor,
                                // which it does not move; a script that wants to cover a stretch
                                // of time waits first.
                                const std::size_t i = NextEvent(events, r.eventCursor(), l.args[0]);
                                if (i == events.size()) return true;
                                e = "'" + l.args[0] + "' was reported (" + DescribeParams(events[i].params) + ")";
                                return false;
                            }};
    c["screenshot"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                           return r.engine().render().Screenshot(l.args[0], e);
                       }};
    c["dump"] = {1, 1, [](ScriptRunner& r, const Line& l, std::string& e) {
                     return WriteStateDump(r.engine(), l.args[0], e);
                 }};
    c["quit"] = {0, 0, [](ScriptRunner& r, const Line&, std::string&) {
                     r.engine().Quit();
                     // Ends the script as finished, so that `Advance` stops after this line and
                     // does not go on to the next.
                     r.Finish(Status::Finished);
                     return true;
                 }};
    // Ends the process at once, with no shutdown at all, as a crash would.
    c["kill"] = {0, 0, [](ScriptRunner&, const Line&, std::string&) {
                     ::kill(::getpid(), SIGKILL);
                     // SIGKILL cannot be caught, so no destructors or exit handlers run; this line
                     // only gives the function its result.
                     return true;
                 }};
}

}  // namespace Platform
