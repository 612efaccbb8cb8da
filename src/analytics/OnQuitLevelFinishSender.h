#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/analytics/AnalyticsClient.h"

namespace Analytics {

// Saves the current level's finish parameters every three real seconds, and at the next start
// reports them as the "level_finish" a killed run could not send. One per run: it lives with
// the game's services, made before the first scene and kept across every load.
class OnQuitLevelFinishSender final : public Platform::Component {
public:
    using Params = Platform::AnalyticsParams;
    static constexpr std::string_view Key = "last_level_finish_parametrs";
    // Set in the analytics queue together with a carried-over finish: the stored text it sent.
    static constexpr std::string_view SentMark = "carried_level_finish";

    static void Describe(auto&) {}

    // Starts the autosave on the live sender; a running autosave is not started twice.
    static void StartAutoSave();
    static OnQuitLevelFinishSender* Instance();

    // The stored parameters; empty when there are none or they are unreadable (logged).
    static std::optional<Params> last_level_finish_parametrs();
    static void last_level_finish_parametrs(const Params& parameters);

    // {"level_name":"Park","level_count":3,"time":9}: no spaces, members in order, integers.
    static std::string ToText(const Params& parameters);
    // Strings stay text, integers become 64-bit; false for anything but a flat JSON object of those.
    static bool Parse(std::string_view text, Params& out);

    bool autoSaving() const { return _autoSaving; }

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Platform::Routine AutoSave();
    static void Save();
    static void SendCarriedOver();

    static inline Platform::Ref<OnQuitLevelFinishSender> s_instance;
    bool _autoSaving = false;
};

}  // namespace Analytics
