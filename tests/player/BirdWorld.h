#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestSupport.h"
#include "analytics/EventSender.h"
#include "input/InputFolder.h"
#include "platform/AssetDatabase.h"
#include "platform/InputDevices.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneLoader.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/inputactions/InputActions.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/skeleton/SkeletonAnimator.h"
#include "player/ClickHandler.h"
#include "player/PlayerFacade.h"
#include "player/PlayerInjection.h"
#include "player/PlayerMover.h"
#include "player/SkeletonHandler.h"
#include "player/SkinHandler.h"

namespace BirdTest {

// A bird with the three skins the game asks for, and one loop or one-shot of each kind.
inline constexpr const char* Skeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "skins": {
    "default": {"attachments": {"body": {"body": {"type": "circle", "size": [0.6, 0.6], "color": "#F2B134"}}}},
    "Classic": {"colors": {"body": "#FFFFFF"}},
    "Dress_1": {"colors": {"body": "#FF6F91"}},
    "Dress_2": {"colors": {"body": "#4D96FF"}}
  },
  "animations": {"fly": {"duration": 1}, "walk": {"duration": 1}, "fidget": {"duration": 0.5},
                 "trick": {"duration": 2}, "hop": {"duration": 1}}
})";

// Knobs of the scene: extra fields of the skeleton handler and of the mover (JSON members,
// each starting with a comma), and extra objects.
struct Options {
    std::string skeletonFields = R"(, "_time": 0.5, "_maxTimeInactionAnimation": 3)";
    std::string moverFields;
    std::string objects;
};

// The bird as a gameplay scene wires it: the mover and the facade on the bird (a kinematic
// trigger body), the skeleton, its handler and skins on a child, the click handler and the
// injection on a controller, a camera at the origin showing 10 units of height, and a
// blocking box at (3, 0).
inline std::string Scene(const Options& o) {
    return std::string(R"({"objects": [
      {"id": "camera", "components": [{"type": "Platform.Camera", "fields": {"orthographicSize": 5}}]},
      {"id": "bird", "layer": "Player", "components": [
        {"type": "Move.PlayerMover", "fields": {"_moveSpeed": "Speed", "_skeletonHandler": "skeleton")") +
           o.moverFields + R"(}},
        {"type": "Player.PlayerFacade", "fields": {"_sceletonHandler": "skeleton"}},
        {"type": "Platform.CircleCollider2D", "fields": {"radius": 0.25, "isTrigger": true}},
        {"type": "Platform.Rigidbody2D", "fields": {"bodyType": "Kinematic"}}],
       "children": [{"id": "skeleton", "components": [
         {"type": "Platform.SkeletonAnimator", "fields": {"skeleton": "skeletons/testbird.json", "animation": "fly", "sortingOrder": 5}},
         {"type": "Move.Animation.SkeletonHandler", "fields": {
           "_flyAnimation": "skeletons/testbird.json#fly", "_walkAnimation": "skeletons/testbird.json#walk",
           "_inactionAnimation": "skeletons/testbird.json#fidget",
           "_skeletonAnimator": "skeleton", "_skinHandler": "skeleton")" +
           o.skeletonFields + R"(}},
         {"type": "Player.SkinHandler", "fields": {"_skeletonAnimator": "skeleton"}}]}]},
      {"id": "controls", "components": [
        {"type": "Move.ClickHandler", "fields": {"_playerMover": "bird", "_layerMask": ["Blocking"]}},
        {"type": "Player.PlayerInjection", "fields": {"_playerMover": "bird", "_playerFacade": "bird", "_clickHandler": "controls"}}]},
      {"id": "wall", "layer": "Blocking", "position": [3, 0, 0], "components": [
        {"type": "Platform.BoxCollider2D", "fields": {"size": [1, 1]}}]}
    )" + o.objects + "]}";
}

// A world with the input gate, a screen of 800 x 600 (60 pixels a unit), the test
// skeleton, a move speed of 3 units a second and a preference store of its own.
class BirdWorld : public ::testing::Test {
protected:
    using Kind = Platform::PointerEvent::Kind;

    void SetUp() override {
        TestTypes::Register();
        Platform::AssetDatabase::Clear();
        Platform::InputDevices::Reset();
        Input::InputFolder::ResetForTests();
        Analytics::EventSender::LevelStart = nullptr;
        Platform::Time::Reset();
        Platform::Screen::Set(800, 600);
        content.Write("skeletons/testbird.json", Skeleton);
        content.Write("assets/Speed.json", R"({"type": "Move.MoveSpeed", "fields": {"_speed": 3}})");
        Platform::PlayerPrefs::ResetForTests();
        ASSERT_TRUE(Platform::PlayerPrefs::Open(content.path() / "data"));
        world = std::make_unique<Platform::World>();
        world->CreateGameObject("gate")->AddComponent<Input::InputFolder>();
    }
    void TearDown() override {
        world.reset();
        Input::InputFolder::ResetForTests();
        Analytics::EventSender::LevelStart = nullptr;
        Platform::InputDevices::Reset();
        Platform::PlayerPrefs::ResetForTests();
        Platform::AssetDatabase::Clear();
    }

    // Loads the scene and wakes it; its first frame has not run yet.
    void Load(const Options& o = {}) {
        auto r = Platform::SceneLoader::LoadSceneText(*world, Scene(o), "content/scenes/Bird.json");
        ASSERT_TRUE(r.ok()) << r.error;
        world->Adopt(std::move(r.objects), world->NewSceneHandle());
        bird = world->FindBySceneId("bird");
        mover = bird->GetComponent<Move::PlayerMover>();
        facade = bird->GetComponent<Player::PlayerFacade>();
        Platform::GameObject* s = world->FindBySceneId("skeleton");
        animator = s->GetComponent<Platform::SkeletonAnimator>();
        skeleton = s->GetComponent<Move::Animation::SkeletonHandler>();
        skins = s->GetComponent<Player::SkinHandler>();
        Platform::GameObject* controls = world->FindBySceneId("controls");
        click = controls->GetComponent<Move::ClickHandler>();
        injection = controls->GetComponent<Player::PlayerInjection>();
    }

    void Frame() { TestSupport::StepFrame(*world); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Frames until `seconds` of game time have passed since the fixture began.
    void Until(double seconds) {
        while (Platform::Time::time() < seconds - 1e-6) Frame();
    }
    // Frames until the bird stops, at most 20 s.
    void Land() {
        for (int i = 0; i < 1200 && mover->IsMoving(); ++i) Frame();
        ASSERT_FALSE(mover->IsMoving());
    }

    // The mouse, at a world point seen by the camera at the origin.
    static Platform::Vector2 ScreenOf(Platform::Vector2 world) { return {400 + 60 * world.x, 300 - 60 * world.y}; }
    static void Send(Kind kind, Platform::Vector2 worldPoint) {
        Platform::PointerEvent e;
        e.kind = kind;
        e.position = ScreenOf(worldPoint);
        Platform::InputDevices::Feed(e);
    }
    static void Press(Platform::Vector2 at) { Send(Kind::Down, at); }
    static void Drag(Platform::Vector2 to) { Send(Kind::Move, to); }
    static void Release(Platform::Vector2 at) { Send(Kind::Up, at); }

    std::string_view Playing() { return animator->Current(0).animationName(); }

    TestSupport::TempContent content;
    std::unique_ptr<Platform::World> world;
    Platform::GameObject* bird = nullptr;
    Move::PlayerMover* mover = nullptr;
    Player::PlayerFacade* facade = nullptr;
    Platform::SkeletonAnimator* animator = nullptr;
    Move::Animation::SkeletonHandler* skeleton = nullptr;
    Player::SkinHandler* skins = nullptr;
    Move::ClickHandler* click = nullptr;
    Player::PlayerInjection* injection = nullptr;
};

}  // namespace BirdTest
