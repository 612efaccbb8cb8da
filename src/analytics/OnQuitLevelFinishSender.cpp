/*
 * Keeps the open level's finish parameters in PlayerPrefs as JSON text, so a run that ends without
 * reporting them leaves them for the next. Awake makes the first copy the instance and settles the
 * stored text through EventSender; StartAutoSave later starts the routine that keeps rewriting it.
 * The exact text doubles as the mark that tells a reported finish from a pending one.
 */
#include "analytics/OnQuitLevelFinishSender.h"

#include <nlohmann/json.hpp>

#include "analytics/EventSender.h"
#include "platform/FaultPoint.h"
#include "platform/GameObject.h"
#include "platform/JsonFile.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/World.h"

namespace Analytics {

std::string OnQuitLevelFinishSender::ToText(const Params& parameters) {
    std::string out = "{";
    for (const auto& [key, value] : parameters) {
        // Anything longer than the opening brace means a member is already written, so a comma
        // comes first.
        if (out.size() > 1) out += ',';
        Platform::AppendJsonString(out, key);
        out += ':';
        if (const auto* text = std::get_if<std::string>(&value))
            Platform::AppendJsonString(out, *text);
        else if (const auto* b = std::get_if<bool>(&value))
            out += *b ? "true" : "false";
        else
            out += Platform::ToText(value);
    }
    return out + "}";
}

bool OnQuitLevelFinishSender::Parse(std::string_view text, Params& out) {
    nlohmann::ordered_json j;
    // Malformed text, the empty string included, makes the parser throw; callers see only false.
    try {
        j = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::json::exception&) {
        return false;
    }
    if (!j.is_object()) return false;
    Params params;
    for (const auto& [key, v] : j.items()) {
        // One value of another kind, such as 1.5 or null, fails the whole text. So does
        // 9223372036854775808, one above the signed 64-bit maximum.
        if (v.is_string())
            params.Set(key, v.get<std::string>());
        else if (v.is_number_integer() && !(v.is_number_unsigned() && v.get<std::uint64_t>() > INT64_MAX))
            params.Set(key, Platform::AnalyticsValue(v.get<std::int64_t>()));
        else
            return false;
    }
    // Assigned only here, so a failed parse leaves the caller's parameters untouched.
    out = std::move(params);
    return true;
}

std::optional<OnQuitLevelFinishSender::Params> OnQuitLevelFinishSender::last_level_finish_parametrs() {
    if (!Platform::PlayerPrefs::HasKey(Key)) return std::nullopt;
    Params params;
    if (!Parse(Platform::PlayerPrefs::GetString(Key), params)) {
        Platform::Log::Write(std::string("prefs.db: ") + std::string(Key) +
                             " is not a JSON object of texts and integers; no level finish is carried over");
        return std::nullopt;
    }
    return params;
}

void OnQuitLevelFinishSender::last_level_finish_parametrs(const Params& parameters) {
    Platform::PlayerPrefs::SetString(Key, ToText(parameters));
}

OnQuitLevelFinishSender* OnQuitLevelFinishSender::Instance() { return s_instance.get(); }

void OnQuitLevelFinishSender::Awake() {
    gameObject().world().DontDestroyOnLoad(&gameObject());
    if (Instance()) return;  // a second copy saves nothing and sends nothing
    s_instance = this;
    // Here rather than before the first frame: made before any scene wakes, so the carried
    // finish is reported before a scene's first "level_start" opens a new level.
    SendCarriedOver();
}

void OnQuitLevelFinishSender::Start() { gameObject().world().DontDestroyOnLoad(&gameObject()); }

// Left set, the flag would make every later StartAutoSave return early.
void OnQuitLevelFinishSender::OnDisable() { _autoSaving = false; }  // its routines have stopped

void OnQuitLevelFinishSender::OnDestroy() {
    // A second copy being destroyed must not clear the first one's registration.
    if (Instance() == this) s_instance = nullptr;
}

// A run killed between queueing the finish and closing the level must not report it again:
// the queue keeps, in the same write as the event, the stored text it sent.
void OnQuitLevelFinishSender::SendCarriedOver() {
    if (!Platform::PlayerPrefs::HasKey(Key)) return;
    const std::string text = Platform::PlayerPrefs::GetString(Key);
    if (std::optional<Params> params = last_level_finish_parametrs()) {
        // A mark from an earlier finish differs in its text, for example in level_count, and so
        // does not hold back this one.
        if (EventSender::LevelStartSent() && Platform::AnalyticsClient::Mark(SentMark) == text) {
            Platform::Log::Write("Level finish already reported; closing the level");
            // With level_count 3 the stored count moves on only if it is still 3 or less. Left at
            // 0, it never moves, as LevelCount() is at least 1.
            std::int64_t count = 0;
            if (const auto* v = params->Find("level_count"))
                if (const auto* n = std::get_if<std::int64_t>(v)) count = *n;
            EventSender::CloseReportedLevel(count);
        } else {
            // Does nothing when no level was open.
            EventSender::SendLevelFinish(*params, SentMark, text);
        }
    }
    Platform::Log::Write("Level finish sent");
}

void OnQuitLevelFinishSender::StartAutoSave() {
    OnQuitLevelFinishSender* sender = Instance();
    if (!sender) {
        Platform::Log::Write("OnQuitLevelFinishSender: none in the loaded scenes; no autosave");
        return;
    }
    if (sender->_autoSaving) return;
    sender->_autoSaving = true;
    sender->StartCoroutine(sender->AutoSave());
}

void OnQuitLevelFinishSender::Save() {
    // Scene 0 is not saved, so its name never replaces the stored level's.
    if (Platform::SceneManager::ActiveSceneIndex() == 0) return;
    Platform::FaultPoint::Reach("level-finish-save");
    last_level_finish_parametrs(EventSender::GetFinishParametrs());
}

Platform::Routine OnQuitLevelFinishSender::AutoSave() {
    for (;;) {
        // The wait comes first, so the text stored at level start stands for up to three seconds.
        co_await Platform::WaitForSecondsRealtime{3};
        Save();
    }
}

}  // namespace Analytics
