/*
 * Finishes interactions on fake toys and checks what each one earns, stores, logs and shows on
 * screen. `SetUp` writes the asset, sound and picture files, and `Load` builds the scene that
 * refers to them. A toy's `Finish` then raises a count in PlayerPrefs and sends the collectible's
 * picture through the mover to the counter, where the flash takes over. Preferences, the asset
 * database, the screen size and the log sink are shared by the whole process, so the fixture
 * resets them around each test. Stored counts that a test needs are set before `Load`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/GameTypes.h"
#include "collectibles/Collectible.h"
#include "collectibles/Collecting.h"
#include "interactive/FeedbackTestSupport.h"
#include "platform/AssetDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/Screen.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr const char* Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="#F80"/></svg>)";

using Collectibles::Collectible;
using FeedbackTests::FakeInteractive;

// Three collectibles a, b, c (clips clip_a ... are their keys) handed out by two toys, with
// the screen overlay's mover and flash unless a test leaves them out.
class Collecting : public ::testing::Test {
protected:
    // Types are registered before any JSON is loaded, because scenes and assets name their
    // components by type string. The screen height matters to the flight tests: 720 pixels over an
    // orthographic size of 5 (10 world units) makes 72 pixels per unit.
    void SetUp() override {
        App::RegisterGameTypes();
        TestTypes::Register();
        TestTypes::RegisterOnce<FakeInteractive>("Tests.FakeInteractive");
        Platform::Time::Reset();
        Platform::PlayerPrefs::ResetForTests();
        Platform::AssetDatabase::Clear();
        Platform::Screen::Set(1280, 720);
        // Each collectible gets its own clip and picture file, so sprites can be told apart
        // although the drawing is the same. The clip's file name without its extension becomes the
        // preference key: sounds/clip_a.wav is counted under "clip_a".
        for (const char* n : {"a", "b", "c"}) {
            content.Write(std::string("assets/") + n + ".json",
                          std::string(R"({"type": "Collectibles.Collectible", "fields": {"_audioClip": "sounds/clip_)") + n +
                              R"(.wav", "_sprite": "art/)" + n + R"(.svg"}})");
            content.Write(std::string("sounds/clip_") + n + ".wav", TestSupport::Wav(0.1));
            content.Write(std::string("art/") + n + ".svg", Picture);
        }
        // The sink captures this fixture, so it must be removed in `TearDown` before `log` is
        // destroyed.
        Platform::Log::SetSink([this](std::string_view line) { log.emplace_back(line); });
    }
    // The scene goes first, since its objects refer to the assets. The log sink stays until after
    // that, so lines written during unloading are still caught.
    void TearDown() override {
        world.UnloadScenes();
        Platform::Log::ResetForTests();
        Platform::AssetDatabase::Clear();
        Platform::PlayerPrefs::ResetForTests();
        Platform::Screen::Set(0, 0);
    }

    // Steps one frame after loading, so tests begin with components that have already run once. A
    // failed load ends this helper but not the calling test, as gtest's ASSERT returns from the
    // current function only.
    void Load(bool withOverlay = true) {
        std::string text = R"({"objects": [
            {"id": "camera", "position": [0, 0, -10], "components": [{"type": "Camera", "fields": {"orthographicSize": 5}}]},
            {"id": "toy", "position": [2, 1, 0], "components": [{"type": "Tests.FakeInteractive"},
                {"type": "InteractCollectible", "fields": {"_collectibles": ["a", "b", "c"], "_interactiveBase": "toy"}}]},
            {"id": "other", "position": [-3, -2, 0], "components": [{"type": "Tests.FakeInteractive"},
                {"type": "InteractCollectible", "fields": {"_collectibles": ["c"], "_interactiveBase": "other"}}]})";
        // The text so far leaves the object list open after "other"; this piece therefore begins
        // with a comma, and the closing brackets are added once for both variants.
        if (withOverlay)
            text += R"(,
            {"id": "hud", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}},
                {"type": "CollectiblesSpriteMover", "fields": {"_collectCollectiblesAnimation": "counter", "_moveTime": 0.5, "_image": "flying"}}],
             "children": [
                {"id": "counter", "components": [{"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1],
                    "anchoredPosition": [-100, -100], "sizeDelta": [10, 10]}},
                    {"type": "CollectCollectiblesAnimation", "fields": {"_image": "flash", "_time": 0.5, "_rotateSpeed": 360}}],
                 "children": [{"id": "flash", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
                {"id": "flying", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]})";
        text += "]}";
        ASSERT_EQ(TestSupport::LoadInto(world, text), "");
        TestSupport::StepFrame(world);
    }
    Collectible& Asset(const char* id) {
        auto* asset = dynamic_cast<Collectible*>(Platform::AssetDatabase::Find(id));
        EXPECT_TRUE(asset) << id;
        return *asset;
    }
    FakeInteractive& Toy(const char* id = "toy") { return *world.FindBySceneId(id)->GetComponent<FakeInteractive>(); }
    Platform::GameObject& Object(const char* id) { return *world.FindBySceneId(id); }
    Platform::Vector2 ScreenOf(const char* id) {
        Platform::Vector2 p;
        EXPECT_TRUE(Object(id).GetComponent<Platform::RectTransform>()->ScreenPosition(p)) << id;
        return p;
    }
    // Counts matching lines, not matches: a line that holds the text twice still adds one.
    int LogLines(std::string_view containing) const {
        int n = 0;
        for (const auto& line : log) n += line.find(containing) != std::string::npos ? 1 : 0;
        return n;
    }

    TestSupport::TempContent content;
    Platform::World world;
    std::vector<std::string> log;
};

// The second case traced: counts 2, 1, 1 tie b with c, and b is earlier, giving 2, 2, 1; then c is
// lowest, giving 2, 2, 2; then a wins the three-way tie. In the third case b at 5 is passed over
// throughout.
TEST_F(Collecting, EachInteractionEarnsTheLeastEarnedAndTheEarliestOfATie) {
    const struct {
        int a, b, c;
        std::vector<std::string> expected;
    } cases[] = {
        {0, 0, 0, {"a", "b", "c", "a", "b", "c"}},
        {2, 1, 1, {"b", "c", "a"}},
        {0, 5, 0, {"a", "c", "a", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        // Each case needs a clean start: the old scene and its assets are dropped, and the
        // starting counts are in place before the new ones load.
        world.UnloadScenes();
        Platform::AssetDatabase::Clear();
        Platform::PlayerPrefs::ResetForTests();
        Platform::PlayerPrefs::SetInt("clip_a", c.a);
        Platform::PlayerPrefs::SetInt("clip_b", c.b);
        Platform::PlayerPrefs::SetInt("clip_c", c.c);
        Load();
        std::vector<std::string> earned;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            // The earned id is found by comparing counts around `Finish`. If two counts rose at
            // once, both ids would be added and the list would no longer match.
            const int before[] = {Asset("a").Count(), Asset("b").Count(), Asset("c").Count()};
            Toy().Finish();
            for (int k = 0; k < 3; ++k) {
                const char* id = k == 0 ? "a" : k == 1 ? "b" : "c";
                if (Asset(id).Count() == before[k] + 1) earned.push_back(id);
            }
        }
        EXPECT_EQ(earned, c.expected);
    }
}

TEST_F(Collecting, CountsAreWrittenThroughUnderTheClipsNameAndItsLastCount) {
    Load();
    EXPECT_TRUE(Asset("a").IsShowing()) << "never earned: nothing new to show";
    // Four interactions from zero go a, b, c, a, which leaves a at 2 and b at 1.
    for (int i = 0; i < 4; ++i) Toy().Finish();
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("clip_a"), 2);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("clip_b"), 1);
    EXPECT_FALSE(Platform::PlayerPrefs::HasKey("clip_aLastCount")) << "only Show writes the last count";
    EXPECT_FALSE(Asset("a").IsShowing());
    // `IsShowing` holds while the count equals the last count. That is why it is true at 0 and 0,
    // false at 2 and 0, and true again once `Show` has stored 2.
    Asset("a").Show();
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("clip_aLastCount"), 2);
    EXPECT_TRUE(Asset("a").IsShowing());
}

// A value of another type is read as absent, with one line naming the asset and the key.
TEST_F(Collecting, AStoredCountThatIsNotAnIntegerCountsAsAbsent) {
    Platform::PlayerPrefs::SetString("clip_a", "3");
    Platform::PlayerPrefs::SetFloat("clip_bLastCount", 2.0f);
    Platform::PlayerPrefs::SetInt("clip_c", 4);
    Load();
    EXPECT_EQ(Asset("a").Count(), 0);
    EXPECT_TRUE(Asset("b").IsShowing()) << "last count read as 0, like the count";
    EXPECT_EQ(Asset("c").Count(), 4);
    EXPECT_EQ(LogLines("'clip_a' is not an integer"), 1);
    EXPECT_EQ(LogLines("'clip_bLastCount' is not an integer"), 1);
    EXPECT_EQ(LogLines("content/assets/a.json"), 1);
    // With a and b both at 0 and c at 4, the tie goes to a, so its key is the one overwritten with
    // an integer.
    Toy().Finish();
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("clip_a"), 1) << "the next earning replaces the unreadable value";
}

TEST_F(Collecting, WithoutAMoverTheCountStillGrowsAndOneLineIsLogged) {
    Load(false);
    Toy().Finish();
    EXPECT_EQ(Asset("a").Count(), 1);
    EXPECT_EQ(LogLines("no mover"), 1);
}

TEST_F(Collecting, ThePictureFliesFromTheObjectToTheCounterWhereTheFlashSpins) {
    Load();
    auto* flying = Object("flying").GetComponent<Platform::Image>();
    const Platform::Vector2 counter = ScreenOf("counter");
    Toy().Finish();
    EXPECT_TRUE(Object("flying").activeSelf());
    EXPECT_EQ(flying->sprite, Asset("a").GetSprite());
    // The toy at (2, 1) with an orthographic size of 5 on 1280x720.
    const Platform::Vector2 start = ScreenOf("flying");
    EXPECT_NEAR(start.x, 640 + 2 * 72, 1);
    // Screen y grows downwards, so one unit up in the world is 72 pixels less: the flight starts
    // at about (784, 288).
    EXPECT_NEAR(start.y, 360 - 1 * 72, 1);
    EXPECT_FALSE(Object("flash").activeSelf());

    TestSupport::StepSeconds(world, 0.25);
    const Platform::Vector2 half = ScreenOf("flying");
    EXPECT_GT(half.x, start.x);
    EXPECT_LT(half.x, counter.x);
    // 0.55 s have now passed, beyond the 0.5 s move time, so the picture has landed and the flash
    // has begun. The next 0.6 s outlast the flash's own 0.5 s.
    TestSupport::StepSeconds(world, 0.3);
    EXPECT_FALSE(Object("flying").activeSelf());
    EXPECT_TRUE(Object("flash").activeSelf());
    TestSupport::StepSeconds(world, 0.6);
    EXPECT_FALSE(Object("flash").activeSelf());
    EXPECT_GT(std::fabs(Object("flash").transform().localEulerAngles().z), 1.0f) << "the next flash starts where this one ended";
}

// A second earning mid-flight takes the same image from the new object; the first flight's
// time still hides it.
TEST_F(Collecting, ASecondEarningMidFlightReusesTheImage) {
    Load();
    Toy().Finish();
    TestSupport::StepSeconds(world, 0.3);
    // The other toy holds c alone, so the new sprite shows which earning owns the image now. Its x
    // of -3 puts the start at 640 - 216 = 424.
    Toy("other").Finish();
    EXPECT_EQ(Object("flying").GetComponent<Platform::Image>()->sprite, Asset("c").GetSprite());
    const Platform::Vector2 from = ScreenOf("flying");
    EXPECT_NEAR(from.x, 640 - 3 * 72, 1);
    // The first flight is at 0.55 s and over, while the second is at 0.25 s, half way.
    TestSupport::StepSeconds(world, 0.25);
    EXPECT_FALSE(Object("flying").activeSelf()) << "hidden when the first flight's time is up";
}

TEST_F(Collecting, OverlappingFlashesSpinTogetherAndTheFirstEndHidesTheImage) {
    Load();
    auto* flash = Object("counter").GetComponent<Collectibles::CollectCollectiblesAnimation>();
    // Brings the angle into 0 to 360 whether the transform reports it as negative or positive; -6
    // becomes 354.
    auto angle = [&] { return std::fmod(Object("flash").transform().localEulerAngles().z + 360.0f, 360.0f); };
    const float perFrame = 360.0f / 60.0f;
    flash->Play();
    TestSupport::StepFrames(world, 6);
    flash->Play();
    const float before = angle();
    TestSupport::StepFrames(world, 6);
    // One flash turns 6 degrees a frame, so two flashes over 6 frames give 72. The angle is still
    // far below a full turn, so wrapping does not disturb the difference.
    EXPECT_NEAR(angle() - before, 2 * perFrame * 6, 0.5f) << "both turn the image each frame";
    // The first flash has now had 12 frames plus 0.3 s, its full 0.5 s, while the second is at 0.4
    // s.
    TestSupport::StepSeconds(world, 0.3);
    EXPECT_FALSE(Object("flash").activeSelf()) << "the first flash ended";
}

// Scene loads destroy the overlay and the objects: nothing reaches them afterwards.
TEST_F(Collecting, AnEarningAfterTheOverlayIsGoneOnlyCountsAndLogs) {
    Load();
    Toy().Finish();
    // The overlay is destroyed with a flight under way, and the full second steps past the moment
    // when that flight would have ended and started the flash.
    world.Destroy(&Object("hud"));
    TestSupport::StepSeconds(world, 1.0);
    EXPECT_EQ(Collectibles::CollectiblesSpriteMover::Registered(), nullptr);
    Toy().Finish();
    EXPECT_EQ(Asset("b").Count(), 1);
    EXPECT_EQ(LogLines("no mover"), 1);
}

}  // namespace
