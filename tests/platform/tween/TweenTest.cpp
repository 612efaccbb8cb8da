/*
 * Tests the tween system: easing curves, tweens of transforms and plain floats, sequences,
 * callbacks, killing, and what happens when a target is destroyed. Most tests make a tween through
 * Tweens, step the fixture's world a number of frames and compare the value with one worked out by
 * hand. Completion callbacks append to a shared log, which shows which ones ran and in what order.
 * A step is a sixtieth of a second, so 30 frames are half a second. The last test does the same
 * through a whole Engine with a scene change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "platform/TestComponents.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"

using namespace Platform;

namespace {

// Shared by the callbacks and the tests. SetUp empties it, and tests that loop over cases clear it
// again themselves.
std::vector<std::string> g_log;

// A float behind a getter and a setter, as an image's alpha is.
class Gauge : public Component {
public:
    float value() const { return _value; }
    void SetValue(float v) { _value = v; }
    // A member callback, used to see whether a completion still calls a component that has been
    // destroyed.
    void Done() { g_log.push_back("gauge.Done"); }

private:
    float _value = 0;
};

// Restarts its own tween from its completion callback, as endless bounces do.
class Looper : public Component {
public:
    int rounds = 0;
    TweenHandle tween;
    void Go() {
        // Even rounds go to 1 and odd rounds back to 0, so each restart has a real distance to
        // cover. A round lasts 0.25 seconds, or 15 frames.
        tween = Tweens::LocalPositionAxis(transform(), Axis::X, rounds % 2 ? 0.0f : 1.0f, 0.25f)
                    .OnComplete<&Looper::Next>(this);
    }
    void Next() {
        // Counted before Go, which picks its direction from the number.
        ++rounds;
        Go();
    }
};

// Expects the pointer to be a zero-terminated text, as Tag provides.
void Note(void* text) { g_log.push_back(static_cast<const char*>(text)); }
// The callback takes a plain void pointer, so const is cast away here. That holds as long as Note
// only reads, and the literals passed in live as long as the program.
void* Tag(const char* text) { return const_cast<char*>(text); }

// Brings an angle into the range above -180 up to and including 180. For 10 - 350 = -340, fmod
// leaves -340 and adding 360 gives 20.
float WrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestTypes::Register();
        TestTypes::RegisterOnce<Gauge>("Tests.Gauge");
        TestTypes::RegisterOnce<Looper>("Tests.Looper");
        // Time is global rather than part of the world, so a test must not inherit the clock or
        // the scale of the one before.
        Time::Reset();
        Time::SetTimeScale(1);
        g_log.clear();
        go = world.CreateGameObject("target");
        t = &go->transform();
    }
    // Some tests leave the scale at another value; this restores it for tests outside the fixture
    // as well.
    void TearDown() override { Time::SetTimeScale(1); }

    void Frame() { TestSupport::StepFrame(world); }
    void Frames(int n) { TestSupport::StepFrames(world, n); }
    // Gives access to the slot counts, which the tests use to see whether finished tweens return
    // their place.
    TweenManager& manager() { return world.Service<TweenManager>(); }

    World world;
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, float eps, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

TEST(Ease, KnownPointsAndShape) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // For example InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and InOutCubic there is 4 * 0.25
    // cubed = 0.0625. The in and out forms of one curve mirror each other, so 0.25 pairs with
    // 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.2928932f},
        {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.25f, 0.1464466f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    EXPECT_EQ(DefaultEase, Ease::OutQuad);
    // Every ease runs from 0 to 1 without going back or past: rotations and alphas stay in range.
    for (const auto& [name, e] : EnumNames<Ease>::values) {
        EXPECT_NEAR(Evaluate(e, 0), 0, 1e-6f) << name;
        EXPECT_NEAR(Evaluate(e, 1), 1, 1e-6f) << name;
        float last = 0;
        for (int i = 1; i <= 100; ++i) {
            float v = Evaluate(e, static_cast<float>(i) / 100);
            // The small allowance is for float rounding between neighbouring samples, not for a
            // curve that turns back.
            EXPECT_GE(v, last - 1e-6f) << name << " at " << i;
            EXPECT_LE(v, 1 + 1e-6f) << name;
            last = v;
        }
    }
}

TEST_F(TweenTest, EachPropertyReachesItsEndAndFollowsTheEase) {
    // Under a moved, turned and grown parent, so world and local values differ.
    GameObject* parent = world.CreateGameObject("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalEulerAngles({0, 0, 30});
    // With false the child keeps its local values, so it lands at world (10, 0, 0) turned by 30
    // degrees. Those are the start values of the world position and world rotation cases.
    t->SetParent(&parent->transform(), false);
    Gauge* gauge = go->AddComponent<Gauge>();

    struct Case {
        const char* name;
        Ease ease;
        std::function<TweenHandle()> make;
        std::function<Vector3()> read;
        Vector3 from, to;
        std::function<Vector3()> untouched;  // what the tween must leave alone
    };
    // The names go into the failure messages. In the quaternion case world z runs from 30 to 120,
    // so with the default OutQuad it is 30 + 90 * 0.75 = 97.5 at half time.
    const Case cases[] = {
        {"position", DefaultEase, [&] { return Tweens::Position(*t, {12, 4, 1}, 1); }, [&] { return t->position(); },
         {10, 0, 0}, {12, 4, 1}, [&] { return t->localScale(); }},
        {"local position", Ease::Linear, [&] { return Tweens::LocalPosition(*t, {2, -2, 0}, 1); },
         [&] { return t->localPosition(); }, {0, 0, 0}, {2, -2, 0}, [&] { return t->localScale(); }},
        {"local y", Ease::InQuad, [&] { return Tweens::LocalPositionAxis(*t, Axis::Y, 3, 1); },
         [&] { return t->localPosition(); }, {0, 0, 0}, {0, 3, 0}, [&] { return t->localScale(); }},
        {"local scale", DefaultEase, [&] { return Tweens::LocalScale(*t, {2, 3, 1}, 1); },
         [&] { return t->localScale(); }, {1, 1, 1}, {2, 3, 1}, [&] { return t->localPosition(); }},
        {"scale x", Ease::InOutCubic, [&] { return Tweens::LocalScaleAxis(*t, Axis::X, 0, 1); },
         [&] { return t->localScale(); }, {1, 1, 1}, {0, 1, 1}, [&] { return t->localPosition(); }},
        {"local rotation (euler)", Ease::Linear, [&] { return Tweens::LocalRotation(*t, Vector3{0, 0, 90}, 1); },
         [&] { return Vector3{0, 0, t->localEulerAngles().z}; }, {0, 0, 0}, {0, 0, 90},
         [&] { return t->localPosition(); }},
        {"rotation (quaternion)", DefaultEase,
         [&] { return Tweens::Rotation(*t, Quaternion::Euler(0, 0, 120), 1); },
         [&] { return Vector3{0, 0, t->eulerAngles().z}; }, {0, 0, 30}, {0, 0, 120},
         [&] { return t->localScale(); }},
        {"float (members)", DefaultEase,
         [&] { return Tweens::Float<&Gauge::value, &Gauge::SetValue>(*gauge, 8, 1); },
         [&] { return Vector3{gauge->value(), 0, 0}; }, {0, 0, 0}, {8, 0, 0}, [&] { return t->localScale(); }},
        {"float (lambdas)", Ease::OutSine,
         [&] {
             // The same property as the case before, but through lambdas and towards a negative
             // value.
             return Tweens::Float(
                 *gauge, [](Gauge& g) { return g.value(); }, [](Gauge& g, float v) { g.SetValue(v); }, -4, 1);
         },
         [&] { return Vector3{gauge->value(), 0, 0}; }, {0, 0, 0}, {-4, 0, 0}, [&] { return t->localScale(); }},
    };
    for (const Case& c : cases) {
        // Only local values are reset and the parent stays, so each case starts from the same
        // place whatever the last one changed.
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(Quaternion::Identity());
        t->SetLocalScale(Vector3One);
        gauge->SetValue(0);
        // Read after the reset and before the tween exists, to be compared once the tween has
        // ended.
        const Vector3 untouched = c.untouched();
        ExpectNear(c.read(), c.from, 1e-4f, std::string(c.name) + " before");
        TweenHandle h = c.make();
        // Cases with the default ease skip this call, so they also check that a new tween has that
        // ease without being told.
        if (c.ease != DefaultEase) h.SetEase(c.ease);
        Frames(30);
        // For the world position, x goes from 10 to 12 and OutQuad at half time is 0.75, so 11.5
        // is expected.
        ExpectNear(c.read(), c.from + (c.to - c.from) * Evaluate(c.ease, 0.5f), 2e-3f, std::string(c.name) + " half");
        EXPECT_TRUE(h.IsPlaying()) << c.name;
        Frames(30);
        ExpectNear(c.read(), c.to, 1e-4f, std::string(c.name) + " end");
        ExpectNear(c.untouched(), untouched, 1e-6f, std::string(c.name) + " untouched");
        EXPECT_FALSE(h.IsActive()) << c.name;
        Frames(5);  // no further writes after the end
        ExpectNear(c.read(), c.to, 1e-4f, std::string(c.name) + " after");
    }
}

// Two tweens on one vector at the same time. After 30 frames x is half way to 4 and y has arrived
// at -2. If either wrote the whole vector, it would undo the other.
TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOthers) {
    Tweens::LocalPositionAxis(*t, Axis::X, 4, 1).SetEase(Ease::Linear);
    Tweens::LocalPositionAxis(*t, Axis::Y, -2, 0.5f).SetEase(Ease::Linear);
    Frames(30);
    ExpectNear(t->localPosition(), {2, -2, 0}, 1e-3f, "half");
    Frames(30);
    ExpectNear(t->localPosition(), {4, -2, 0}, 1e-4f, "end");
}

TEST_F(TweenTest, StartsFromTheValueAtItsFirstUpdate) {
    // Made, then the object is moved in the same frame: the tween starts from where it was moved.
    TweenHandle h = Tweens::LocalPositionAxis(*t, Axis::X, 4, 1).SetEase(Ease::Linear);
    // The start is read at the first update, so the tween runs from 2 to 4 and is at 3 half way. A
    // start read at creation would give 2.
    t->SetLocalPosition({2, 0, 0});
    Frames(30);
    EXPECT_NEAR(t->localPosition().x, 3, 1e-3f);
    // Killed so that it does not write the same axis as the sequence below.
    h.Kill();

    // In a sequence a step reads its start when the sequence reaches it.
    t->SetLocalPosition({0, 0, 0});
    TweenSequence s = Tweens::Sequence(world);
    s.Append(Tweens::LocalPositionAxis(*t, Axis::X, 2, 0.5f))
        .AppendInterval(0.5f)
        .Append(Tweens::LocalPositionAxis(*t, Axis::X, 0, 1).SetEase(Ease::Linear));
    // 0.75 seconds, which is in the middle of the interval that runs from 0.5 to 1.
    Frames(45);
    EXPECT_NEAR(t->localPosition().x, 2, 1e-4f);
    t->SetLocalPosition({10, 0, 0});  // during the interval
    // 15 frames use up the interval and 30 are half of the last step, which now starts from 10 and
    // so is at 5.
    Frames(15 + 30);
    EXPECT_NEAR(t->localPosition().x, 5, 2e-2f);
    // One frame more than the remaining 30, to allow for rounding when many small time steps are
    // added up.
    Frames(31);
    EXPECT_NEAR(t->localPosition().x, 0, 1e-4f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequencePlaysStepsInOrderThenCompletes) {
    // A tween made on its own plays at once. Append takes it over, and from then on the sequence
    // decides when it runs.
    TweenHandle grow = Tweens::LocalScale(*t, {2, 2, 2}, 0.5f).OnComplete(&Note, Tag("grow"));
    TweenHandle move = Tweens::LocalPosition(*t, {3, 0, 0}, 0.5f).SetEase(Ease::Linear)
                           .OnComplete(&Note, Tag("move"));
    TweenSequence s = Tweens::Sequence(world);
    s.Append(grow).Append(move).OnComplete(&Note, Tag("sequence"));

    EXPECT_TRUE(grow.IsPlaying());
    // A waiting step is active but not playing; the two questions differ only in such a state.
    EXPECT_TRUE(move.IsActive());
    EXPECT_FALSE(move.IsPlaying());  // waits its turn
    Frames(15);
    EXPECT_EQ(t->localPosition().x, 0) << "the second step does not run early";
    Frames(15);
    ExpectNear(t->localScale(), {2, 2, 2}, 1e-5f, "first step done");
    EXPECT_EQ(g_log, std::vector<std::string>{"grow"});
    EXPECT_TRUE(move.IsPlaying());
    Frames(15);
    EXPECT_NEAR(t->localPosition().x, 1.5f, 2e-2f);
    Frames(16);
    // The last step's callback runs before that of the sequence containing it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"grow", "move", "sequence"}));
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TweenTest, StepsShorterThanAFrameHandOnTheRestOfIt) {
    // Four steps of 1.5 frames each take six frames, not eight.
    TweenSequence s = Tweens::Sequence(world);
    // 0.025 seconds are 1.5 frames. If the rest of a frame were dropped at each end, a step would
    // take two whole frames.
    for (float x : {1.0f, 2.0f, 3.0f, 4.0f}) s.Append(Tweens::LocalPositionAxis(*t, Axis::X, x, 0.025f));
    Frames(5);
    // Five frames are about 0.083 seconds, less than the 0.1 the four steps need together.
    EXPECT_TRUE(s.IsActive());
    Frame();
    EXPECT_FALSE(s.IsActive());
    EXPECT_NEAR(t->localPosition().x, 4, 1e-6f);
}

TEST_F(TweenTest, NestedAndEmptySequencesComplete) {
    TweenSequence inner = Tweens::Sequence(world);
    inner.Append(Tweens::LocalPositionAxis(*t, Axis::X, 1, 0.25f)).OnComplete(&Note, Tag("inner"));
    TweenSequence outer = Tweens::Sequence(world);
    outer.Append(inner).Append(Tweens::LocalPositionAxis(*t, Axis::Y, 1, 0.25f))
        .OnComplete(&Note, Tag("outer"));
    // With no steps this has nothing to wait for, yet it still completes in an update and not
    // while it is being made.
    Tweens::Sequence(world).OnComplete(&Note, Tag("empty"));
    Frame();
    EXPECT_EQ(g_log, std::vector<std::string>{"empty"});
    // The two steps of 0.25 seconds need 30 frames together. With the frame above, 32 have run.
    Frames(31);
    ExpectNear(t->localPosition(), {1, 1, 0}, 1e-5f, "both steps");
    EXPECT_EQ(g_log, (std::vector<std::string>{"empty", "inner", "outer"}));
}

TEST_F(TweenTest, PunchReturnsToItsStartAndStaysInBounds) {
    struct Case {
        Vector3 punch;
        int vibrato;
        float elasticity;
        float duration;
    };
    // The cases cover even and uneven punches, one axis without any punch, no elasticity, and a
    // vibrato of 0.
    const Case cases[] = {
        {{0.1f, 0.1f, 0.1f}, 4, 1, 0.5f},  // a bounce of the animation folders
        {{0.5f, -0.3f, 0}, 10, 0.5f, 1},
        {{0.4f, 0.4f, 0.4f}, 1, 0, 0.3f},  // no elasticity: never below the start
        {{0.2f, 0.2f, 0.2f}, 0, 1, 0.4f},  // a vibrato below one still shakes once
    };
    for (const Case& c : cases) {
        const Vector3 start{1.5f, 0.8f, 1};
        t->SetLocalScale(start);
        TweenHandle h = Tweens::PunchScale(*t, c.punch, c.duration, c.vibrato, c.elasticity)
                            .OnComplete(&Note, Tag("punch"));
        g_log.clear();
        float furthest = 0, lowest = 0;
        // One frame more than the duration needs, so 0.5 seconds gives 31.
        const int frames = static_cast<int>(std::ceil(c.duration * 60)) + 1;
        for (int i = 0; i < frames; ++i) {
            Frame();
            const Vector3 s = t->localScale();
            const float pv[3] = {c.punch.x, c.punch.y, c.punch.z};
            const float sv[3] = {s.x, s.y, s.z};
            const float st[3] = {start.x, start.y, start.z};
            // Expresses the offset as a share of the punch, so one pair of bounds fits all axes.
            // With a punch of -0.3 from 0.8, a value of 0.65 gives -0.15 / -0.3 = 0.5.
            for (int a = 0; a < 3; ++a) {
                // Offsets along the punch are positive, against it negative.
                const float along = pv[a] == 0 ? 0 : (sv[a] - st[a]) / pv[a];
                // An axis without punch must keep its value exactly. It is also kept out of the
                // division above.
                if (pv[a] == 0) {
                    EXPECT_EQ(sv[a], st[a]);
                }
                EXPECT_LE(along, 1 + 1e-5f);
                // The elasticity limits the swing to the far side: at 0.5 the value may pass its
                // start by half the punch, at 0 not at all.
                EXPECT_GE(along, -c.elasticity - 1e-5f);
                furthest = std::max(furthest, along);
                lowest = std::min(lowest, along);
            }
        }
        ExpectNear(t->localScale(), start, 1e-6f, "settles on its start");
        EXPECT_EQ(g_log, std::vector<std::string>{"punch"});
        // The bounds alone would hold for a tween that never moves, so this and the next check ask
        // for real movement.
        EXPECT_GT(furthest, 0.5f) << "it did punch";
        if (c.elasticity > 0) {
            EXPECT_LT(lowest, -0.2f * c.elasticity) << "swings past the start";
        }
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTest, KillStopsWhereItIsOrCompletes) {
    struct Case {
        bool complete;
        float expectedX;
        std::vector<std::string> log;
    };
    // Stopped half way to 4, a plain kill leaves x at 2 and logs nothing. A completing kill jumps
    // to 4 and runs the callback.
    const Case cases[] = {{false, 2, {}}, {true, 4, {"done"}}};
    for (const Case& c : cases) {
        g_log.clear();
        t->SetLocalPosition({0, 0, 0});
        TweenHandle h = Tweens::LocalPositionAxis(*t, Axis::X, 4, 1).SetEase(Ease::Linear)
                            .OnComplete(&Note, Tag("done"));
        Frames(30);
        h.Kill(c.complete);
        EXPECT_FALSE(h.IsActive());
        EXPECT_NEAR(t->localPosition().x, c.expectedX, 1e-3f);
        // 30 frames were left when the tween was killed, so 40 go past the end it would have had.
        Frames(40);
        EXPECT_NEAR(t->localPosition().x, c.expectedX, 1e-3f) << "no write after the kill";
        EXPECT_EQ(g_log, c.log);
        h.Kill(true);  // a second kill does nothing
        EXPECT_EQ(g_log, c.log);
    }
}

TEST_F(TweenTest, CompletingASequenceRunsTheRestInOrder) {
    TweenSequence s = Tweens::Sequence(world);
    s.Append(Tweens::LocalPositionAxis(*t, Axis::X, 1, 1).OnComplete(&Note, Tag("x")))
        .Append(Tweens::LocalScale(*t, {3, 3, 3}, 1).OnComplete(&Note, Tag("scale")))
        .OnComplete(&Note, Tag("sequence"));
    Frames(10);
    // The first step is still under way and the second has not begun. Completing takes both to
    // their ends and runs their callbacks before the sequence's own.
    s.Kill(true);
    ExpectNear(t->localPosition(), {1, 0, 0}, 1e-6f, "first step's end");
    ExpectNear(t->localScale(), {3, 3, 3}, 1e-6f, "second step's end");
    EXPECT_EQ(g_log, (std::vector<std::string>{"x", "scale", "sequence"}));
}

TEST_F(TweenTest, KillingAStepLetsTheSequenceGoOn) {
    TweenHandle first = Tweens::LocalPositionAxis(*t, Axis::X, 1, 0.5f).OnComplete(&Note, Tag("x"));
    TweenSequence s = Tweens::Sequence(world);
    s.Append(first).Append(Tweens::LocalPositionAxis(*t, Axis::Y, 1, 0.5f)).OnComplete(&Note, Tag("s"));
    Frames(10);
    // Ten frames in, x is short of 1 and stays there. The killed step's callback does not run, but
    // the next step does.
    first.Kill();
    // The second step needs 30 frames; the extra one allows for rounding.
    Frames(31);
    EXPECT_LT(t->localPosition().x, 1);
    EXPECT_NEAR(t->localPosition().y, 1, 1e-6f);
    EXPECT_EQ(g_log, std::vector<std::string>{"s"});
}

TEST_F(TweenTest, CallbacksRunInOrderAndMayChangeTheTweens) {
    GameObject* other = world.CreateGameObject("other");
    GameObject* doomed = world.CreateGameObject("doomed");
    // Handed to the callback as a plain pointer, so it has to live until the frames below have
    // run. The tweens are updated in the order they were made, which is why the victim has not had
    // its last write yet.
    struct Ctx {
        TweenHandle victim;
        GameObject* doomed;
        World* world;
        Transform* t;
        TweenHandle spawned;
    } ctx{};
    ctx.doomed = doomed;
    ctx.world = &world;
    ctx.t = t;
    // Three tweens end in the same frame; the first kills the second, destroys the third's
    // target and starts a new tween.
    Tweens::LocalPositionAxis(*t, Axis::X, 1, 0.5f).OnComplete(
        [](void* p) {
            auto& c = *static_cast<Ctx*>(p);
            g_log.push_back("first");
            c.victim.Kill();
            c.world->Destroy(c.doomed);
            c.spawned = Tweens::LocalPositionAxis(*c.t, Axis::Y, 2, 0.5f).SetEase(Ease::Linear);
        },
        &ctx);
    // Filled in after the first tween was made, which is early enough because its callback runs
    // only during a frame.
    ctx.victim = Tweens::LocalScale(other->transform(), {5, 5, 5}, 0.5f).OnComplete(&Note, Tag("victim"));
    TweenHandle third = Tweens::LocalScale(doomed->transform(), {2, 2, 2}, 0.5f)
                            .OnComplete(&Note, Tag("third"));
    Frames(30);
    EXPECT_EQ(g_log, std::vector<std::string>{"first"});
    EXPECT_LT(other->transform().localScale().x, 5) << "killed before its last write";
    EXPECT_FALSE(third.IsActive());
    EXPECT_TRUE(ctx.spawned.IsPlaying());
    EXPECT_EQ(t->localPosition().y, 0) << "a tween made in a callback starts next frame";
    // 15 frames are half of the new tween's 0.5 seconds, so y is half way to 2.
    Frames(15);
    EXPECT_NEAR(t->localPosition().y, 1, 2e-2f);
}

TEST_F(TweenTest, ACallbackThatRestartsLoopsWithoutGrowingThePool) {
    Looper* looper = go->AddComponent<Looper>();
    looper->Go();
    // One frame past the first round, so the slot count is taken after a restart has already
    // happened.
    Frames(16);
    const std::size_t used = manager().UsedSlots();
    Frames(15 * 20);
    // 300 frames have room for 20 rounds. The looser bound leaves some play for rounding at the
    // restarts.
    EXPECT_GE(looper->rounds, 19);
    // Each finished round has to give its slot back, or the count would have grown by about
    // twenty.
    EXPECT_EQ(manager().UsedSlots(), used);
    EXPECT_TRUE(looper->tween.IsPlaying());
}

TEST_F(TweenTest, MemberCallbackIsSkippedWhenItsReceiverIsGone) {
    GameObject* holder = world.CreateGameObject("holder");
    Gauge* gauge = holder->AddComponent<Gauge>();
    Tweens::LocalPositionAxis(*t, Axis::X, 1, 0.5f).OnComplete<&Gauge::Done>(gauge);
    Frames(10);
    // Destroys only the component that receives the callback. The tween's own target, the other
    // object's transform, is untouched.
    world.Destroy(gauge);
    // 35 frames in total, past the end at 30, so the completion has come and found its receiver
    // gone.
    Frames(25);
    EXPECT_NEAR(t->localPosition().x, 1, 1e-6f) << "the tween itself goes on";
    EXPECT_TRUE(g_log.empty());
}

TEST_F(TweenTest, DestroyedTargetEndsItsTweensSilently) {
    struct Case {
        const char* name;
        bool inSequence;
        bool destroyComponent;  // the float's component alone, else the whole object
    };
    const Case cases[] = {
        {"transform tween", false, false}, {"sequence step", true, false}, {"float tween", false, true}};
    for (const Case& c : cases) {
        g_log.clear();
        GameObject* victim = world.CreateGameObject(c.name);
        Gauge* gauge = victim->AddComponent<Gauge>();
        TweenHandle h = c.destroyComponent
                            ? Tweens::Float<&Gauge::value, &Gauge::SetValue>(*gauge, 1, 1)
                            : Tweens::LocalScale(victim->transform(), {2, 2, 2}, 1);
        h.OnComplete(&Note, Tag("tween"));
        // Made in each case but filled only for the sequence case. Left empty it ends by itself,
        // so the later check on it holds there too.
        TweenSequence s = Tweens::Sequence(world);
        if (c.inSequence)
            s.Append(Tweens::LocalPositionAxis(victim->transform(), Axis::X, 1, 0.25f)).Append(h)
                .OnComplete(&Note, Tag("sequence"));
        // In the sequence case the first step ends after 15 frames, so the second is already
        // running when its target goes.
        Frames(20);
        if (c.destroyComponent)
            world.Destroy(gauge);
        else
            world.Destroy(victim);
        // The handle must stop playing as soon as Destroy returns. That it is no longer active is
        // only asked after more frames.
        EXPECT_FALSE(h.IsPlaying()) << c.name << ": from the call on";
        Frames(80);  // ASan tells if anything reaches the freed object
        EXPECT_FALSE(h.IsActive()) << c.name;
        EXPECT_FALSE(s.IsActive()) << c.name;
        EXPECT_TRUE(g_log.empty()) << c.name;
        // When only the component was destroyed, its object is still there and is removed before
        // the next case.
        if (c.destroyComponent) world.Destroy(victim);
    }
}

TEST_F(TweenTest, UnloadingTheScenesEndsTheirTweens) {
    GameObject* keeper = world.CreateGameObject("keeper");
    // Marks the object to survive UnloadScenes, so its tween should run on while the one in the
    // unloaded scene ends.
    world.DontDestroyOnLoad(keeper);
    TweenHandle gone = Tweens::LocalScale(*t, {2, 2, 2}, 1).OnComplete(&Note, Tag("gone"));
    TweenHandle kept = Tweens::LocalScale(keeper->transform(), {2, 2, 2}, 1).OnComplete(&Note, Tag("kept"));
    Frames(10);
    world.UnloadScenes();
    EXPECT_FALSE(gone.IsActive());
    // 65 frames in total, enough for the surviving tween of one second to complete.
    Frames(55);
    EXPECT_EQ(g_log, std::vector<std::string>{"kept"});
    ExpectNear(keeper->transform().localScale(), {2, 2, 2}, 1e-6f, "persistent object");
    EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    struct Case {
        float from, to;
        float passes;  // the angle met half way
    };
    // From 350 to 10 the short way is 20 degrees through 0, and from 170 to -170 it is 20 through
    // 180. From -90 to 80 it is 170 degrees, and half way is -90 + 85 = -5.
    const Case cases[] = {{350, 10, 0}, {10, 350, 0}, {170, -170, 180}, {-90, 80, -5}};
    for (const Case& c : cases) {
        t->SetLocalEulerAngles({0, 0, c.from});
        Tweens::LocalRotation(*t, Vector3{0, 0, c.to}, 1).SetEase(Ease::Linear);
        // The difference is wrapped first, so crossing 0 or 180 gives the short arc: 10 - 350
        // counts as 20, not 340.
        const float span = std::fabs(WrapDegrees(c.to - c.from));
        for (int i = 1; i <= 60; ++i) {
            Frame();
            const float z = t->localEulerAngles().z;
            // Never further from either end than the short arc between them.
            EXPECT_LE(std::fabs(WrapDegrees(z - c.from)), span + 0.01f) << c.from << "->" << c.to << " at " << i;
            EXPECT_LE(std::fabs(WrapDegrees(z - c.to)), span + 0.01f) << c.from << "->" << c.to << " at " << i;
            // The ease is linear, so frame 30 of 60 is the middle of the arc. Wrapping the
            // difference makes 359.9 count as close to 0.
            if (i == 30) {
                EXPECT_NEAR(WrapDegrees(z - c.passes), 0, 0.5f) << c.from << "->" << c.to;
            }
        }
        EXPECT_NEAR(WrapDegrees(t->localEulerAngles().z - c.to), 0, 1e-3f);
    }
}

TEST_F(TweenTest, StaleHandleLeavesTheNextTweenInItsSlotAlone) {
    TweenHandle old = Tweens::LocalPositionAxis(*t, Axis::X, 1, 1);
    old.Kill();
    Frame();  // the slot goes back to the pool
    const std::size_t used = manager().UsedSlots();
    TweenHandle fresh = Tweens::LocalPositionAxis(*t, Axis::X, 2, 0.5f);
    EXPECT_EQ(manager().UsedSlots(), used + 1);
    // The handles must differ even if the new tween was given the old one's slot.
    EXPECT_NE(old, fresh);
    old.Kill();
    // Setters on a handle whose tween is gone may still be chained but change nothing. Otherwise
    // the new tween would get another ease and log "stale".
    old.SetEase(Ease::InQuad).OnComplete(&Note, Tag("stale"));
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    Frames(31);
    EXPECT_NEAR(t->localPosition().x, 2, 1e-6f);
    EXPECT_TRUE(g_log.empty());
    // Completed and killed tweens all come back: the pool stays at its high-water mark.
    std::size_t warm = 0;
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 20; ++i) {
            // Mixes zero and short durations, and each third tween is killed at once, so slots
            // come back in different ways.
            TweenHandle h = Tweens::LocalScale(*t, {2, 2, 2}, i % 2 ? 0.1f : 0.0f);
            if (i % 3 == 0) h.Kill();
        }
        // The longest of these tweens lasts six frames, so ten are enough for all of them to end.
        Frames(10);
        // The first round may still enlarge the pool. Its size after that is what the later rounds
        // have to keep to.
        if (round == 0) warm = manager().PoolSize();
    }
    EXPECT_EQ(manager().PoolSize(), warm);
    EXPECT_EQ(manager().UsedSlots(), 0u);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    struct Case {
        float timeScale;
        bool unscaled;
        float expectedX;  // after half a real second, linear to 1 over 1 s
    };
    // Half a real second at scale 2 is one scaled second, so that tween reaches 1. At scale 0 it
    // does not move unless it is unscaled, and an unscaled one gives 0.5 whatever the scale.
    const Case cases[] = {{1, false, 0.5f}, {0, false, 0}, {2, false, 1}, {0, true, 0.5f}, {2, true, 0.5f}};
    for (const Case& c : cases) {
        t->SetLocalPosition({0, 0, 0});
        Time::SetTimeScale(c.timeScale);
        TweenHandle h = Tweens::LocalPositionAxis(*t, Axis::X, 1, 1).SetEase(Ease::Linear).SetUnscaled(c.unscaled);
        Frames(30);
        EXPECT_NEAR(t->localPosition().x, c.expectedX, 1e-3f) << c.timeScale << " " << c.unscaled;
        // Some of these are still running, and would write the same axis during the next case.
        h.Kill();
    }
}

TEST_F(TweenTest, KillAllOfATarget) {
    Gauge* gauge = go->AddComponent<Gauge>();
    GameObject* other = world.CreateGameObject("other");
    TweenHandle scale = Tweens::LocalScale(*t, {2, 2, 2}, 1).OnComplete(&Note, Tag("scale"));
    EXPECT_TRUE(scale.IsPlaying());
    TweenHandle fill = Tweens::Float<&Gauge::value, &Gauge::SetValue>(*gauge, 1, 1);
    TweenHandle elsewhere = Tweens::LocalScale(other->transform(), {2, 2, 2}, 1);
    Frames(5);
    // Only the scale tween has the transform as its target. The float tween belongs to the gauge
    // on the same object and so is neither counted nor ended.
    EXPECT_EQ(Tweens::Kill(*t, true), 1);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(g_log, std::vector<std::string>{"scale"});
    ExpectNear(t->localScale(), {2, 2, 2}, 1e-6f, "completed");
    EXPECT_TRUE(fill.IsActive());
    // Its first step moves another object and only the second touches this one, to show that a
    // single step is enough to tie the sequence to it.
    TweenSequence loop = Tweens::Sequence(world);
    loop.Append(Tweens::LocalPositionAxis(other->transform(), Axis::X, 1, 0.1f))
        .Append(Tweens::LocalPositionAxis(*t, Axis::X, 1, 0.1f))
        .OnComplete(&Note, Tag("loop"));
    Frame();
    // Asked by object, the kill covers the components on it: one is the float tween, the other the
    // sequence.
    EXPECT_EQ(Tweens::Kill(*go), 2) << "its components' tweens and the sequence with a step of it";
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(loop.IsActive());
    // The sequence would have needed 12 frames, so 20 would have shown its completion.
    Frames(20);
    EXPECT_EQ(g_log, std::vector<std::string>{"scale"}) << "the sequence does not complete without its step";
    EXPECT_TRUE(elsewhere.IsPlaying());
}

TEST_F(TweenTest, ZeroDurationEndsAtTheFirstUpdate) {
    Tweens::LocalPosition(*t, {1, 2, 3}, 0).OnComplete(&Note, Tag("done"));
    // Even with no duration, making the tween writes nothing; the value changes in the next
    // update.
    EXPECT_EQ(t->localPosition(), Vector3{});
    Frame();
    EXPECT_EQ(t->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(g_log, std::vector<std::string>{"done"});
}

// The engine steps tweens each frame and a scene change ends those of the scene it leaves.
TEST(TweenEngine, FramesStepTweensAndASceneChangeEndsThem) {
    TestTypes::Register();
    TestSupport::TempContent content;
    content.Write("scenes/Main.json", R"({"objects": [{"id": "box", "name": "Box"}]})");
    content.Write("scenes/Other.json", R"({"objects": []})");
    content.Write("settings.json", R"({"parentalGate": {"minYear": 1930}})");
    EngineOptions o = content.HeadlessOptions();
    Engine engine;
    std::string error;
    ASSERT_TRUE(engine.Init(o, error)) << error;
    // Refers to an object of the Main scene, so after the scene change only the handle is asked
    // and not the transform.
    Transform& box = engine.world().Find("Box")->transform();
    TweenHandle h = Tweens::LocalPositionAxis(box, Axis::X, 1, 1).SetEase(Ease::Linear);
    TestSupport::StepFrames(engine, 30);
    EXPECT_NEAR(box.localPosition().x, 0.5f, 1e-3f);
    SceneManager::LoadScene("Other");
    // The tween still had 30 frames to go, so it cannot have ended in five by completing; the
    // scene change must have ended it.
    TestSupport::StepFrames(engine, 5);
    EXPECT_FALSE(h.IsActive());
}

}  // namespace
