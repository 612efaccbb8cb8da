/*
 * Plays the City's opening around a test bird, as a first visit and as a later one. The first
 * visit waits for a tap, runs the trick animation, then turns on tap-to-move and the bee, reports
 * the level start and lets the camera go back to its framing and size. A later visit goes straight
 * to play. What separates the two is a played flag on the StartAnimationState asset, kept in
 * PlayerPrefs, so a test that wants a later visit must set it before the scene loads.
 */
#include <gtest/gtest.h>

#include <string>

#include "city/FirstEntry.h"
#include "platform/GameObject.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/ui/Image.h"
#include "player/BirdWorld.h"
#include "scenery/Ambient.h"

namespace {

using City::StartAnimationState;
using Platform::PlayerPrefs;

// The City's intro around the test bird: its trick (2 s) is the intro animation; the camera
// is framed at screen y 0.6 and size 5, the intro wants 0.3 and 3; a bee waits switched off
// and a white image (fully opaque) fades in 0.5 s. The click handler starts switched off.
const std::string Intro = R"(,
    {"id": "follow", "components": [
        {"type": "Platform.VirtualCamera", "fields": {"follow": "bird", "lens": {"orthographicSize": 5}}},
        {"type": "Platform.FramingBody", "fields": {"screenX": 0.5, "screenY": 0.6}},
        {"type": "CameraSystems.CameraZoom", "fields": {"_virtualCamera": "follow", "_animationTime": 0.5}}]},
    {"id": "intro", "components": [
        {"type": "City.StartCameraOffcetAnimation", "fields": {"_virtualCamera": "follow", "_offcetY": 0.3}},
        {"type": "City.StartZoomSetter", "fields": {"_zoomValue": 3}},
        {"type": "City.FirstInputLisener", "fields": {
            "_startAnimationState": "IntroState", "_clickHandler": "controls", "_skeletonHandler": "skeleton",
            "_startCameraOffcetAnimation": "intro", "_startZoomSetter": "intro",
            "_animationRef": "skeletons/testbird.json#trick", "_flyAnimationRef": "skeletons/testbird.json#fly", "_bee": "bee"}}]},
    {"id": "bee", "position": [-2, 2, 0], "components": [
        {"type": "Move.MoverToPoints", "enabled": false, "fields": {"_points": ["flower"], "_moveSpeed": "Speed", "_rotationSpeed": 0.2}}],
     "children": [{"id": "flower", "position": [-2, 0, 0]}]},
    {"id": "canvas", "components": [{"type": "Platform.Canvas"}], "children": [
        {"id": "white", "components": [
            {"type": "Platform.RectTransform"}, {"type": "Platform.Image", "fields": {"color": "#FFFFFF"}},
            {"type": "UI.ImageColorChanger", "fields": {"_image": "white", "_time": 0.5}},
            {"type": "City.UiWhiteScreen", "fields": {"_imageColorChanger": "white"}}]}]})";

// Adds the City objects to the bird scene of the base fixture. LoadCity points bird, animator and
// click into the loaded scene, so they hold good until the scenes are unloaded.
class FirstEntry : public BirdTest::BirdWorld {
protected:
    void SetUp() override {
        BirdWorld::SetUp();
        // The scene refers to this asset by name, so it has to be on disk before either load
        // helper runs.
        content.Write("assets/IntroState.json", R"({"type": "City.StartAnimationState"})");
        // Counts level starts in place of the usual call. The lambda captures nothing, which is
        // why the counter is static and has to be zeroed for each test.
        Analytics::EventSender::LevelStart = [] { ++levelStarts; };
        levelStarts = 0;
    }

    // The scene as the City holds it: tap-to-move off until the intro lets it on.
    void LoadCity() {
        BirdTest::Options o;
        o.objects = Intro;
        std::string text = BirdTest::Scene(o);
        const std::string handler = R"({"type": "Move.ClickHandler", )";
        // Adds the enabled field by matching the exact text the scene builder writes. If that text
        // changed, find would return npos and replace would throw std::out_of_range, so the test
        // would fail loudly.
        text.replace(text.find(handler), handler.size(), handler + R"("enabled": false, )");
        auto r = Platform::SceneLoader::LoadSceneText(*world, text, "content/scenes/City.json");
        ASSERT_TRUE(r.ok()) << r.error;
        world->Adopt(std::move(r.objects), world->NewSceneHandle());
        bird = world->FindBySceneId("bird");
        Platform::GameObject* s = world->FindBySceneId("skeleton");
        animator = s->GetComponent<Platform::SkeletonAnimator>();
        click = world->FindBySceneId("controls")->GetComponent<Move::ClickHandler>();
    }
    // A visit after the intro played earlier in this run.
    void LoadCityAgain() {
        // The state is loaded before the flag is set because the first load in a process clears
        // it: a 1 written straight to PlayerPrefs beforehand would be lost.
        std::string error;
        auto* state = dynamic_cast<StartAnimationState*>(Platform::AssetDatabase::Load("IntroState", error));
        ASSERT_NE(state, nullptr) << error;
        state->SetIsPlayed(true);
        LoadCity();
    }

    // Looked up afresh on each call, so these helpers go on working after a test unloads the scene
    // and loads it again.
    Platform::FramingBody& Framing() { return *world->FindBySceneId("follow")->GetComponent<Platform::FramingBody>(); }
    float Zoom() { return world->FindBySceneId("follow")->GetComponent<Platform::VirtualCamera>()->lens.orthographicSize; }
    Move::MoverToPoints& Bee() { return *world->FindBySceneId("bee")->GetComponent<Move::MoverToPoints>(); }
    float White() { return world->FindBySceneId("white")->GetComponent<Platform::Image>()->color.a; }
    void Tap() {
        Press({0, -3});
        Frame();
        Release({0, -3});
        Frame();
    }

    static inline int levelStarts = 0;
};

TEST_F(FirstEntry, TheFirstVisitWaitsForOneTapThenHandsOverToPlay) {
    LoadCity();
    Frame();
    EXPECT_FLOAT_EQ(Zoom(), 3) << "the intro zoom is there at once";
    EXPECT_FLOAT_EQ(Framing().screenY, 0.3f);
    EXPECT_FALSE(click->enabled());
    EXPECT_FALSE(Bee().enabled());
    EXPECT_EQ(levelStarts, 0);
    const Platform::Vector3 start = bird->transform().position();

    Tap();
    EXPECT_EQ(Playing(), "trick");
    // A restarted animation would begin again near zero, so a track time that has grown by more
    // than 0.5 s shows the second tap was ignored.
    const double firstTrack = animator->Current(0).trackTime();
    Frames(30);
    // A second quick tap neither restarts the animation nor moves the bird.
    Tap();
    EXPECT_EQ(Playing(), "trick");
    EXPECT_GT(animator->Current(0).trackTime(), firstTrack + 0.5);
    EXPECT_EQ(bird->transform().position(), start);
    EXPECT_EQ(levelStarts, 0);
    EXPECT_EQ(PlayerPrefs::GetInt(StartAnimationState::Key), 0);

    // The trick is already more than 0.5 s in, so 1.6 s more takes it past its 2 s end.
    Until(Platform::Time::time() + 1.6);
    EXPECT_TRUE(click->enabled()) << "two seconds after the tap the intro is over";
    EXPECT_TRUE(Bee().enabled());
    EXPECT_EQ(levelStarts, 1);
    EXPECT_FLOAT_EQ(Framing().screenY, 0.6f);
    EXPECT_EQ(PlayerPrefs::GetInt(StartAnimationState::Key), 1);
    Until(Platform::Time::time() + 0.6);
    EXPECT_FLOAT_EQ(Zoom(), 5) << "the zoom glides back to the scene's size";
    EXPECT_EQ(Playing(), "fly");

    // Tap-to-move works now.
    Press({2, -1});
    Frames(20);
    Release({2, -1});
    EXPECT_NE(bird->transform().position(), start);
}

TEST_F(FirstEntry, AVisitLaterInTheRunSkipsTheIntro) {
    LoadCityAgain();
    EXPECT_EQ(levelStarts, 0);
    Frame();
    EXPECT_EQ(levelStarts, 1) << "the level starts before any tap";
    EXPECT_TRUE(click->enabled());
    // Here the whole bee object is off, whereas on a first visit just its mover component is
    // disabled until the intro ends.
    EXPECT_FALSE(world->FindBySceneId("bee")->activeSelf());
    EXPECT_FLOAT_EQ(Zoom(), 5);
    EXPECT_FLOAT_EQ(Framing().screenY, 0.6f);
    EXPECT_EQ(Playing(), "fly");
    Tap();
    EXPECT_EQ(Playing(), "fly") << "a tap plays no intro";
}

TEST_F(FirstEntry, TheWhiteScreenFadesOutOnEveryVisit) {
    for (bool played : {false, true}) {
        SCOPED_TRACE(played ? "later visit" : "first visit");
        world->UnloadScenes();
        if (played)
            LoadCityAgain();
        else
            LoadCity();
        // Read before a frame has run, so the fade has not begun; 0.6 s then covers its 0.5 s.
        EXPECT_FLOAT_EQ(White(), 1);
        Until(Platform::Time::time() + 0.6);
        EXPECT_FLOAT_EQ(White(), 0);
    }
}

TEST_F(FirstEntry, EveryStartOfTheGameClearsThePlayedIntro) {
    PlayerPrefs::SetInt(StartAnimationState::Key, 1);
    std::string error;
    auto* state = dynamic_cast<StartAnimationState*>(Platform::AssetDatabase::Load("IntroState", error));
    ASSERT_NE(state, nullptr) << error;
    EXPECT_FALSE(state->IsPlayed()) << "the first load in a process is a start of the game";
    state->SetIsPlayed(true);
    EXPECT_TRUE(state->IsPlayed());
    StartAnimationState::Clear();
    EXPECT_FALSE(state->IsPlayed());
    // The default of -1 tells a stored 0 from a missing key: Clear writes 0 rather than deleting
    // the entry.
    EXPECT_EQ(PlayerPrefs::GetInt(StartAnimationState::Key, -1), 0);
}

}  // namespace
