/*
 * Follows the player between the City hub and a location, in three parts. The first checks how
 * CurrentLocation keeps its value as text in PlayerPrefs. The second loads a hub scene with
 * different stored values and checks where the bird is put. The third runs a headless engine on
 * two scenes and presses the entrance or the exit: the cover appears, input is disabled, and after
 * a wait the finish is reported and the scene changes. PlayerPrefs and the event sender are shared
 * by the process, so the fixtures reset what they use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "analytics/EventSender.h"
#include "app/GameTypes.h"
#include "city/CurrentLocation.h"
#include "city/LocationTravel.h"
#include "input/InputFolder.h"
#include "input/InputHandler.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/analytics/AnalyticsClient.h"

using City::CurrentLocation;
using City::Locations;
using Platform::PlayerPrefs;

namespace {

// A click source the test presses itself.
class TestClickSource final : public Input::InputHandler {
public:
    Platform::Event<>& Clicked() override { return _clicked; }
    // Raises the event at once: subscribers have run by the time Click returns, and the tests read
    // their counters on the next line.
    void Click() { _clicked.Raise(); }

private:
    Platform::Event<> _clicked;
};

TEST(CurrentLocationStore, EachLocationIsStoredAsItsNumberText) {
    PlayerPrefs::ResetForTests();
    CurrentLocation current;
    // These numbers are what ends up in saved data, so reordering the enum would change the
    // meaning of values already stored. None is the last, 7.
    const struct {
        Locations location;
        const char* text;
    } cases[] = {{Locations::Cafe, "0"},       {Locations::KidGarden, "1"}, {Locations::Museum, "2"},
                 {Locations::Park, "3"},       {Locations::Playground, "4"}, {Locations::Room, "5"},
                 {Locations::ToyShop, "6"},    {Locations::None, "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        current.SetLocation(c.location);
        EXPECT_EQ(PlayerPrefs::GetString(CurrentLocation::Key), c.text);
        EXPECT_EQ(current.GetLocation(), c.location);
    }
}

TEST(CurrentLocationStore, AMissingOrUnreadableValueIsNone) {
    PlayerPrefs::ResetForTests();
    CurrentLocation current;
    EXPECT_EQ(current.GetLocation(), Locations::None) << "nothing stored yet";
    // A whole number from 0 to 7 is wanted. 8 and -1 lie outside the range, 3.5 is no integer, 3x
    // has a tail, and the quoted 3 is a JSON string, not a number.
    for (const char* text : {"", "Park", "8", "-1", "3.5", "3x", "\"3\""}) {
        SCOPED_TRACE(text);
        PlayerPrefs::SetString(CurrentLocation::Key, text);
        EXPECT_EQ(current.GetLocation(), Locations::None);
    }
    PlayerPrefs::SetString(CurrentLocation::Key, " 6 ");  // JSON's white space around a number
    EXPECT_EQ(current.GetLocation(), Locations::ToyShop);
    // Int and string entries are told apart, so this 3 does not become Park.
    PlayerPrefs::SetInt(CurrentLocation::Key, 3);  // a number, not the text of one
    EXPECT_EQ(current.GetLocation(), Locations::None);
    PlayerPrefs::ResetForTests();
}

// The hub coming back from somewhere: a Museum entrance without a spawn point, then two
// Park entrances, the first with a spawn point above the ground plane.
class SpawnPosition : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        PlayerPrefs::ResetForTests();
        content.Write("assets/CurrentLocation.json", R"({"type": "City.CurrentLocation"})");
    }
    void TearDown() override {
        world.UnloadScenes();
        PlayerPrefs::ResetForTests();
    }
    Platform::Vector3 BirdAfterStart() {
        // EXPECT rather than ASSERT, since GoogleTest's fatal checks return without a value and
        // cannot be used in a function that returns one. The scene stays loaded afterwards, so a
        // caller has to unload it before calling again.
        EXPECT_EQ(TestSupport::LoadInto(world, R"({"objects": [
            {"id": "bird", "position": [1, 2, 0], "components": [{"type": "Player.PlayerFacade"}]},
            {"id": "museum", "position": [-8, 1, 0], "components": [
                {"type": "City.CityLockationEnterer", "fields": {"_locations": "Museum", "_currentLocation": "CurrentLocation"}}]},
            {"id": "parkA", "position": [10, 0, 0], "components": [
                {"type": "City.CityLockationEnterer", "fields": {"_locations": "Park", "_spawnPosition": "parkASpawn"}}],
             "children": [{"id": "parkASpawn", "position": [1.5, -2, 4]}]},
            {"id": "parkB", "position": [20, 0, 0], "components": [
                {"type": "City.CityLockationEnterer", "fields": {"_locations": "Park"}}]},
            {"id": "spawn", "components": [{"type": "City.CitySpawnPosition", "fields": {
                "_playerFacade": "bird", "_currentLocation": "CurrentLocation",
                "_cityLockationEnterers": ["museum", "parkA", "parkB"]}}]}]})"),
                  "");
        TestSupport::StepFrame(world);
        return world.FindBySceneId("bird")->transform().position();
    }

    TestSupport::TempContent content;
    Platform::World world;
};

TEST_F(SpawnPosition, TheBirdComesBackAtTheEntranceOfItsLocation) {
    // For Park, the spawn point is a child of parkA: 10 + 1.5 = 11.5 and 0 - 2 = -2, while its z
    // of 4 is dropped. parkB at x 20 also leads to Park but comes later in the list, so it is not
    // chosen.
    const struct {
        const char* stored;  // null: nothing stored
        Platform::Vector3 expected;
        const char* why;
    } cases[] = {
        {"3", {11.5f, -2, 0}, "the first Park entrance's spawn point, on z 0"},
        {"2", {-8, 1, 0}, "an entrance without a spawn point: its own position"},
        {"7", {1, 2, 0}, "None: where the scene put it"},
        {"0", {1, 2, 0}, "no entrance leads to the Cafe"},
        {"junk", {1, 2, 0}, "unreadable: None"},
        {nullptr, {1, 2, 0}, "nothing stored (the first visit): None"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Clearing first matters for the null case, which must find no key at all rather than the
        // value of the case before.
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString(CurrentLocation::Key, c.stored);
        const Platform::Vector3 at = BirdAfterStart();
        EXPECT_FLOAT_EQ(at.x, c.expected.x);
        EXPECT_FLOAT_EQ(at.y, c.expected.y);
        EXPECT_FLOAT_EQ(at.z, c.expected.z);
        world.UnloadScenes();
    }
}

// A real engine on two scenes, City and Park, each with its transition cover; the City has a
// Park entrance, the Park an exit behind a click source the test presses.
class Travel : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        // Park.json names this type, so it has to be registered before the engine loads the scene.
        TestTypes::RegisterOnce<TestClickSource>("Tests.TestClickSource");
        Analytics::EventSender::ResetForTests();
        PlayerPrefs::ResetForTests();
        content.Write("project.json", R"({"scenes": ["City", "Park"], "layers": ["Default"]})");
        content.Write("settings.json", "{}");
        content.Write("assets/CurrentLocation.json", R"({"type": "City.CurrentLocation"})");
        const std::string cover =
            R"({"id": "cover", "active": false, "scale": [0.1, 0.1, 1], "components": [
                {"type": "City.ChangeLevelAnimation", "fields": {"_endScale": [3, 3, 1]}}]})";
        content.Write("scenes/City.json", R"({"objects": [)" + cover + R"(,
            {"id": "entrance", "components": [{"type": "City.CityLockationEnterer", "fields": {
                "_animationTime": 0.5, "_changeLevelAnimation": "cover", "_currentLocation": "CurrentLocation", "_locations": "Park"}}]}]})");
        content.Write("scenes/Park.json", R"({"objects": [)" + cover + R"(,
            {"id": "exit", "components": [
                {"type": "Tests.TestClickSource"},
                {"type": "City.LocationExit", "fields": {"_time": 0.5, "_animationTime": 0.3,
                    "_changeLevelAnimation": "cover", "_inputHandler": "exit"}}]}]})");
        // The event is not tied to the fixture's lifetime, so TearDown must unsubscribe with the
        // same pair; otherwise it would keep a pointer to a destroyed fixture.
        Platform::AnalyticsClient::Reported().Subscribe(this, &Travel::Note);
    }
    void TearDown() override {
        // If Init failed or Start was never called, there is no scene subscription to undo and no
        // running engine to shut down. The unsubscribing goes first, while the engine is still up.
        if (started) {
            Platform::SceneManager::Current()->SceneLoaded.Unsubscribe(this, &Travel::Loaded);
            engine.Shutdown();
        }
        Platform::AnalyticsClient::Reported().Unsubscribe(this, &Travel::Note);
        Analytics::EventSender::ResetForTests();
        PlayerPrefs::ResetForTests();
    }
    void Start(const char* scene) {
        auto o = content.HeadlessOptions();
        o.scene = scene;
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
        started = true;
        // Subscribed after Init, so loads leaves out the opening scene and counts the changes a
        // test causes.
        Platform::SceneManager::Current()->SceneLoaded.Subscribe(this, &Travel::Loaded);
        Analytics::EventSender::LevelStart();  // what the scene's click handler would do
        Input::InputFolder::Enable();
        // Drops what was reported so far, including the level start above, so events holds what
        // the test itself brings about.
        events.clear();
    }
    Platform::GameObject& Object(const char* id) { return *engine.world().FindBySceneId(id); }
    // Each finish adds its level name and a semicolon, so "City;" means exactly one finish and a
    // double report would read "City;City;".
    std::string Finishes() const {
        std::string out;
        for (const auto& e : events)
            if (e.name == "level_finish") out += Platform::ToText(*e.params.Find("level_name")) + ";";
        return out;
    }

    // Events call a plain function with a context pointer, so these two are static and get the
    // fixture back through self.
    static void Note(void* self, const Platform::AnalyticsEvent& e) { static_cast<Travel*>(self)->events.push_back(e); }
    static void Loaded(void* self) { ++static_cast<Travel*>(self)->loads; }

    TestSupport::TempContent content;
    Platform::Engine engine;
    bool started = false;
    std::vector<Platform::AnalyticsEvent> events;
    int loads = 0;
};

TEST_F(Travel, AnEntranceRunsOncePerVisitAndLoadsItsLocationOnce) {
    Start("City");
    auto* entrance = Object("entrance").GetComponent<City::CityLockationEnterer>();
    entrance->Enter();
    EXPECT_TRUE(Object("cover").activeSelf()) << "the cover shows in the frame of the press";
    EXPECT_FALSE(Input::InputFolder::IsEnable());
    TestSupport::StepSeconds(engine, 0.25);
    // Half of the 0.5 s wait has passed here, so the press falls inside a running sequence.
    entrance->Enter();  // a second press changes nothing
    EXPECT_EQ(PlayerPrefs::GetString(CurrentLocation::Key, "unset"), "unset") << "stored only at the end of the wait";
    EXPECT_EQ(Finishes(), "");
    ASSERT_TRUE(TestSupport::StepUntil(engine, [] { return Platform::SceneManager::ActiveSceneName() == "Park"; }, 1.0));
    EXPECT_EQ(PlayerPrefs::GetString(CurrentLocation::Key), "3");
    EXPECT_EQ(Finishes(), "City;");
    TestSupport::StepSeconds(engine, 1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Platform::SceneManager::ActiveSceneName(), "Park");
}

TEST_F(Travel, ASecondExitClickReportsOneFinishAndLoadsOnce) {
    Start("Park");
    int interacting = 0, ended = 0;
    auto* exit = Object("exit").GetComponent<City::LocationExit>();
    exit->Interacting().Subscribe(&interacting, [](void* n) { ++*static_cast<int*>(n); });
    exit->EndInteracting().Subscribe(&ended, [](void* n) { ++*static_cast<int*>(n); });
    auto* source = Object("exit").GetComponent<TestClickSource>();
    source->Click();
    EXPECT_EQ(interacting, 1);
    EXPECT_TRUE(Object("cover").activeSelf());
    EXPECT_FALSE(Input::InputFolder::IsEnable());
    TestSupport::StepSeconds(engine, 0.2);
    // The first sequence still has 0.3 s of its 0.5 s wait left, and the second runs 0.2 s behind
    // it. The further second stepped below gives that one time to report a finish of its own,
    // which must not happen.
    source->Click();
    EXPECT_EQ(interacting, 2) << "each click starts a sequence of its own";
    ASSERT_TRUE(TestSupport::StepUntil(engine, [] { return Platform::SceneManager::ActiveSceneName() == "City"; }, 1.0));
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Finishes(), "Park;");
    TestSupport::StepSeconds(engine, 1);
    EXPECT_EQ(Finishes(), "Park;");
    EXPECT_EQ(loads, 1);
}

// Between the request and the activation of the new scene (one frame of building) every
// further load is refused.
TEST_F(Travel, ALoadAskedForWhileOneIsUnderWayLoadsNothingMore) {
    Start("City");
    // True means the request was taken. The two refusals fall before and after the frame that
    // builds Park, so both halves of the gap are covered.
    EXPECT_TRUE(City::LoadSceneOnce("Park"));
    EXPECT_FALSE(City::LoadSceneOnce("City"));
    TestSupport::StepFrame(engine);
    EXPECT_FALSE(City::LoadSceneOnce("City")) << "built, not yet active";
    ASSERT_TRUE(TestSupport::StepUntil(engine, [] { return Platform::SceneManager::ActiveSceneName() == "Park"; }, 0.5));
    TestSupport::StepSeconds(engine, 0.5);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(City::LoadSceneOnce("City")) << "once the load is over, the next one goes";
}

TEST_F(Travel, TheCoverGrowsToItsEndScaleAndRemoveUndoesIt) {
    Start("City");
    auto* cover = Object("cover").GetComponent<City::ChangeLevelAnimation>();
    cover->Animate(0.5f);
    TestSupport::StepSeconds(engine, 0.25);
    const float halfway = cover->transform().localScale().x;
    EXPECT_GT(halfway, 0.1f);
    EXPECT_LT(halfway, 3.0f);
    TestSupport::StepSeconds(engine, 0.3);
    EXPECT_FLOAT_EQ(cover->transform().localScale().x, 3.0f);
    EXPECT_TRUE(cover->gameObject().activeSelf()) << "the scene load removes it, not the tween";
    // This run starts at 3, where the last one ended, and that is the scale Remove goes back to,
    // not the 0.1 from the scene.
    cover->Animate(0.5f);
    TestSupport::StepSeconds(engine, 0.1);
    cover->Remove();
    TestSupport::StepSeconds(engine, 0.5);
    EXPECT_FLOAT_EQ(cover->transform().localScale().x, 3.0f) << "back to the scale it had when Animate began";
    EXPECT_FALSE(cover->gameObject().activeSelf());
}

}  // namespace
