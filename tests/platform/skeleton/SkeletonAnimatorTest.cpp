/*
 * Checks how the skeleton animator moves through its tracks: when queued animations take over,
 * which notifications are sent, how entry handles expire, how skins and poses change, and when
 * event keys fire. The fixture loads a rig from temporary content, puts one animator in a World
 * and collects log lines; its Frame steps that world by 1/60 s. An animation set before or during
 * a frame's Update shows in the pose made later in that frame, at time 0, and moves from the next
 * frame on. The event tests at the end load skeletons of their own and do without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "SkeletonTestSupport.h"
#include "TestSupport.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include <filesystem>
#include "platform/skeleton/SkeletonAnimator.h"

using namespace Platform;

namespace {

// NaN rather than 0, because 0 is a time that some cases expect. It equals nothing, itself
// included, so it has to be tested with std::isnan.
constexpr float Unset = std::numeric_limits<float>::quiet_NaN();

class SkeletonAnimator_ : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        data = SkeletonTest::Load(content, "rig", SkeletonTest::Rig, error);
        ASSERT_TRUE(data) << error;
        object = world.CreateGameObject("rig");
        animator = object->AddComponent<SkeletonAnimator>();
        animator->SetSkeleton(data);
        // Installed after loading, so logged holds only what comes after the setup. Each line is
        // copied into a string because the view need not outlive the call.
        Log::SetSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    // The sink captures this, and the log outlives the fixture, so the sink must not stay
    // installed.
    void TearDown() override { Log::ResetForTests(); }

    // One frame of 1/60 s; `beforeLate` runs after the frame's Update.
    template <class F>
    void Frame(F&& beforeLate) {
        TestSupport::StepFrame(world, Engine::FixedStep, [&](FrameStep step) {
            if (step == FrameStep::Update) beforeLate();
        });
    }
    void Frame() {
        Frame([] {});
    }

    // Reads the pose as last made: a track changed since then does not show until the next Frame
    // or ApplyPoseNow.
    float ArmRotation() const { return animator->pose().bones()[static_cast<std::size_t>(data->FindBone("arm"))].rotation; }

    TestSupport::TempContent content;
    World world;
    const SkeletonData* data = nullptr;
    GameObject* object = nullptr;
    SkeletonAnimator* animator = nullptr;
    std::vector<std::string> logged;
};

TEST_F(SkeletonAnimator_, SetAndQueueHandOverAtTheRightTime) {
    enum class Op { Set, Add, EntryScale, AnimatorScale };
    struct Step {
        float at;
        Op op;
        const char* animation = nullptr;
        bool loop = false;
        float value = 0;  // delay, or a time scale
    };
    struct Check {
        float at;
        const char* playing;
        float time = Unset;         // of the playing entry
        float armRotation = Unset;  // of the pose drawn in that frame
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::vector<Check> checks;
    };
    // Frames fall on multiples of 1/60 s, and so do these times.
    const Case cases[] = {
        {"queued behind a loop: it starts at the end of the loop's current cycle",
         {{0, Op::Set, "loop1", true}, {0.3f, Op::Add, "one"}},
         {{0.95f, "loop1"}, {1.05f, "one", 0.05f}}},
        {"queued in a later cycle: at the end of that cycle",
         {{0, Op::Set, "loop1", true}, {1.3f, Op::Add, "one"}},
         {{1.9f, "loop1"}, {2.05f, "one", 0.05f}}},
        {"queued behind a one-shot: at its end",
         {{0, Op::Set, "one"}, {0, Op::Add, "loop1", true}},
         {{0.45f, "one", 0.45f}, {0.55f, "loop1", 0.05f}, {1.6f, "loop1", 1.1f}}},
        {"queued behind a queued one: each waits for the one before",
         {{0, Op::Set, "one"}, {0, Op::Add, "wave"}, {0, Op::Add, "loop1", true}},
         {{0.55f, "wave", 0.05f}, {1.45f, "wave"}, {1.55f, "loop1", 0.05f}}},
        {"a delay after a one-shot",
         {{0, Op::Set, "one"}, {0, Op::Add, "loop1", true, 0.3f}},
         {{0.75f, "one"}, {0.85f, "loop1", 0.05f}}},
        {"a set replaces the queue: the queued entry is dropped",
         {{0, Op::Set, "loop1", true}, {0.2f, Op::Add, "one"}, {0.5f, Op::Set, "spin", true}},
         {{1.05f, "spin", 0.55f}, {2.2f, "spin"}}},
        {"time scale 2 on the entry halves its time",
         {{0, Op::Set, "one"}, {0, Op::EntryScale, nullptr, false, 2}, {0, Op::Add, "loop1", true}},
         {{0.2f, "one", 0.4f}, {0.3f, "loop1", 0.05f}}},
        {"the animator's time scale slows every entry",
         {{0, Op::AnimatorScale, nullptr, false, 0.5f}, {0, Op::Set, "one"}, {0, Op::Add, "loop1", true}},
         {{0.9f, "one", 0.45f}, {1.1f, "loop1", 0.05f}}},
        {"a set shows the new animation in the same frame, unmixed",
         {{0, Op::Set, "spin", true}, {0.5f, Op::Set, "wave"}},
         {{0.45f, "spin", 0.45f, 162}, {0.5f, "wave", 0, 10}, {1.0f, "wave", 0.5f, 90}}},
        {"a one-shot left alone holds its last frame",
         {{0, Op::Set, "wave"}},
         {{3, "wave", Unset, 30}}},
        {"queued behind a loop at time scale 2: at the end of the cycle in the loop's own time",
         {{0, Op::Set, "spin", true}, {0, Op::EntryScale, nullptr, false, 2}, {0.4f, Op::Add, "loop1", true}},
         {{0.45f, "spin", 0.9f}, {0.55f, "loop1", 0.05f}}},
        {"queued behind a one-shot that already holds its end: from its start, at once",
         {{0, Op::Set, "one"}, {1, Op::Add, "loop1", true}},
         {{0.95f, "one"}, {1.05f, "loop1", 4 / 60.0f}}},
        {"queued on an empty track: it plays at once",
         {{0, Op::Add, "one"}},
         {{0, "one", 0}, {1, "one"}}},
    };
    // In the first case "loop1" lasts 1 s and "one" is queued at 0.3 s, so it waits until 1.0 s
    // and has reached 0.05 at 1.05 s. Queued at 1.3 s, it waits until 2.0 s. With a delay of 0.3 s
    // after the 0.5 s of "one", the hand-over falls at 0.8 s, so 0.85 s shows 0.05 again.
    for (const Case& c : cases) {
        // The cases share one animator, so its tracks and time scale are reset here; otherwise the
        // half speed of one case would carry over into the next.
        animator->ClearTracks();
        animator->timeScale = 1;
        TrackEntry last;
        std::size_t nextStep = 0, nextCheck = 0;
        for (int k = 0; nextCheck < c.checks.size() && k < 600; ++k) {
            const double clock = k / 60.0;
            Frame([&] {
                // The slack is needed because the times are floats: 0.3f is a little more than
                // 0.3, and without it that step would slip to the next frame. Steps due together
                // run in their listed order within one frame.
                for (; nextStep < c.steps.size() && c.steps[nextStep].at <= clock + 1e-6; ++nextStep) {
                    const Step& s = c.steps[nextStep];
                    switch (s.op) {
                        case Op::Set: last = animator->SetAnimation(0, s.animation, s.loop); break;
                        case Op::Add: last = animator->AddAnimation(0, s.animation, s.loop, s.value); break;
                        // Acts on the entry that the latest Set or Add returned. At scale 2 a 1 s
                        // cycle of "spin" ends after 0.5 s on the clock, so "loop1" queued at 0.4
                        // s has reached 0.05 at 0.55 s.
                        case Op::EntryScale: last.SetTimeScale(s.value); break;
                        case Op::AnimatorScale: animator->timeScale = s.value; break;
                    }
                }
            });
            // Runs once Frame has returned, so it sees the pose and the times of the finished
            // frame, including the effect of the steps just taken.
            for (; nextCheck < c.checks.size() && c.checks[nextCheck].at <= clock + 1e-6; ++nextCheck) {
                const Check& check = c.checks[nextCheck];
                TrackEntry playing = animator->Current(0);
                EXPECT_EQ(playing.animationName(), check.playing) << c.what << " at " << check.at;
                if (!std::isnan(check.time)) {
                    EXPECT_NEAR(playing.trackTime(), check.time, 1e-3) << c.what << " at " << check.at;
                }
                if (!std::isnan(check.armRotation)) {
                    // "spin" turns 360 degrees a second, 162 at 0.45 s, which is 6 a frame, so
                    // half a degree still tells neighbouring frames apart.
                    EXPECT_NEAR(ArmRotation(), check.armRotation, 0.5f) << c.what << " at " << check.at;
                }
            }
        }
        EXPECT_EQ(nextCheck, c.checks.size()) << c.what;
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(SkeletonAnimator_, EntriesAreToldStartCompleteAndEndInOrder) {
    struct Record {
        SkeletonAnimator* animator;
        std::vector<std::string> lines;
    } record{animator, {}};
    // The lambdas capture nothing; record comes back to them as the untyped first argument, so it
    // has to live as long as the frames that notify it.
    animator->AnimationStarted.Subscribe(&record, [](void* r, TrackEntry e) {
        static_cast<Record*>(r)->lines.push_back("start " + std::string(e.animationName()));
    });
    animator->AnimationCompleted.Subscribe(&record, [](void* r, TrackEntry e) {
        auto& rec = *static_cast<Record*>(r);
        rec.lines.push_back("complete " + std::string(e.animationName()));
        // A listener may change the track from inside the notification.
        if (e.animationName() == "one") rec.animator->SetAnimation(0, "spin", true);
    });
    animator->AnimationEnded.Subscribe(&record, [](void* r, TrackEntry e) {
        static_cast<Record*>(r)->lines.push_back("end " + std::string(e.animationName()));
    });
    animator->SetAnimation(0, "loop1", true);
    for (int k = 0; k <= 96; ++k) {
        // Frame 18 is 0.3 s, so "one" waits for the end of the cycle near frame 60 and completes
        // near frame 90, which leaves a few of the 97 frames for "spin" to take over.
        if (k == 18) animator->AddAnimation(0, "one", false);
        Frame();
    }
    // The set made inside the completion of "one" is told after that completion, so the end of
    // "one" and the start of "spin" follow in the usual order.
    const std::vector<std::string> expected = {"start loop1", "complete loop1", "end loop1", "start one",
                                               "complete one", "end one",     "start spin"};
    EXPECT_EQ(record.lines, expected);
    EXPECT_EQ(animator->Current(0).animationName(), "spin");
}

TEST_F(SkeletonAnimator_, EntryHandlesNeverOutliveTheirEntry) {
    TrackEntry first = animator->SetAnimation(0, "one", false);
    TrackEntry queued = animator->AddAnimation(0, "loop1", true);
    ASSERT_TRUE(first && queued);
    EXPECT_TRUE(first.IsCurrent());
    EXPECT_FALSE(queued.IsCurrent());
    queued.SetTimeScale(3);
    for (int k = 0; k < 40; ++k) Frame();
    EXPECT_FALSE(first) << "finished into the next";
    EXPECT_TRUE(queued.IsCurrent());
    EXPECT_FLOAT_EQ(queued.timeScale(), 3);

    TrackEntry spin = animator->SetAnimation(0, "spin", true);
    EXPECT_FALSE(queued) << "replaced";
    queued.SetTimeScale(5);  // reaches nothing
    // An expired handle must not reach the entry that took over its track: the 5 set through it
    // leaves this one at 1.
    EXPECT_FLOAT_EQ(spin.timeScale(), 1);
    EXPECT_EQ(queued.animationName(), "loop1") << "the name stays readable";

    world.Destroy(object);
    // The handle is checked only after the flush, when the object is gone. From then on it ignores
    // a set and reads a time scale of 0.
    world.FlushDestroyed();
    EXPECT_FALSE(spin);
    spin.SetTimeScale(2);
    EXPECT_FLOAT_EQ(spin.timeScale(), 0);
}

TEST_F(SkeletonAnimator_, UnknownNamesAreLoggedAndChangeNothing) {
    TrackEntry playing = animator->SetAnimation(0, "spin", true);
    struct Case {
        const char* what;
        std::function<TrackEntry()> call;
        const char* logged;
    };
    const Case cases[] = {
        {"set", [&] { return animator->SetAnimation(0, "hop", true); }, "SetAnimation: skeleton 'skeletons/rig.json' has no animation 'hop'"},
        {"queue", [&] { return animator->AddAnimation(0, "hop", true); }, "AddAnimation: skeleton 'skeletons/rig.json' has no animation 'hop'"},
        {"track", [&] { return animator->SetAnimation(9, "one", true); }, "SetAnimation: no track 9"},
        {"reference", [&] { return animator->SetAnimation(0, AnimationReference{}, true); }, "SetAnimation: empty animation reference"},
    };
    for (const Case& c : cases) {
        logged.clear();
        EXPECT_FALSE(c.call()) << c.what;
        ASSERT_EQ(logged.size(), 1u) << c.what;
        EXPECT_NE(logged[0].find(c.logged), std::string::npos) << logged[0];
        EXPECT_TRUE(playing.IsCurrent()) << c.what;
    }
    EXPECT_FLOAT_EQ(animator->Duration("hop"), 0);
    EXPECT_FLOAT_EQ(animator->Duration("slide"), 1.5f);
}

TEST_F(SkeletonAnimator_, ASkeletonSetAsAFieldGetsItsPose) {
    GameObject* other = world.CreateGameObject("copy");
    auto* direct = other->AddComponent<SkeletonAnimator>();
    // Written straight to the fields, without SetSkeleton or SetSkin. No frame is stepped either,
    // so the pose must be there as soon as SetAnimation has returned.
    direct->skeleton = data;
    direct->skin = "Blue";
    EXPECT_TRUE(direct->SetAnimation(0, "spin", true));
    EXPECT_EQ(direct->pose().bones().size(), data->bones().size());
    EXPECT_EQ(direct->pose().AttachmentOf(0)->kind, AttachmentKind::RoundedRectangle) << "the skin field is kept";
}

TEST_F(SkeletonAnimator_, WhatIsSetBeforeTheAnimatorWakesIsKept) {
    // A hidden object's animator is told what to play before its object first shows.
    GameObject* hidden = world.CreateGameObject("hidden");
    // Deactivated before the component is added, so the animator has not woken when the calls
    // below reach it.
    hidden->SetActive(false);
    auto* late = hidden->AddComponent<SkeletonAnimator>();
    late->skeleton = data;
    // These two fields ask for "one" without looping. The explicit SetAnimation below contradicts
    // both and has to win when the object wakes.
    late->animation = "one";
    late->loop = false;
    ASSERT_TRUE(late->SetAnimation(0, "spin", true));
    ASSERT_TRUE(late->SetSkin("Blue"));
    hidden->SetActive(true);
    Frame();
    EXPECT_EQ(late->Current(0).animationName(), "spin");
    EXPECT_TRUE(late->Current(0).loop());
    EXPECT_EQ(late->skin, "Blue");
}

TEST_F(SkeletonAnimator_, SkinsChangeAndAnUnknownOneKeepsTheCurrent) {
    // Kept as a pointer so the last line can check that the default skin brings back the very same
    // attachment, not just one of the same kind.
    const AttachmentData* body = animator->pose().AttachmentOf(0);
    EXPECT_TRUE(animator->SetSkin("Blue"));
    EXPECT_EQ(animator->skin, "Blue");
    EXPECT_EQ(animator->pose().AttachmentOf(0)->kind, AttachmentKind::RoundedRectangle);
    EXPECT_FALSE(animator->SetSkin("Dress_9"));
    EXPECT_EQ(animator->skin, "Blue");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("has no skin 'Dress_9'; keeping 'Blue'"), std::string::npos) << logged[0];
    EXPECT_TRUE(animator->SetSkin("default"));
    EXPECT_EQ(animator->pose().AttachmentOf(0), body);
}

TEST_F(SkeletonAnimator_, SetupPoseAndApplyingAtOnce) {
    animator->SetAnimation(0, "blink", true);
    for (int k = 0; k < 32; ++k) Frame();  // just past half a second: red-blue half way, "closed" shown
    ASSERT_NEAR(animator->pose().slots()[0].color.r, 0.5f, 0.03f);
    ASSERT_EQ(animator->pose().AttachmentOf(0)->kind, AttachmentKind::Ellipse);

    // Resets the colour and the attachment that the track wrote. The track itself plays on, so the
    // next pose writes them again.
    animator->SetSlotsToSetupPose();
    EXPECT_EQ(animator->pose().slots()[0].color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(animator->pose().AttachmentOf(0)->kind, AttachmentKind::Rectangle);
    animator->ApplyPoseNow();
    EXPECT_EQ(animator->pose().AttachmentOf(0)->kind, AttachmentKind::Ellipse) << "the playing animation keys it again";
    // 32 frames were stepped and the first showed 0, so the time stands at 31/60 s, and
    // ApplyPoseNow must add nothing to it.
    EXPECT_NEAR(animator->Current(0).trackTime(), 31 / 60.0, 1e-5) << "and time does not move";
}

TEST_F(SkeletonAnimator_, ApplyingAtOnceShowsAChangeMadeAfterTheLateStep) {
    animator->SetAnimation(0, "spin", true);
    for (int k = 0; k < 15; ++k) Frame();
    // The 15th frame shows 14/60 s, and at 6 degrees a frame that is 84.
    ASSERT_NEAR(ArmRotation(), 84, 0.5f);
    animator->SetAnimation(0, "wave", false);
    EXPECT_NEAR(ArmRotation(), 84, 0.5f) << "nothing moves before the next pose";
    animator->ApplyPoseNow();
    EXPECT_NEAR(ArmRotation(), 10, 1e-3f);
    // The new entry has not lost time to the early pose: its first frame still shows 0.
    Frame();
    EXPECT_NEAR(animator->Current(0).trackTime(), 0, 1e-9);
    Frame();
    EXPECT_NEAR(animator->Current(0).trackTime(), 1 / 60.0, 1e-6);
}

TEST_F(SkeletonAnimator_, ANewAnimationStartsFromTheSetupLook) {
    animator->SetAnimation(0, "blink", false);
    for (int k = 0; k < 80; ++k) Frame();
    ASSERT_EQ(animator->pose().AttachmentOf(0), nullptr) << "blink hides the body after 1 s";
    // No setup-pose call is made here: the change of animation alone has to bring back the
    // attachment and the white colour.
    animator->SetAnimation(0, "loop1", true);
    Frame();
    ASSERT_TRUE(animator->pose().AttachmentOf(0));
    EXPECT_EQ(animator->pose().AttachmentOf(0)->kind, AttachmentKind::Rectangle);
    EXPECT_EQ(animator->pose().slots()[0].color, (Color{1, 1, 1, 1}));
}

}  // namespace

namespace {

constexpr const char* Ticker = R"({
  "bones": [{"name": "root"}],
  "slots": [],
  "skins": {"default": {"attachments": {}}},
  "animations": {
    "tick": {"duration": 0.5, "events": [{"time": 0, "name": "a"}, {"time": 0.25, "name": "b"}]},
    "shot": {"duration": 0.5, "events": [{"time": 0.4, "name": "bang", "sound": "sounds/pop.wav", "volume": 0.5}]}
  }
})";

// Event keys fire once each time the playing time passes them, cycle after cycle, never
// past a hand-over, and a key's sound plays on the object's source.
TEST(SkeletonEvents, KeysFireAsTimePassesThemAndPlayTheirSound) {
    TestSupport::TempContent content;
    // The sound must be in place before the skeleton loads, because a key whose file is missing
    // gets a placeholder that plays nothing.
    std::filesystem::create_directories(content.path() / "sounds");
    std::filesystem::copy_file(std::filesystem::path(PIPIT_SOURCE_CONTENT) / "sounds/pop.wav",
                               content.path() / "sounds/pop.wav");
    std::string error;
    const SkeletonData* data = SkeletonTest::Load(content, "ticker", Ticker, error);
    ASSERT_TRUE(data) << error;
    World world;
    GameObject* object = world.CreateGameObject("ticker");
    auto* source = object->AddComponent<AudioSource>();
    auto* animator = object->AddComponent<SkeletonAnimator>();
    animator->SetSkeleton(data);
    struct Heard {
        std::vector<std::string> lines;
    } heard;
    animator->AnimationEvent.Subscribe(&heard, [](void* h, TrackEntry, const AnimationEventKey& key) {
        // Turns the time back into a frame number at 60 frames a second, so "b@17" means that b
        // was heard in frame 17.
        static_cast<Heard*>(h)->lines.push_back(key.name + "@" + std::to_string(std::lround(Time::time() * 60)));
    });
    // The clock is static and shared between tests, so it is reset to make the frame numbers
    // independent of what ran before.
    Time::Reset();
    animator->SetAnimation(0, "tick", true);
    auto frame = [&] { TestSupport::StepFrame(world); };
    for (int f = 0; f < 66; ++f) {
        if (f == 40) animator->AddAnimation(0, "shot", false);
        frame();
    }
    // "tick" runs from frame 2 (set in frame 1, moving from the next); "shot" takes over at
    // the end of the cycle in which it was queued.
    const std::vector<std::string> expected = {"a@2", "b@17", "a@32", "b@47", "bang@86"};
    // A key is heard in the frame that moves past it. "tick" stands at 0 in frame 1 and at 0.25 s
    // in frame 16, so b comes in 17. Its second cycle ends at frame 61, where "shot" starts; 0.4 s
    // is 24 frames more, which gives 85, and "bang" comes in 86. No third a is heard, as the
    // hand-over comes first.
    for (int f = 66; f < 86; ++f) frame();
    EXPECT_EQ(heard.lines, expected);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(world.Service<AudioSystem>().voiceCount(), 1) << "the key's sound plays on the object's source";
    for (int f = 86; f < 120; ++f) frame();
    EXPECT_EQ(heard.lines, expected) << "a one-shot held at its end fires nothing more";
}

TEST(SkeletonEvents, ABadEventKeyNamesItsField) {
    TestSupport::TempContent content;
    std::string error;
    EXPECT_FALSE(SkeletonTest::Load(content, "bad", R"({"bones": [{"name": "root"}], "slots": [],
        "skins": {"default": {"attachments": {}}},
        "animations": {"a": {"duration": 1, "events": [{"time": 0.5, "volume": 3}]}}})", error));
    EXPECT_NE(error.find("animations.a.events[0].volume"), std::string::npos) << error;
    // This path climbs out of the content folder, which is an error, unlike a file that is merely
    // missing inside it, as in the last case below.
    EXPECT_FALSE(SkeletonTest::Load(content, "bad2", R"({"bones": [{"name": "root"}], "slots": [],
        "skins": {"default": {"attachments": {}}},
        "animations": {"a": {"duration": 1, "events": [{"time": 0.5, "sound": "../sounds/none.wav"}]}}})", error));
    EXPECT_NE(error.find("events[0].sound"), std::string::npos) << error;
    // A missing sound is no broken skeleton: the key stays and plays nothing.
    const SkeletonData* quiet = SkeletonTest::Load(content, "quiet", R"({"bones": [{"name": "root"}], "slots": [],
        "skins": {"default": {"attachments": {}}},
        "animations": {"a": {"duration": 1, "events": [{"time": 0.5, "sound": "sounds/none.wav"}]}}})", error);
    ASSERT_TRUE(quiet) << error;
    ASSERT_EQ(quiet->animations().at(0).events.size(), 1u);
    ASSERT_TRUE(quiet->animations().at(0).events[0].sound);
    EXPECT_TRUE(quiet->animations().at(0).events[0].sound->isPlaceholder());
}

}  // namespace
