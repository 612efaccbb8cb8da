/*
 * Lets a test play the part of an interactive object and watch what other components make of it.
 * The fixture registers the fake, loads scene text into a world and steps it; the test then finds
 * the fake by scene id and raises its events. A derived fixture that overrides SetUp or TearDown
 * has to call these versions too, or the fake goes unregistered or the scenes stay loaded.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "contracts/IInteractive.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace FeedbackTests {

// An interactive object whose start and end the test announces.
class FakeInteractive : public Platform::Component, public Interactive::IInteractive {
public:
    Platform::Event<>& Interacting() override { return _interacting; }
    Platform::Event<>& EndInteracting() override { return _endInteracting; }
    // Keeps no record of being started, so a test may call Begin twice in a row or Finish on its
    // own.
    void Begin() { _interacting.Raise(); }
    void Finish() { _endInteracting.Raise(); }

private:
    Platform::Event<> _interacting;
    Platform::Event<> _endInteracting;
};

// A world built from scene text and stepped 1/60 s at a time, audio included.
class FeedbackFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestTypes::Register();
        TestTypes::RegisterOnce<FakeInteractive>("Tests.FakeInteractive");
        Platform::Time::Reset();
    }
    void TearDown() override { world.UnloadScenes(); }

    void Load(const std::string& text) {
        ASSERT_EQ(TestSupport::LoadInto(world, text), "");
    }
    void Frames(int n) { TestSupport::StepFrames(world, n); }

    Platform::GameObject& Object(const std::string& id) {
        Platform::GameObject* go = world.FindBySceneId(id);
        EXPECT_TRUE(go) << id;
        return *go;
    }
    template <class T>
    T& Get(const std::string& id) {
        T* c = Object(id).GetComponent<T>();
        EXPECT_TRUE(c) << id;
        return *c;
    }
    FakeInteractive& Fake(const std::string& id) { return Get<FakeInteractive>(id); }

    TestSupport::TempContent content;
    Platform::World world;
};

}  // namespace FeedbackTests
