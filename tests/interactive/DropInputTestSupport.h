/*
 * Builds a small world from JSON scene text and runs one drop interaction in it, frame by frame. A
 * test composes the text with SceneAround, hands it to Load, calls Listen, starts the interaction
 * with Interact and then moves time on with Frames. The two folders end from coroutines, so their
 * Notify comes during a later stepped frame. Log entries take their number from the frame counter,
 * which ties what the object under test announced to the frame in which it did so.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "animation/AnimationFolder.h"
#include "animation/AudioHandler.h"
#include "camera/CameraZoom.h"
#include "contracts/ISkeletonHandler.h"
#include "input/InputFolder.h"
#include "interactive/DropInputBase.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/SceneLoader.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/physics/Collider2D.h"

namespace DropInputTests {

// Ends a scene-set time after each Animate.
class DelayFolder : public Interactive::Animation::AnimationFolder {
public:
    static void Describe(auto& t) { t.Field("_delay", &DelayFolder::_delay); }

    void Animate(Move::Animation::ISkeletonHandler& skeletonHandler) override {
        ++animateCount;
        // Not owned: the pointer refers to the handler given to the latest Animate and is good
        // only while that component lives.
        lastHandler = &skeletonHandler;
        StartCoroutine(NotifyAfterDelay(_delay));
    }

    int animateCount = 0;
    Move::Animation::ISkeletonHandler* lastHandler = nullptr;

private:
    float _delay = 1;
};

// Glides its own object by an offset, then ends.
class MoveFolder : public Interactive::Animation::AnimationFolder {
public:
    static void Describe(auto& t) {
        t.Field("_offset", &MoveFolder::_offset);
        t.Field("_time", &MoveFolder::_time);
    }

    // The handler is ignored, since it is the folder's own object that moves and not the bird.
    void Animate(Move::Animation::ISkeletonHandler&) override { StartCoroutine(Glide()); }

private:
    Platform::Routine Glide() {
        // Each position is worked out from this one starting point, so rounding errors do not pile
        // up from frame to frame.
        const Platform::Vector3 from = transform().position();
        float elapsed = 0;
        // The slack absorbs the rounding in a sum of frame times: 60 steps of 1/60 s may add up to
        // slightly under 1, and without it a one-second glide could take a 61st frame. With _time
        // 0 the loop is skipped, so nothing is divided by zero and the object has not moved when
        // Notify runs.
        while (elapsed < _time - 1e-4f) {
            co_await Platform::NextFrame{};
            elapsed += Platform::Time::deltaTime();
            // Capped so that the last step does not overshoot. With _time 0.04, the third frame
            // brings elapsed to 0.05 and the ratio to 1.25, which becomes 1 and lands on the full
            // offset.
            const float k = std::min(elapsed / _time, 1.0f);
            transform().SetPosition(from + Platform::Vector3(_offset * k));
        }
        Notify();
    }

    Platform::Vector2 _offset;
    float _time = 1;
};

// The bird as interactions see it; nothing but its transform matters here.
class FakeSkeletonHandler : public Platform::Component, public Move::Animation::ISkeletonHandler {
public:
    Platform::Transform& GetTransform() override { return transform(); }
    void SetAnimation(const Platform::AnimationReference&, float) override {}
    void SetLayer(int) override {}
    void SetDefaultLayer() override {}
    // There is no skin behind this bird, so code that needs one cannot be tested with it.
    Player::ISkinHandler* GetSkinHandler() override { return nullptr; }
};

// Compares axis by axis and not by distance, so points that differ by just under eps on all three
// axes still count as near. A NaN coordinate fails, because comparisons with NaN are false.
inline ::testing::AssertionResult Near(Platform::Vector3 a, Platform::Vector3 b, float eps = 1e-4f) {
    if (std::fabs(a.x - b.x) <= eps && std::fabs(a.y - b.y) <= eps && std::fabs(a.z - b.z) <= eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}
inline ::testing::AssertionResult Near(Platform::Vector2 a, Platform::Vector2 b, float eps = 1e-4f) {
    return Near(Platform::Vector3(a), Platform::Vector3(b), eps);
}

// Has to run before a scene is loaded, because the scene text refers to components by these names.
// SetUp calls it for each test in the process, hence the registrations that take effect once.
inline void RegisterTestTypes() {
    TestTypes::Register();
    TestTypes::RegisterOnce<DelayFolder>("Tests.DelayFolder");
    TestTypes::RegisterOnce<MoveFolder>("Tests.MoveFolder");
    TestTypes::RegisterOnce<FakeSkeletonHandler>("Tests.FakeSkeletonHandler");
    TestTypes::RegisterOnce<Interactive::Animation::AudioHandler>("Interactive.Animation.AudioHandler");
}

// What every interaction scene holds around the object under test ("thing" at (1, 0)): the
// zoom with a camera of size 5 that zooms at once, the bird, named points, and folders on
// an object of their own (so they keep running whatever happens to the thing).
inline std::string SceneAround(const std::string& thingComponents, const std::string& moreObjects = "") {
    // Both arguments are pasted in as raw JSON. thingComponents follows a comma, so it needs at
    // least one component and no comma at either end; moreObjects follows a closed object, so
    // unless it is empty it must begin with a comma.
    return R"({"objects": [
        {"id": "cam", "components": [
            {"type": "Platform.VirtualCamera", "fields": {"lens": {"orthographicSize": 5}}},
            {"type": "CameraSystems.CameraZoom", "fields": {"_virtualCamera": "cam", "_animationTime": 0}}]},
        {"id": "bird", "name": "bird", "position": [-4, 0, 0], "components": [{"type": "Tests.FakeSkeletonHandler"}]},
        {"id": "start", "position": [2, -1, 0]},
        {"id": "look", "position": [3, 2, 0]},
        {"id": "p0", "position": [-2, 0, 0]},
        {"id": "p1", "position": [0, 3, 0]},
        {"id": "p2", "position": [4, 1, 0]},
        {"id": "speaker", "components": [{"type": "Platform.AudioSource", "fields": {"playOnAwake": false}}]},
        {"id": "sound", "components": [{"type": "Interactive.Animation.AudioHandler",
            "fields": {"_audioSource": "speaker", "_audio": "sounds/ding.wav"}}]},
        {"id": "folders", "components": [
            {"type": "Tests.DelayFolder", "id": "short", "fields": {"_delay": 1}},
            {"type": "Tests.DelayFolder", "id": "long", "fields": {"_delay": 3}},
            {"type": "Tests.DelayFolder", "id": "first", "fields": {"_delay": 2}},
            {"type": "Tests.DelayFolder", "id": "second", "fields": {"_delay": 1.5}}]},
        {"id": "thing", "name": "thing", "position": [1, 0, 0], "components": [
            {"type": "BoxCollider2D", "fields": {"size": [2, 2], "isTrigger": true}},
            )" + thingComponents + R"(]})" + moreObjects + R"(
    ]})";
}

// A world built from scene text and stepped 1/60 s at a time, with the input gate closed
// as the bird's interaction listener leaves it before an interaction.
class DropInputFixture : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterTestTypes();
        // The clock and the input gate are static, so values left by an earlier test would
        // otherwise carry over into this one.
        Platform::Time::Reset();
        Input::InputFolder::ResetForTests();
        content.Write("sounds/ding.wav", TestSupport::Wav(0.2, 22050, 1, 16, 0));
    }
    void TearDown() override {
        // Scenes go before the gate is reset, so that whatever components do to the gate on their
        // way out does not reach the next test.
        world.UnloadScenes();
        Input::InputFolder::ResetForTests();
    }

    void Load(const std::string& text) {
        ASSERT_EQ(TestSupport::LoadInto(world, text), "");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Raised before the step, so that callbacks running inside the step see the number of
            // the current frame and not of the one before.
            ++frame;
            TestSupport::StepFrame(world);
        }
    }

    Platform::GameObject& Object(const char* id) {
        Platform::GameObject* go = world.FindBySceneId(id);
        EXPECT_TRUE(go) << id;
        return *go;
    }
    template <class T>
    T& Get(const char* id) {
        T* c = Object(id).GetComponent<T>();
        EXPECT_TRUE(c) << id;
        return *c;
    }
    DelayFolder& Folder(const char* componentId) {
        // Several DelayFolders sit on this one object, so a lookup by type could not tell them
        // apart; the component id does. An unknown id throws, as there is no folder to return a
        // reference to.
        for (const auto& c : Object("folders").components())
            if (c->componentId() == componentId) return dynamic_cast<DelayFolder&>(*c);
        throw std::runtime_error(std::string("no folder ") + componentId);
    }
    // Looks the component up by its base class, so one helper serves whichever kind of drop input
    // the test put on the object.
    Interactive::DropInputInteractive::DropInputBase& Thing() {
        return Get<Interactive::DropInputInteractive::DropInputBase>("thing");
    }
    Move::Animation::ISkeletonHandler& Bird() { return Get<FakeSkeletonHandler>("bird"); }
    float Lens() { return Get<Platform::VirtualCamera>("cam").lens.orthographicSize; }

    bool ColliderOn() { return Get<Platform::BoxCollider2D>("thing").enabled(); }
    std::string State() {
        std::ostringstream s;
        // Gives one comparable line, such as "collider=on lens=5 gate=closed", so a single check
        // covers all three values.
        s << "collider=" << (ColliderOn() ? "on" : "off") << " lens=" << Lens()
          << " gate=" << (Input::InputFolder::IsEnable() ? "open" : "closed");
        return s.str();
    }

    // Notes the thing's start and end, with the frame and, at the end, what the end saw.
    void Listen() {
        // The lambda captures nothing and so can serve as a plain function; the fixture travels as
        // the void pointer and is cast back to the type it was passed as. Listen needs a loaded
        // scene, and events raised before it are not logged.
        Thing().Interacting().Subscribe(this, [](void* f) {
            auto* t = static_cast<DropInputFixture*>(f);
            t->log.push_back("start@" + std::to_string(t->frame));
        });
        Thing().EndInteracting().Subscribe(this, [](void* f) {
            auto* t = static_cast<DropInputFixture*>(f);
            // State is read while the event is still being raised, so the entry shows what was
            // already restored at that moment and not what is put right afterwards.
            t->log.push_back("end@" + std::to_string(t->frame) + " " + t->State());
        });
    }

    // Starts an interaction as the listener would: gate closed, then Interact.
    void Interact() {
        Input::InputFolder::Disable();
        Thing().Interact(Bird());
    }

    // Declared before the world and therefore destroyed after it, so the content outlasts the
    // components that use it.
    TestSupport::TempContent content;
    Platform::World world;
    std::vector<std::string> log;
    int frame = 0;  // what happens in the n-th frame carries n; before the first, 0
};

}  // namespace DropInputTests
