#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "TestSupport.h"
#include "animation/AnimationFolder.h"
#include "contracts/ISkeletonHandler.h"
#include "platform/AssetDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/skeleton/SkeletonAnimator.h"

namespace FolderTest {

// Scene text with "@name" standing for the prop skeleton's animation "name".
inline std::string Expand(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '@')
            out += "skeletons/props.json#";
        else
            out += c;
    }
    return out;
}

// The object "folder" (named Swing) with one folder of `type` and these fields.
inline std::string FolderObject(std::string_view type, std::string_view fields, bool enabled = true) {
    std::string out = R"({"id": "folder", "name": "Swing", "components": [{"type": "Interactive.Animation.)";
    out.append(type).append(R"(", "enabled": )").append(enabled ? "true" : "false");
    out.append(R"(, "fields": {)").append(Expand(fields)).append("}}]}");
    return out;
}

// What a folder asked of the bird, and when (game seconds).
struct BirdCall {
    enum Kind { SetAnimation, SetLayer, SetDefaultLayer, SetRandomSkin };
    Kind kind;
    double at;
    std::string_view animation = {};
    float scale = 0;
    int layer = 0;
};

// The bird as folders see it: it only writes down what it is asked. Room for the calls is
// made up front, so recording allocates nothing.
class FakeSkeletonHandler final : public Platform::Component,
                                  public Move::Animation::ISkeletonHandler,
                                  public Player::ISkinHandler {
public:
    FakeSkeletonHandler() { calls.reserve(256); }

    Platform::Transform& GetTransform() override { return transform(); }
    void SetAnimation(const Platform::AnimationReference& animationRef, float animationScale) override {
        calls.push_back({BirdCall::SetAnimation, Platform::Time::time(), animationRef.name(), animationScale});
    }
    void SetLayer(int value) override {
        calls.push_back({BirdCall::SetLayer, Platform::Time::time(), {}, 0, value});
    }
    void SetDefaultLayer() override { calls.push_back({BirdCall::SetDefaultLayer, Platform::Time::time()}); }
    Player::ISkinHandler* GetSkinHandler() override { return this; }
    void SetRandomSkin() override { calls.push_back({BirdCall::SetRandomSkin, Platform::Time::time()}); }

    std::vector<BirdCall> calls;
};

// Game times at which a folder raised Ended.
struct EndedLog {
    std::vector<double> times;
    EndedLog() { times.reserve(64); }
    static void Record(void* self) { static_cast<EndedLog*>(self)->times.push_back(Platform::Time::time()); }
};

// A world with the prop (an object skeleton playing "rest" in a loop), one sound source with
// three sounds on it (pop, ding, chirp), the bird, and whatever objects a test adds. Frames
// are 1/60 s; times are seconds since the last Animate.
// Where the prop is at a moment: what it plays, looping or not, and whether it holds the end.
struct PropCheck {
    double at;
    const char* playing;
    bool loop;
    bool holdsEnd = false;
};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        TestTypes::Register();
        TestTypes::RegisterOnce<FakeSkeletonHandler>("Tests.FakeSkeletonHandler");
        Platform::AssetDatabase::Clear();
        Platform::Random::Seed(7);
        Copy(std::string(PIPIT_TEST_DATA) + "/skeleton/props.json", "skeletons/props.json");
        for (const char* sound : {"pop", "ding", "chirp"})
            Copy(std::string(PIPIT_SOURCE_CONTENT) + "/sounds/" + sound + ".wav", std::string("sounds/") + sound + ".wav");
        Platform::Log::SetSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        worldPtr.reset();
        Platform::Log::ResetForTests();
        Platform::AssetDatabase::Clear();
    }

    // A fresh world of the standard objects and `objects` (more scene objects, as the inside
    // of a JSON list), after its first frame.
    void Load(const std::string& objects) {
        worldPtr.reset();
        ended.times.clear();
        worldPtr = std::make_unique<Platform::World>();
        std::string text = R"({"objects": [
            {"id": "prop", "name": "Prop", "components": [{"type": "Platform.SkeletonAnimator",
                "fields": {"skeleton": "skeletons/props.json", "animation": "rest", "loop": true}}]},
            {"id": "speaker", "name": "Speaker", "components": [{"type": "Platform.AudioSource",
                "fields": {"playOnAwake": false}}]},
            {"id": "sounds", "name": "Sounds", "components": [
                {"type": "Interactive.Animation.AudioHandler", "id": "pop",
                 "fields": {"_audioSource": "speaker", "_audio": "sounds/pop.wav"}},
                {"type": "Interactive.Animation.AudioHandler", "id": "ding",
                 "fields": {"_audioSource": "speaker", "_audio": "sounds/ding.wav"}},
                {"type": "Interactive.Animation.AudioHandler", "id": "chirp",
                 "fields": {"_audioSource": "speaker", "_audio": "sounds/chirp.wav"}}]},
            {"id": "bird", "name": "Bird", "components": [{"type": "Tests.FakeSkeletonHandler"}]})";
        if (!objects.empty()) text += ",\n" + objects;
        text += "]}";
        auto r = Platform::SceneLoader::LoadSceneText(world(), text, "content/scenes/T.json");
        ASSERT_TRUE(r.ok()) << r.error;
        world().Adopt(std::move(r.objects), world().NewSceneHandle());
        Frame();
        origin = Platform::Time::time();
    }

    Platform::GameObject& Object(std::string_view id) {
        Platform::GameObject* go = world().FindBySceneId(id);
        EXPECT_NE(go, nullptr) << id;
        return *go;
    }
    template <class T>
    T& Get(std::string_view id = "folder") {
        T* c = Object(id).GetComponent<T>();
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
    FakeSkeletonHandler& bird() { return Get<FakeSkeletonHandler>("bird"); }
    Platform::SkeletonAnimator& prop() { return Get<Platform::SkeletonAnimator>("prop"); }
    Platform::AudioSource& speaker() { return Get<Platform::AudioSource>("speaker"); }
    // The name of what the prop's track 0 plays now.
    std::string PropPlays() { return std::string(prop().Current(0).animationName()); }
    std::string SoundPlaying() {
        Platform::AudioSource& s = speaker();
        return s.isPlaying() && s.clip ? s.clip->name() : std::string();
    }

    void Listen(Interactive::Animation::AnimationFolder& folder) { folder.Ended.Subscribe(&ended, &EndedLog::Record); }
    // Animates `folder` with the bird now; later times count from here.
    void Animate(Interactive::Animation::AnimationFolder& folder) {
        origin = Platform::Time::time();
        folder.Animate(bird());
    }

    Platform::World& world() { return *worldPtr; }
    void Frame() { TestSupport::StepFrame(world()); }
    double Since() const { return Platform::Time::time() - origin; }
    double Since(double at) const { return at - origin; }
    // Frames until `seconds` have passed since the last Animate.
    void RunTo(double seconds) {
        while (Since() < seconds - 1e-6) Frame();
    }
    // Runs to the check's moment and looks at the prop's track 0 there.
    void ExpectProp(const PropCheck& check) {
        RunTo(check.at);
        Platform::TrackEntry e = prop().Current(0);
        EXPECT_EQ(e.animationName(), check.playing) << "at " << check.at;
        EXPECT_EQ(e.loop(), check.loop) << "at " << check.at;
        if (check.holdsEnd) {
            EXPECT_GE(e.trackTime(), e.animation()->duration - 1e-3) << "at " << check.at;
        }
    }
    // Seconds after the last Animate of each Ended since then.
    std::vector<double> EndedSince() const {
        std::vector<double> out;
        for (double t : ended.times)
            if (t >= origin - 1e-9) out.push_back(t - origin);
        return out;
    }

    void Copy(const std::string& from, const std::string& to) {
        std::ifstream in(from, std::ios::binary);
        ASSERT_TRUE(in) << from;
        std::stringstream all;
        all << in.rdbuf();
        content.Write(to, all.str());
    }

    TestSupport::TempContent content;
    std::unique_ptr<Platform::World> worldPtr;
    EndedLog ended;
    double origin = 0;
    std::vector<std::string> logged;
};

}  // namespace FolderTest
