/*
 * Drives the settings panel, the parental gate and the rate-us screen with simulated mouse
 * presses, and checks what they open, store, report and show. The fixture copies the shipped
 * prefabs and art into a temporary project, fixes the clock and loads one scene in which the links
 * and the star button share a single gate. Load begins a new run but keeps the stored preferences,
 * so the rate-us tests clear their keys themselves. Opened addresses are read from one static
 * list; tests note its length first and compare just what was added.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../analytics/AnalyticsRun.h"
#include "input/InputFolder.h"
#include "platform/Application.h"
#include "platform/AssetDatabase.h"
#include "platform/Clock.h"
#include "platform/GameObject.h"
#include "platform/InputDevices.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/ScriptRunner.h"
#include "platform/World.h"
#include "platform/audio/AudioMixer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/Kapcha.h"

namespace {

using Kind = Platform::PointerEvent::Kind;
using Platform::Application;
using Platform::PlayerPrefs;
using UI::Kapcha::KapchaScreen;

// The four addresses differ, so comparing the opened list also tells which setting was used.
constexpr const char* Site = "https://pipit.example/";
constexpr const char* Privacy = "https://pipit.example/privacy";
constexpr const char* Store = "https://store.example.com/pipit";
constexpr const char* Mail = "mailto:support@pipit.example";

// The game's own menu prefabs on a canvas, placed as the City places them (plus one link that
// needs no gate), in a run with the sound switch and the publisher's settings. Clicks are
// real pointer presses on the objects' rectangles.
class MenuScreens : public AnalyticsRun {
protected:
    void SetUp() override {
        // The base fixture goes first, so the settings and the scene written below are the ones
        // that Load finds.
        AnalyticsRun::SetUp();
        // The path comes from a macro. Since the prefabs are the shipped ones, renaming a child or
        // a sprite there makes the lookups in these tests fail.
        const std::filesystem::path shipped = PIPIT_SOURCE_CONTENT;
        for (const char* file : {"prefabs/ui/SettingsButton.json", "prefabs/ui/SettingsPanel.json", "prefabs/ui/ParentalGate.json",
                                 "prefabs/ui/RateUs.json", "art/city/ui/panel.svg", "art/city/ui/button_close.svg",
                                 "art/city/ui/button_settings.svg"})
            content.Write(file, TestSupport::ReadFile(shipped / file));
        // Lists one level and keeps just the file name, so art moved into a subfolder would not be
        // carried along.
        for (const auto& art : std::filesystem::directory_iterator(shipped / "art/menus"))
            content.Write("art/menus/" + art.path().filename().string(), TestSupport::ReadFile(art.path()));
        content.Write("settings.json", std::string(R"({"store": {"pageUrl": ")") + Store + R"(", "supportMailUrl": ")" + Mail +
                                           R"("}, "webLinks": {"studioSite": ")" + Site + R"(", "privacyPolicy": ")" + Privacy +
                                           R"(", "moreGames": "https://pipit.example/games"},
                                            "parentalGate": {"minYear": 1930, "maxYear": 2008}})");
        // The overrides join separate prefabs by scene id: the star button and both links name
        // "parentalGate", the settings button names "settingsPanel". The Click and Find calls
        // below use the same ids.
        content.Write("scenes/Other.json", R"({"objects": [{"id": "menu", "components": [
            {"type": "Canvas", "fields": {"referenceResolution": [1920, 1080], "matchWidthOrHeight": 0.5}}], "children": [
            {"prefab": "ui/RateUs", "id": "rateUs", "overrides": {"": {"components": {"UI.Popup.StarRate.StarButtonLisener": {"_kapchaScreen": "parentalGate"}}}}},
            {"prefab": "ui/SettingsButton", "id": "settingsButton", "overrides": {"": {"components": {"UI.OpenButton": {"_panel": "settingsPanel"}}}}},
            {"prefab": "ui/SettingsPanel", "id": "settingsPanel", "overrides": {
                "linkSite": {"components": {"UI.VolumeSettingS.WebLink": {"_kapchaScreen": "parentalGate"}}},
                "linkPrivacy": {"components": {"UI.VolumeSettingS.WebLink": {"_kapchaScreen": "parentalGate", "needKapcha": false}}}}},
            {"prefab": "ui/ParentalGate", "id": "parentalGate"}]}]})");
        // Keeps a test from launching a browser or a mail program; the tests read the requested
        // addresses from openedURLs instead.
        Application::SetOpenURLEnabled(false);
        // Set before Load, because the rate-us screen compares the stored date with the clock when
        // the scene comes up.
        SetClock("2026-12-26T10:00:00+01:00");
        Load();
    }
    void TearDown() override {
        AnalyticsRun::TearDown();
        // Clock, input devices and the gameplay input latch are static, so a value left here would
        // reach the next test.
        Platform::Clock::Reset();
        Platform::InputDevices::Reset();
        Input::InputFolder::ResetForTests();
    }

    // A fresh run in the menu scene at the clock's time (the preference store stays).
    void Load() {
        Restart("Other");
        // Gameplay input is static state, not part of the scene, so each run opens it explicitly
        // before the first frames are played.
        Input::InputFolder::EnableInfinity();
        Play(0.125);
    }
    static void SetClock(const char* iso) {
        Platform::LocalDateTime t;
        // A text that does not parse fails the test and returns before the clock is touched, so
        // the earlier time stays.
        ASSERT_TRUE(Platform::LocalDateTime::ParseIso8601(iso, t)) << iso;
        Platform::Clock::Set(t);
    }
    // Objects inside a prefab are addressed by a path that starts with the id of the placed
    // prefab, such as "parentalGate/key1".
    Platform::GameObject* Find(const std::string& id) const { return engine->world().FindBySceneId(id); }
    // False for a missing object as well as a hidden one.
    bool Shown(const std::string& id) const { return Find(id) && Find(id)->activeInHierarchy(); }
    KapchaScreen* Gate() const { return Find("parentalGate")->GetComponent<KapchaScreen>(); }

    // Each event is followed by a frame of its own, so a press and its release are handled in
    // separate frames, in order.
    void Send(Kind kind, Platform::Vector2 at) {
        Platform::PointerEvent e;
        e.kind = kind;
        e.position = at;
        e.device = Platform::PointerEvent::Device::Mouse;
        Platform::InputDevices::Feed(e);
        engine->Frame(Platform::Engine::FixedStep);
    }
    // A hidden or missing object fails the test by name; no press is sent to whatever lies at that
    // spot. As with a real pointer, the press goes to a screen position and not to the object
    // directly.
    void Click(const std::string& id) {
        Platform::GameObject* object = Find(id);
        ASSERT_NE(object, nullptr) << id;
        ASSERT_TRUE(object->activeInHierarchy()) << id << " is not shown";
        Platform::Vector2 at;
        ASSERT_TRUE(Platform::ScriptRunner::uiCentre(*object, at)) << id;
        Send(Kind::Down, at);
        Send(Kind::Up, at);
    }
    // The fourth digit completes an entry and closes the gate, so a longer text fails in Click at
    // the fifth key, which is no longer shown.
    void Type(const std::string& digits) {
        for (char d : digits) Click(std::string("parentalGate/key") + d);
    }
    // Opens the gate as a caller does, noting which action ran.
    void OpenGate(std::string& ran) {
        // The actions are set before the gate becomes active. They append to `ran`, so a second or
        // a wrong action shows up, as in "incorrectclosed". `ran` is captured by reference and
        // must outlive the gate's hold on the actions.
        Gate()->SetFillActions([&ran] { ran += "correct"; }, [&ran] { ran += "incorrect"; }, [&ran] { ran += "closed"; });
        Find("parentalGate")->SetActive(true);
    }
    // A slot without a sprite gives an empty text, so a comparison fails where a null pointer
    // would crash.
    std::string SlotSprite(int i) const {
        const Platform::Sprite* s = Find("parentalGate/slot" + std::to_string(i))->GetComponent<Platform::Image>()->sprite;
        return s ? s->path() : "";
    }
    std::vector<std::string> SlotSprites() const {
        std::vector<std::string> out;
        for (int i = 0; i < 4; ++i) out.push_back(SlotSprite(i));
        return out;
    }
    std::string SpriteOf(const std::string& id) const {
        const Platform::Sprite* s = Find(id)->GetComponent<Platform::Image>()->sprite;
        return s ? s->path() : "";
    }
    // `from` must be a length read earlier from the same list. The result is a copy, untouched by
    // later openings.
    std::vector<std::string> OpenedSince(std::size_t from) const {
        const auto& all = Application::openedURLs();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    // Has as many entries as SlotSprites returns, one for each digit of a year.
    const std::vector<std::string> empty = std::vector<std::string>(4, "art/menus/slot_empty.svg");
};

TEST_F(MenuScreens, TheGateAcceptsOnlyYearsStrictlyBetweenItsBounds) {
    ASSERT_EQ(Gate()->minValue(), 1930);
    ASSERT_EQ(Gate()->maxValue(), 2008);
    const struct {
        const char* year;
        const char* ran;
    } cases[] = {{"1930", "incorrect"}, {"1931", "correct"}, {"2007", "correct"}, {"2008", "incorrect"},
                 {"0000", "incorrect"}, {"9999", "incorrect"}};
    // One gate serves all rows, so each row also proves that the row before left no digits behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        std::string ran;
        OpenGate(ran);
        Type(c.year);
        EXPECT_EQ(ran, c.ran);
        EXPECT_FALSE(Shown("parentalGate")) << "any complete entry closes the gate";
    }
}

TEST_F(MenuScreens, ClearTakesBackTheLastDigitAndNeverGoesBelowNone) {
    std::string ran;
    OpenGate(ran);
    // With nothing entered, the clear key must leave the count at 0 and the gate open.
    Click("parentalGate/gateClear");
    EXPECT_EQ(Gate()->enteredCount(), 0);
    EXPECT_EQ(SlotSprites(), empty);
    EXPECT_TRUE(Shown("parentalGate"));

    Type("17");
    EXPECT_EQ(SlotSprite(1), "art/menus/slot_filled.svg");
    // Slots count from 0, so slot 1 holds the second digit, the 7. Clearing has to lower the count
    // as well as change the picture, or the digits typed next would land one place too far.
    Click("parentalGate/gateClear");
    EXPECT_EQ(Gate()->enteredCount(), 1);
    EXPECT_EQ(SlotSprite(1), "art/menus/slot_empty.svg");
    Type("985");  // 1985, not 1798 or 1798 and a stray digit
    EXPECT_EQ(ran, "correct");
}

TEST_F(MenuScreens, ASecondOpeningStartsEmptyAndForgetsTheFirstCallersActions) {
    std::string ran;
    OpenGate(ran);
    // Together with the next key this makes 1200, below the lower bound.
    Type("120");
    Click("parentalGate/key0");
    EXPECT_EQ(ran, "incorrect");

    Find("parentalGate")->SetActive(true);  // no SetFillActions this time
    Play(0.0625);
    EXPECT_EQ(Gate()->enteredCount(), 0);
    EXPECT_EQ(SlotSprites(), empty);
    // A right year with no actions set: the gate closes and `ran` keeps its old text, because the
    // actions of the first opening were dropped after use.
    Type("1985");
    EXPECT_EQ(ran, "incorrect") << "a right year ran an action of the earlier opening";

    OpenGate(ran);
    // Leaves a half-finished entry behind. If the 19 survived the closing, the next entry would be
    // complete at 1919 after two keys, and the third click would find the gate hidden.
    Type("19");
    Click("parentalGate/gateClose");
    EXPECT_EQ(ran, "incorrectclosed");
    EXPECT_FALSE(Shown("parentalGate"));
    Find("parentalGate")->SetActive(true);
    Type("1985");
    EXPECT_EQ(ran, "incorrectclosed") << "closing dropped the actions";
}

// Gameplay taps stay off while the gate is open; a gate opened over the settings screen hands
// the latch back to it, so the bird stays put until the settings close too.
TEST_F(MenuScreens, TheGateLatchesGameplayInputWhileItIsOpen) {
    std::string ran;
    OpenGate(ran);
    EXPECT_TRUE(Input::InputFolder::isLatched());
    // While the latch is set a plain Enable has no effect; it takes the closing of the screen to
    // open gameplay input again.
    Input::InputFolder::Enable();
    EXPECT_FALSE(Input::InputFolder::IsEnable()) << "a plain open while the gate is up";
    Type("1999");
    EXPECT_FALSE(Input::InputFolder::isLatched());
    EXPECT_TRUE(Input::InputFolder::IsEnable());

    // The settings panel sets the latch itself, so closing a gate opened on top of it must not
    // release the latch.
    Click("settingsButton");
    EXPECT_TRUE(Input::InputFolder::isLatched());
    Click("settingsPanel/linkSite");
    ASSERT_TRUE(Shown("parentalGate"));
    Click("parentalGate/gateClose");
    EXPECT_TRUE(Input::InputFolder::isLatched()) << "the settings screen is still open";
    Click("settingsPanel/settingsClose");
    EXPECT_FALSE(Input::InputFolder::isLatched());
    EXPECT_TRUE(Input::InputFolder::IsEnable());
}

TEST_F(MenuScreens, TheSoundButtonSwitchesOncePerPressAndTheCloseReportsTheState) {
    auto* mixer = dynamic_cast<Platform::AudioMixer*>(Platform::AssetDatabase::Find("Mixer"));
    ASSERT_NE(mixer, nullptr);
    Click("settingsButton");
    ASSERT_TRUE(Shown("settingsPanel"));
    EXPECT_EQ(SpriteOf("settingsPanel/soundButton"), "art/menus/sound_on.svg");
    const struct {
        bool on;
        float decibels;
        const char* sprite;
    } presses[] = {{false, -80, "art/menus/sound_off.svg"},
                   {true, 20, "art/menus/sound_on.svg"},
                   {false, -80, "art/menus/sound_off.svg"}};
    for (const auto& p : presses) {
        // 3 is a level that neither state of the switch uses, so the -80 or 20 read afterwards was
        // written by this press. A press handled twice would end in the state it started from.
        mixer->SetFloat("MasterVolume", 3);
        Click("settingsPanel/soundButton");
        EXPECT_EQ(GameSystems::VolumeLisener::IsVolumeEnable(), p.on);
        float db = 0;
        mixer->GetFloat("MasterVolume", db);
        EXPECT_FLOAT_EQ(db, p.decibels) << "one mixer change per press";
        EXPECT_EQ(SpriteOf("settingsPanel/soundButton"), p.sprite);
    }
    Click("settingsPanel/settingsClose");
    EXPECT_FALSE(Shown("settingsPanel"));
    // Three presses give one event, sent on closing. The last press switched the sound off, hence
    // "false" below.
    auto settings = Named("settings");
    ASSERT_EQ(settings.size(), 1u);
    ASSERT_NE(settings[0].params.Find("music"), nullptr);
    EXPECT_EQ(Platform::ToText(*settings[0].params.Find("music")), "false");

    // The screen shows the switch as it is when it opens again.
    Click("settingsButton");
    Play(0.0625);
    EXPECT_EQ(SpriteOf("settingsPanel/soundButton"), "art/menus/sound_off.svg");
}

TEST_F(MenuScreens, ALinkOpensAtOnceOrOnlyAfterARightYear) {
    Click("settingsButton");
    // A row with a year answers the gate, one with `close` shuts it unanswered, and one with
    // neither expects no gate. 2010 lies above the upper bound of 2008, so it opens nothing.
    const struct {
        const char* link;
        const char* year;  // null: no gate expected
        bool close;
        std::vector<std::string> opened;
    } cases[] = {
        {"settingsPanel/linkPrivacy", nullptr, false, {Privacy}},
        {"settingsPanel/linkSite", "1985", false, {Site}},
        {"settingsPanel/linkSite", "2010", false, {}},
        {"settingsPanel/linkSite", nullptr, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const std::size_t before = Application::openedURLs().size();
        Click(c.link);
        // The settings panel stays open across all rows; only the gate comes and goes.
        EXPECT_EQ(Shown("parentalGate"), c.year != nullptr || c.close);
        if (c.year) {
            EXPECT_TRUE(OpenedSince(before).empty()) << "opened before the gate";
            Type(c.year);
        }
        if (c.close) Click("parentalGate/gateClose");
        EXPECT_EQ(OpenedSince(before), c.opened);
        EXPECT_FALSE(Shown("parentalGate"));
    }
}

// A link whose setting is missing opens nothing, and bounds that are not years accept no year;
// each says so once, naming the settings file and the key.
TEST_F(MenuScreens, BrokenMenuSettingsOpenNothingAndSaySoByName) {
    // Each value is broken in its own way: the privacy link is a number, the studio link is
    // absent, and the lower bound is a text instead of a number. The upper bound stays valid, so
    // one bad bound is enough to refuse every year tried here.
    content.Write("settings.json", R"({"webLinks": {"privacyPolicy": 7}, "parentalGate": {"minYear": "1930", "maxYear": 2008}})");
    std::vector<std::string> log;
    // Installed before Load, so messages written while the scene starts are caught too.
    Platform::Log::SetSink([&log](std::string_view line) { log.emplace_back(line); });
    Load();
    Click("settingsButton");
    const std::size_t before = Application::openedURLs().size();
    Click("settingsPanel/linkPrivacy");
    Click("settingsPanel/linkSite");
    EXPECT_FALSE(Shown("parentalGate")) << "a parent asked for a year for a link that cannot open";
    EXPECT_TRUE(OpenedSince(before).empty());
    std::string ran;
    OpenGate(ran);
    Type("1985");
    EXPECT_EQ(ran, "incorrect");
    // The sink refers to the local `log`, so it is removed before the test returns.
    Platform::Log::SetSink({});
    auto count = [&log](const std::string& words) {
        return std::count_if(log.begin(), log.end(), [&words](const std::string& l) { return l.find(words) != std::string::npos; });
    };
    EXPECT_EQ(count("settings.json: parentalGate.minYear: expected a four-digit year"), 1);
    EXPECT_EQ(count("settings.json: webLinks.privacyPolicy: missing or not a text"), 1);
    EXPECT_EQ(count("settings.json: webLinks.studioSite: missing or not a text"), 1);
    // Falling back to 0 is not enough by itself: 0 < 1985 < 2008 holds, yet the gate above had to
    // refuse 1985.
    EXPECT_EQ(Gate()->minValue(), 0);
}

TEST_F(MenuScreens, TheRateUsScreenShowsUntilARatingAndOpensThePageForFiveStars) {
    ASSERT_TRUE(Shown("rateUs")) << "first run";
    const std::vector<std::string> four = {"art/menus/star_on.svg", "art/menus/star_on.svg", "art/menus/star_on.svg",
                                           "art/menus/star_on.svg", "art/menus/star_off.svg"};
    std::vector<std::string> stars;
    // Star ids count from 1. Before any press, four stars are lit.
    for (int i = 1; i <= 5; ++i) stars.push_back(SpriteOf("rateUs/star" + std::to_string(i)));
    EXPECT_EQ(stars, four);

    const struct {
        const char* star;
        const char* year;
        int reported;
        std::vector<std::string> opened;
        bool stored;
    } cases[] = {
        {"rateUs/star2", "2020", 2, {}, false},  // a wrong year: nothing stored, the screen is back next load
        {"rateUs/star5", "1985", 5, {Store}, true},
        {"rateUs/star1", "1985", 1, {Mail}, true},
        {"rateUs/star4", "1985", 4, {Mail}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        // Rows with a right year store the date, which would keep the screen away at the next
        // Load.
        PlayerPrefs::DeleteKey("LastRateScreenShowDate");
        Load();
        ASSERT_TRUE(Shown("rateUs"));
        // Cleared after Load, so the events counted below come from the presses alone.
        events.clear();
        const std::size_t before = Application::openedURLs().size();
        Click(c.star);
        // The star just selects a rating; this button submits it and opens the gate.
        Click("rateUs/rateButton");
        EXPECT_FALSE(Shown("rateUs"));
        ASSERT_TRUE(Shown("parentalGate"));
        // Read before the gate is answered: the rating is reported even in the row whose year
        // turns out wrong.
        auto rated = Named("rate_us");
        ASSERT_EQ(rated.size(), 1u);
        EXPECT_EQ(Int(rated[0], "rate_result"), c.reported);
        Type(c.year);
        // Five stars lead to the store page and fewer to the support mail, both after a right
        // year.
        EXPECT_EQ(OpenedSince(before), c.opened);
        EXPECT_EQ(PlayerPrefs::HasKey("LastRateScreenShowDate"), c.stored);
        if (c.stored) {
            // The preference holds the fixed clock's time as a quoted text, so the quotation marks
            // are part of the value.
            EXPECT_EQ(PlayerPrefs::GetString("LastRateScreenShowDate"), "\"2026-12-26T10:00:00+01:00\"");
        }
    }
}

TEST_F(MenuScreens, TheRateUsScreenStaysAwayForTwentyThreeHoursAfterARating) {
    // Times are compared as instants, not as local clock readings: 08:00:01-00:00 is
    // 09:00:01+01:00, one second more than 23 hours after the stored 10:00. Exactly 23 hours still
    // hides the screen.
    const struct {
        const char* stored;  // null: no key
        const char* now;
        bool isRate;
        bool shown;
    } cases[] = {
        {nullptr, "2026-12-26T10:00:00+01:00", false, true},
        {"\"2026-12-26T10:00:00+01:00\"", "2026-12-26T11:00:00+01:00", false, false},   // 1 h later
        {"\"2026-12-26T10:00:00+01:00\"", "2026-12-27T10:00:00+01:00", false, true},    // 24 h later
        {"\"2026-12-26T10:00:00+01:00\"", "2026-12-27T09:00:00+01:00", false, false},   // exactly 23 h
        {"\"2026-12-26T10:00:00+01:00\"", "2026-12-27T08:00:01-00:00", false, true},    // 23 h 1 s, elsewhere
        {"\"2026-12-26T10:00:00+01:00\"", "2026-12-25T10:00:00+01:00", false, false},   // the clock set back
        {"2026-12-26T10:00:00+01:00", "2026-12-26T11:00:00+01:00", false, false},       // without the quotes
        {"\"last tuesday\"", "2026-12-26T11:00:00+01:00", false, true},                 // unreadable: none
        {"", "2026-12-26T11:00:00+01:00", false, true},
        {nullptr, "2026-12-26T10:00:00+01:00", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " at " + c.now);
        // Preferences survive Load, so both keys are removed before each row sets its own.
        PlayerPrefs::DeleteKey("LastRateScreenShowDate");
        PlayerPrefs::DeleteKey("IsRate");
        // A null means no key at all, while the empty text is stored as a value that cannot be
        // read as a date; both show the screen.
        if (c.stored) PlayerPrefs::SetString("LastRateScreenShowDate", c.stored);
        // The stored value is 0, so it is the presence of this key that hides the screen, not its
        // number.
        if (c.isRate) PlayerPrefs::SetInt("IsRate", 0);
        SetClock(c.now);
        Load();
        EXPECT_EQ(Shown("rateUs"), c.shown);
    }
}

}  // namespace
