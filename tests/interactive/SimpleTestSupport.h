#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "contracts/IInteractive.h"
#include "interactive/DropInputTestSupport.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace SimpleTests {

// The moving style as floors see it: only counts.
class FakeMovement : public Platform::Component, public Move::Animation::IBurdMovementAnimation {
public:
    void Fly() override { ++flies; }
    void Walk() override { ++walks; }
    int flies = 0;
    int walks = 0;
};

// The bird (a facade with its skeleton handler, on a kinematic circle moved by its transform)
// and a stranger just like it without either, both waiting far from everything.
inline const char* const Movers = R"(
    {"id": "bird", "name": "bird", "position": [-20, 10, 0], "components": [
        {"type": "Move.Animation.SkeletonHandler"},
        {"type": "Player.PlayerFacade", "fields": {"_sceletonHandler": "bird"}},
        {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]},
    {"id": "stranger", "name": "stranger", "position": [-20, -10, 0], "components": [
        {"type": "CircleCollider2D", "fields": {"radius": 0.2}},
        {"type": "Rigidbody2D", "fields": {"bodyType": "Kinematic"}}]})";

inline std::string Scene(const std::string& objects) {
    return std::string(R"({"objects": [)") + Movers + (objects.empty() ? "" : ",\n") + objects + "]}";
}

// A world built from scene text and stepped 1/60 s at a time.
class SimpleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DropInputTests::RegisterTestTypes();
        TestTypes::RegisterOnce<FakeMovement>("Tests.FakeMovement");
        Platform::Time::Reset();
        Platform::Random::Seed(7);
    }
    void TearDown() override { world.UnloadScenes(); }

    void Load(const std::string& objects) {
        ASSERT_EQ(TestSupport::LoadInto(world, Scene(objects)), "");
        Frames(1);
    }
    void Reload(const std::string& objects) {
        world.UnloadScenes();
        Platform::Time::Reset();
        Load(objects);
    }
    void Frames(int n) { TestSupport::StepFrames(world, n); }
    // Puts an object somewhere and lets physics see it there.
    void MoveTo(const std::string& id, float x, float y) {
        Object(id).transform().SetPosition({x, y, 0});
        Frames(1);
    }

    Platform::GameObject& Object(const std::string& id) {
        Platform::GameObject* go = world.FindBySceneId(id);
        EXPECT_TRUE(go) << id;
        return *go;
    }
    bool Exists(const std::string& id) { return world.FindBySceneId(id) != nullptr; }
    template <class T>
    T& Get(const std::string& id) {
        T* c = Object(id).GetComponent<T>();
        EXPECT_TRUE(c) << id;
        return *c;
    }
    // Counts the starts and ends of an interactive object.
    void Count(Interactive::IInteractive& interactive) {
        interactive.Interacting().Subscribe(this, [](void* f) { ++static_cast<SimpleFixture*>(f)->starts; });
        interactive.EndInteracting().Subscribe(this, [](void* f) { ++static_cast<SimpleFixture*>(f)->ends; });
    }

    TestSupport::TempContent content;
    Platform::World world;
    int starts = 0;
    int ends = 0;
};

}  // namespace SimpleTests
