/*
 * Checks the startup sequence: the consent wait, the fade into the City, the start button, the
 * loading bar, and what a second visit to the boot scene must not repeat. A test chooses the
 * simulated SDK answers through the settings, starts the engine, plays an exact stretch of time
 * and then reads the scene name, the consent window and the stored values. Deadlines are bracketed
 * by one check shortly before and one shortly after, so a changed duration fails on the side where
 * it moved.
 */
#include "BootRun.h"

#include "analytics/GlobalData.h"
#include "analytics/OnQuitLevelFinishSender.h"
#include "city/CurrentLocation.h"
#include "city/FirstEntry.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "startup/Advertisment.h"
#include "startup/BootScene.h"

namespace {

using Analytics::GlobalData;

// Walks components, not objects, so an object without a component is not found. The first match
// wins, and null means no match.
Platform::GameObject* Find(Platform::World& world, const std::string& name) {
    Platform::GameObject* found = nullptr;
    world.ForEachComponent([&](Platform::Component* c) {
        if (!found && c->gameObject().name() == name) found = &c->gameObject();
    });
    return found;
}

// A missing window and a hidden one both give false, so the answer also holds after the boot scene
// has gone.
bool WindowShown(Platform::World& world) {
    Platform::GameObject* window = Find(world, "Window");
    return window && window->activeInHierarchy();
}

// The consent roads: what the SDK answers, and when, against the five-second wait.
TEST_F(BootRun, TheConsentStepWaitsFiveSecondsThenFadesOrAsks) {
    // `window` also picks the second half of a row: without a window the scene moves on by itself,
    // with one it waits for AcceptGDPR. The last row pairs a throwing initialise with
    // "doesNotApply" to show that this answer does not count when initialising failed.
    const struct {
        const char* name;
        std::string simulation;
        bool window;  // shown at five seconds
    } cases[] = {
        {"does not apply within the wait", R"("initializedAfterSeconds": 1, "consentDialogState": "doesNotApply")", false},
        {"applies", R"("initializedAfterSeconds": 1, "consentDialogState": "applies")", true},
        {"not yet determined", R"("initializedAfterSeconds": 1, "consentDialogState": "unknown")", true},
        {"never answers", R"("initializedAfterSeconds": "never")", true},
        {"initialise throws", R"("initializeThrows": true, "consentDialogState": "doesNotApply")", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopped before the deletion, so that nothing the old engine writes on its way out lands
        // in the fresh folder. Without the deletion, consent stored by the first row would keep
        // the window away in the later ones.
        Stop();
        std::filesystem::remove_all(content.path() / "data");  // a fresh device
        WriteSettings(c.simulation);
        Restart();
        ASSERT_EQ(Scene(), "Boot");
        // One frame short of five seconds; the next 0.125 s lead to 5.0625, one frame past it.
        Play(4.9375);
        EXPECT_FALSE(WindowShown(world()));
        Play(0.125);  // the wait is over
        EXPECT_EQ(WindowShown(world()), c.window);
        if (!c.window) {
            EXPECT_TRUE(GlobalData::IsGDPRAccepted());
            // The fade runs from 5 s to 5.75 s: this stops at 5.6875, and the following 0.1875 s
            // end at 5.875.
            Play(0.625);
            EXPECT_EQ(Scene(), "Boot") << "the fade takes 0.75 s";
            Play(0.1875);
            EXPECT_EQ(Scene(), "City");
            continue;
        }
        Play(5);
        EXPECT_EQ(Scene(), "Boot") << "the window has no time-out";
        EXPECT_FALSE(GlobalData::IsGDPRAccepted());
        world().FindObjectOfType<Analytics::GDPROnVelaInit>()->AcceptGDPR();
        EXPECT_TRUE(GlobalData::IsGDPRAccepted());
        EXPECT_TRUE(Sdk().userConsent());
        Play(0.875);
        EXPECT_EQ(Scene(), "City");
    }
}

TEST_F(BootRun, ConsentOnceGivenNeverAsksAgain) {
    WriteSettings(R"("initializedAfterSeconds": 1, "consentDialogState": "applies")");
    Start();
    Play(5.0625);
    ASSERT_TRUE(WindowShown(world()));
    world().FindObjectOfType<Analytics::GDPROnVelaInit>()->AcceptGDPR();
    Play(1);
    ASSERT_EQ(Scene(), "City");

    // The settings still say "applies", the answer that raised the window in the first run, so its
    // absence now comes from the stored consent.
    Restart();
    Play(5.0625);
    EXPECT_FALSE(WindowShown(world()));
    Play(0.8125);
    EXPECT_EQ(Scene(), "City");
}

// An answer after the wait, while the window is up, records consent but leaves the window.
TEST_F(BootRun, ALateAnswerRecordsConsentButTheWindowStays) {
    WriteSettings(R"("initializedAfterSeconds": 7, "consentDialogState": "doesNotApply")");
    Start();
    Play(5.0625);
    ASSERT_TRUE(WindowShown(world()));
    EXPECT_FALSE(GlobalData::IsGDPRAccepted());
    // Ends at 8.0625 s, past the answer at seven seconds.
    Play(3);
    EXPECT_TRUE(GlobalData::IsGDPRAccepted());
    EXPECT_TRUE(WindowShown(world()));
    EXPECT_EQ(Scene(), "Boot");
    world().FindObjectOfType<Analytics::GDPROnVelaInit>()->AcceptGDPR();
    Play(0.875);
    EXPECT_EQ(Scene(), "City");
}

TEST_F(BootRun, TheBootSceneResetsTheRun) {
    Start();
    // These values are set after Start and before the first frame, each different from what is
    // expected below, so the checks prove that the boot scene wrote them.
    Platform::PlayerPrefs::SetString(City::CurrentLocation::Key, "3");
    Platform::Application::SetMultiTouchEnabled(true);
    Platform::PlayerPrefs::SetInt(City::StartAnimationState::Key, 1);
    Play(0.0625);
    EXPECT_FALSE(Platform::Application::multiTouchEnabled());
    // The default of -1 tells a deleted key from a stored 0.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt(City::StartAnimationState::Key, -1), 0);
    EXPECT_EQ(Platform::PlayerPrefs::GetString(City::CurrentLocation::Key), "7");
}

TEST_F(BootRun, TheStartButtonPressedTwiceLoadsTheCityOnce) {
    // With an SDK that does not answer, the consent step ends in a waiting window and loads no
    // City, so the load counted here comes from the button.
    WriteSettings(R"("initializedAfterSeconds": "never")");
    Start();
    int loads = 0;
    // SceneLoaded takes a plain function pointer here, and a lambda converted to one cannot
    // capture, so the counter is reached through a static pointer.
    static int* count = nullptr;
    count = &loads;
    engine->scenes().SceneLoaded.Subscribe(+[] { ++*count; });
    Play(0.0625);
    auto* button = Find(world(), "Start")->GetComponent<Platform::Button>();
    button->onClick.Raise();
    Play(0.5);
    button->onClick.Raise();
    // 1.875 s after the first press, still short of two; the next 0.25 s reach 2.125. A load from
    // the second press would be due at 2.5 s, which the later Play(3) covers.
    Play(1.375);
    EXPECT_EQ(Scene(), "Boot") << "the load starts two seconds after the press";
    EXPECT_FLOAT_EQ(Find(world(), "Cover")->GetComponent<Platform::Image>()->color.a, 1);
    Play(0.25);
    EXPECT_EQ(Scene(), "City");
    Play(3);
    EXPECT_EQ(loads, 1);
}

TEST_F(BootRun, ALoadingBarFillsInItsTimeAndHidesItself) {
    for (const char* time : {"0", "2"}) {
        SCOPED_TRACE(time);
        content.Write("scenes/Park.json", std::string(R"({"objects": [{"id": "canvas", "components": [{"type": "Canvas"}],
            "children": [{"id": "bar", "name": "Bar", "components": [{"type": "RectTransform"},
                {"type": "Image", "fields": {"type": "Filled", "fillAmount": 0.25}},
                {"type": "InitScene.LoadingBar", "fields": {"_time": )") + time + R"(, "_loading": "bar"}}]}]}]})");
        Restart("Park");
        Platform::GameObject* bar = Find(world(), "Bar");
        Play(0.0625);
        const float fill = bar->GetComponent<Platform::Image>()->fillAmount;
        // A time of zero is the edge case: the bar must be full and hidden after a single frame.
        if (std::string(time) == "0") {
            EXPECT_FLOAT_EQ(fill, 1);
            EXPECT_FALSE(bar->activeSelf());
            continue;
        }
        // The bar starts at 0.25 and one frame is about 0.03 of its two seconds, so a fill counted
        // from zero would fail here.
        EXPECT_GT(fill, 0.25f);
        EXPECT_LT(fill, 1);
        // Reaches 1.9375 s, with the bar still up; the next 0.125 s pass the two-second mark.
        Play(1.875);
        EXPECT_TRUE(bar->activeSelf());
        Play(0.125);
        EXPECT_FLOAT_EQ(bar->GetComponent<Platform::Image>()->fillAmount, 1);
        EXPECT_FALSE(bar->activeSelf());
    }
}

// The main-menu button comes back here: one SDK, one "velaSdkInit", one sender and one autosave.
TEST_F(BootRun, EnteringTheBootSceneAgainStartsNothingTwice) {
    Start();
    Play(6);
    ASSERT_EQ(Scene(), "City");
    // Index 0 is "Boot", the first name in the project's scene list.
    Platform::SceneManager::LoadScene(0);
    Play(0.0625);
    ASSERT_EQ(Scene(), "Boot");
    Play(6);
    ASSERT_EQ(Scene(), "City");
    EXPECT_EQ(Sdk().initializeCalls(), 1);
    EXPECT_EQ(Steps("velaSdkInit"), 1);
    int ads = 0, senders = 0;
    world().ForEachComponent([&](Platform::Component* c) {
        // An instance marked for destruction can still be visited, so it is left out of the count.
        if (dynamic_cast<Monetization::Advertisment*>(c) && !c->isBeingDestroyed()) ++ads;
        if (dynamic_cast<Analytics::OnQuitLevelFinishSender*>(c)) ++senders;
    });
    EXPECT_EQ(ads, 1);
    EXPECT_EQ(senders, 1);
    EXPECT_EQ(world().routines().RunningCount(), 1u) << "one autosave, nothing else waits";
}

TEST_F(BootRun, TheSdkIsToldTheUserIsAgeRestrictedAndGetsTheKey) {
    Start();
    EXPECT_TRUE(Sdk().ageRestricted());
    EXPECT_EQ(Sdk().sdkKey(), std::string(86, 'k'));
    // Half a second past the simulated initialisation, so the age flag is checked both before and
    // after it.
    Play(1.5);
    EXPECT_EQ(Steps("velaSdkInit"), 1);
    EXPECT_TRUE(Sdk().ageRestricted());
    EXPECT_GE(Sdk().loadRequests(), 1) << "an interstitial is preloaded once the SDK is up";
}

}  // namespace
