/*
 * Plays particle effects in a world stepped frame by frame and checks how many particles live, how
 * they move and what gets drawn. The tests start from a system that emits nothing until told to,
 * set its public fields, call Play, step the world and read the result back. World and renderer
 * come from the base fixture, so tests that loop over cases destroy their object and flush before
 * the next one. Some tests read pixels, others only the renderer's draw call and triangle counts.
 */
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "platform/Random.h"
#include "platform/TestComponents.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/RenderTestSupport.h"

using namespace Platform;
using namespace RenderTest;

namespace {

// The render fixture's world (320x180 pixels, 18 a unit) with a particle system that plays
// only when told to.
class Particles : public Scene {
protected:
    // Seeding for each test makes every random draw repeat, so a test gives the same result alone
    // or after others.
    void SetUp() override {
        Scene::SetUp();
        TestTypes::Register();
        Random::Seed(5);
    }

    // Gives a quiet baseline: no start on its own, no emission over time, and lives of 10 seconds,
    // longer than any test here steps. Counts then change only through what the test itself sets.
    ParticleSystem* NewSystem(Vector3 position = {}) {
        GameObject* go = world.CreateGameObject("effect");
        go->transform().SetPosition(position);
        auto* p = go->AddComponent<ParticleSystem>();
        p->playOnAwake = false;
        p->lifetimeMin = p->lifetimeMax = 10;
        p->emissionRate = 0;
        return p;
    }

    void Seconds(float seconds) {
        TestSupport::StepSeconds(world, seconds);
    }
};

TEST_F(Particles, BurstAtPlayAndEmissionOverTime) {
    struct Case {
        int burst;
        float rate, seconds;
        int expected;
    };
    // Expected is burst plus the whole particles of rate times seconds: 5 + 12 * 0.5 = 11, while
    // 0.5 * 1 leaves only half a particle, so 0.
    const Case cases[] = {{10, 0, 1, 10}, {0, 30, 1, 30}, {5, 12, 0.5f, 11}, {0, 7.5f, 2, 15}, {0, 0.5f, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.burst << " + " << c.rate << "/s for " << c.seconds << " s");
        ParticleSystem* p = NewSystem();
        p->burstCount = c.burst;
        p->emissionRate = c.rate;
        p->Play();
        // The burst comes inside Play itself, before any frame has run.
        EXPECT_EQ(p->particleCount(), c.burst);
        Seconds(c.seconds);
        // One particle of slack, since the fractions summed frame by frame can land on either side
        // of a whole number.
        EXPECT_NEAR(p->particleCount(), c.expected, 1);
        world.Destroy(&p->gameObject());
        // Destroy takes effect only here; without the flush the old system would still be in the
        // world for the next case.
        world.FlushDestroyed();
    }
}

TEST_F(Particles, PlayOnAwakeWaitsForTheFirstFrame) {
    GameObject* go = world.CreateGameObject("effect");
    auto* p = go->AddComponent<ParticleSystem>();
    p->burstCount = 4;  // set after the component was added, before its first frame
    EXPECT_FALSE(p->isPlaying());
    TestSupport::StepFrame(world);
    EXPECT_TRUE(p->isEmitting());
    // At least 4, not exactly: emission over time may already have added to the burst in this
    // frame.
    EXPECT_GE(p->particleCount(), 4);
    p->Play();  // already playing: no second burst
    // A second burst would bring the count to 8 or more.
    EXPECT_LT(p->particleCount(), 8);
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLives) {
    ParticleSystem* p = NewSystem();
    p->burstCount = 20;
    p->lifetimeMin = p->lifetimeMax = 0.5f;
    p->Play();
    // 29 frames are 0.483 s and two more make 0.517 s, so the checks stand on either side of the
    // 0.5 s life and not on frame 30, where rounding would decide.
    Seconds(29.0f / 60);
    EXPECT_EQ(p->particleCount(), 20);
    Seconds(2.0f / 60);
    EXPECT_EQ(p->particleCount(), 0);

    // Lives drawn from a range end at different times.
    p->Stop();
    p->lifetimeMin = 0.2f;
    p->lifetimeMax = 0.6f;
    p->burstCount = 50;
    // This bursts again only because of the Stop before it; Play on a system that is still playing
    // does nothing.
    p->Play();
    Seconds(0.4f);
    EXPECT_GT(p->particleCount(), 0);
    EXPECT_LT(p->particleCount(), 50);
    for (const Particle& q : p->particles()) EXPECT_LT(q.age, q.lifetime);
    // 0.65 s in all, past the longest possible life of 0.6 s.
    Seconds(0.25f);
    EXPECT_EQ(p->particleCount(), 0);
}

TEST_F(Particles, NoMoreThanMaxParticlesLive) {
    ParticleSystem* p = NewSystem();
    p->maxParticles = 8;
    p->burstCount = 20;
    p->emissionRate = 100;
    p->Play();
    // The burst of 20 is cut to what the pool holds.
    EXPECT_EQ(p->particleCount(), 8);
    Seconds(0.5f);
    EXPECT_EQ(p->particleCount(), 8);
    // Raised while it runs, the pool grows at the next Play.
    p->maxParticles = 30;
    p->Stop();
    p->Play();
    // Stop leaves the 8 alive and the new burst adds all 20, which fit into 30. The next tenth of
    // a second would emit 10 more, but only 2 places are left.
    EXPECT_EQ(p->particleCount(), 28);
    Seconds(0.1f);
    EXPECT_EQ(p->particleCount(), 30);

    // Absurd numbers from a scene neither exhaust memory nor stall a frame.
    ParticleSystem* huge = NewSystem();
    huge->maxParticles = 2000000000;
    huge->burstCount = 2000000000;
    huge->emissionRate = 1e12f;
    huge->Play();
    Seconds(0.1f);
    EXPECT_EQ(huge->particleCount(), ParticleSystem::MaxPool);
}

// Direction 0 without spread flies along +x. After 0.5 s at speed 2 the particle has gone from x =
// 1 to 2, and gravity has brought its vertical speed to -10 * 0.5 = -5.
TEST_F(Particles, GravityBendsTheFlight) {
    ParticleSystem* p = NewSystem({1, 2, 0});
    p->burstCount = 1;
    p->direction = 0;
    p->spread = 0;
    p->speedMin = p->speedMax = 2;
    p->gravity = {0, -10};
    p->Play();
    Seconds(0.5f);
    // Fatal on failure, because the next line reads the first particle.
    ASSERT_EQ(p->particleCount(), 1);
    const Particle& q = p->particles()[0];
    EXPECT_NEAR(q.velocity.x, 2, 1e-4f);
    EXPECT_NEAR(q.velocity.y, -5, 1e-3f);
    EXPECT_NEAR(q.position.x, 2, 1e-3f);
    // Stepped in frames: within a frame's share of the exact fall of 1.25.
    EXPECT_NEAR(q.position.y, 2 - 1.25f, 10.0f / 60);
    // Velocity changes before position in each frame, so the fall runs slightly ahead of the exact
    // one: 30 frames give 10 / 3600 * 465 = 1.29.
    EXPECT_LT(q.position.y, 2 - 1.25f);
}

TEST_F(Particles, StopLetsTheLiveOnesFinish) {
    ParticleSystem* p = NewSystem();
    p->emissionRate = 20;
    p->lifetimeMin = p->lifetimeMax = 1;
    p->burstCount = 3;
    p->Play();
    Seconds(0.5f);
    p->Stop();
    const int live = p->particleCount();
    // 3 from the burst and about 20 * 0.5 = 10 emitted, less one for rounding.
    EXPECT_GE(live, 12);
    EXPECT_FALSE(p->isEmitting());
    // Playing lasts as long as particles live, emitting only until Stop.
    EXPECT_TRUE(p->isPlaying());
    int previous = live;
    // 50 frames are 0.83 s. The burst dies half a second in, while those emitted just before Stop
    // have almost their whole second left.
    for (int i = 0; i < 50; ++i) {
        TestSupport::StepFrame(world);
        EXPECT_LE(p->particleCount(), previous);
        previous = p->particleCount();
    }
    EXPECT_GT(previous, 0);  // the last emitted are still on their way
    Seconds(0.5f);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    p->Play();
    EXPECT_EQ(p->particleCount(), 3);
}

TEST_F(Particles, AnEffectWithoutLoopEmitsForItsDuration) {
    ParticleSystem* p = NewSystem();
    p->loop = false;
    p->duration = 1;
    p->emissionRate = 10;
    p->Play();
    Seconds(2);
    EXPECT_FALSE(p->isEmitting());
    // Lives of 10 s mean that none has died, so the count is everything emitted in the one second
    // of its duration.
    EXPECT_NEAR(p->particleCount(), 10, 1);
}

TEST_F(Particles, ClearAndDisableRemoveLiveParticles) {
    ParticleSystem* p = NewSystem();
    p->burstCount = 5;
    p->emissionRate = 10;
    p->Play();
    p->Clear();
    EXPECT_EQ(p->particleCount(), 0);
    // Clear takes away the particles but not the emission; deactivating the object, below, ends
    // both.
    EXPECT_TRUE(p->isEmitting());
    Seconds(0.5f);
    EXPECT_GT(p->particleCount(), 0);
    p->gameObject().SetActive(false);
    EXPECT_EQ(p->particleCount(), 0);
    EXPECT_FALSE(p->isPlaying());
    // Told to play while hidden, it stays idle: shown again later it starts from nothing.
    p->Play();
    EXPECT_FALSE(p->isPlaying());
    p->gameObject().SetActive(true);
    Seconds(0.5f);
    EXPECT_FALSE(p->isPlaying());
}

// Mixes the raw bytes of the live particles in their order, so a change of value, number or order
// shows in the result.
std::uint64_t Hash(const ParticleSystem& p) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const Particle& q : p.particles()) {
        unsigned char bytes[sizeof(Particle)];
        std::memcpy(bytes, &q, sizeof q);
        for (unsigned char b : bytes) h = (h ^ b) * 1099511628211ULL;
    }
    return h;
}

TEST_F(Particles, ASeedRepeatsTheEffect) {
    // Opens the random ranges of life, speed, angle, place and spin, so that a draw taken from
    // elsewhere than the seeded generator would show. The hash is taken before the system is
    // destroyed.
    auto run = [this](std::uint64_t seed) {
        Random::Seed(seed);
        ParticleSystem* p = NewSystem();
        p->emissionRate = 25;
        p->burstCount = 10;
        p->lifetimeMin = 0.5f;
        p->lifetimeMax = 1.5f;
        p->speedMin = 0.5f;
        p->speedMax = 3;
        p->spread = 120;
        p->emitterRadius = 0.5f;
        p->spinMax = 90;
        p->gravity = {0, -2};
        p->Play();
        Seconds(2);
        std::uint64_t h = Hash(*p);
        world.Destroy(&p->gameObject());
        world.FlushDestroyed();
        return h;
    };
    const std::uint64_t first = run(42);
    EXPECT_EQ(run(42), first);
    // Guards against a hash that matches only because the seed has no effect.
    EXPECT_NE(run(43), first);
}

TEST_F(Particles, AllParticlesAreDrawnInOneBatch) {
    render.InitNull(320, 180);
    struct Case {
        ParticleShape shape;
        bool sprite;
        int trianglesEach;  // 0: a circle, as many as its size needs
    };
    const Case cases[] = {
        {ParticleShape::Square, false, 2}, {ParticleShape::Star, false, 10}, {ParticleShape::Circle, false, 0},
        {ParticleShape::Star, true, 2},  // a sprite replaces the shape
    };
    for (const Case& c : cases) {
        // Shape and sprite in one number: the last digit tells whether a sprite was set.
        SCOPED_TRACE(static_cast<int>(c.shape) * 10 + c.sprite);
        ParticleSystem* p = NewSystem();
        p->shape = c.shape;
        p->burstCount = 12;
        p->spread = 360;
        p->startSize = p->endSize = 0.5f;
        if (c.sprite) {
            std::string error;
            p->sprite = Sprites::Load("render/halves.svg", error);
            ASSERT_TRUE(p->sprite) << error;
        }
        p->Play();
        Seconds(0.2f);
        render.DrawFrame();
        EXPECT_EQ(render.drawCalls(), 1);
        if (c.trianglesEach)
            EXPECT_EQ(render.triangles(), 12 * c.trianglesEach);
        else
            EXPECT_GE(render.triangles(), 12 * 8);
        world.Destroy(&p->gameObject());
        world.FlushDestroyed();
    }
    // With every system destroyed, nothing may be left over in the batch.
    render.DrawFrame();
    EXPECT_EQ(render.triangles(), 0);
}

// Size is a diameter that runs evenly from start to end over the life: at 0.75 s it is 2 + 2 *
// 0.75 = 3.5, a radius of 1.75. Zero speed keeps the particle at x = 1, where the pixels are read.
TEST_F(Particles, ColourAndSizeFollowTheParticlesAge) {
    ParticleSystem* p = NewSystem({1, 0, 0});
    p->burstCount = 1;
    p->speedMin = p->speedMax = 0;
    p->lifetimeMin = p->lifetimeMax = 1;
    p->startSize = 2;
    p->endSize = 4;
    p->startColor = Red;
    p->endColor = Blue;
    p->Play();
    struct Case {
        float at;  // seconds of life
        Color colour;
        float radius;
    };
    const Case cases[] = {{0, Red, 1}, {0.5f, {0.5f, 0, 0.5f, 1}, 1.5f}, {0.75f, {0.25f, 0, 0.75f, 1}, 1.75f}};
    float lived = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        // Times in the table count from birth, so only the difference to the previous case is
        // stepped.
        Seconds(c.at - lived);
        lived = c.at;
        render.DrawFrame();
        EXPECT_TRUE(SameColor(At({1, 0}), c.colour));
        // 0.15 units are 2.7 pixels, far enough from the rim on either side to miss its blended
        // edge.
        EXPECT_TRUE(SameColor(At({1 + c.radius - 0.15f, 0}), c.colour));
        EXPECT_TRUE(SameColor(At({1 + c.radius + 0.15f, 0}), Sky));
    }
    // The renderer's colour tints the particles, alpha too.
    p->color = {1, 1, 1, 0};
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({1, 0}), Sky));
}

TEST_F(Particles, WorldSpaceParticlesStayBehindALocalOnesMoveWithTheEmitter) {
    for (bool worldSpace : {true, false}) {
        SCOPED_TRACE(worldSpace);
        ParticleSystem* p = NewSystem({-3, 0, 0});
        p->worldSpace = worldSpace;
        p->burstCount = 1;
        p->speedMin = p->speedMax = 0;
        p->startSize = p->endSize = 1;
        p->startColor = p->endColor = Red;
        p->Play();
        // Moved after the burst and drawn without a step, so the drawing alone must place the
        // particle correctly.
        p->transform().SetPosition({3, 0, 0});
        render.DrawFrame();
        EXPECT_TRUE(SameColor(At({-3, 0}), worldSpace ? Red : Sky));
        EXPECT_TRUE(SameColor(At({3, 0}), worldSpace ? Sky : Red));
        world.Destroy(&p->gameObject());
        world.FlushDestroyed();
    }
}

TEST_F(Particles, SteadyFramesDoNotAllocate) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    const bool installed = TestSupport::InstallAllocationCounter();
    ASSERT_TRUE(installed);
    render.InitNull(320, 180);
    ParticleSystem* p = NewSystem();
    p->emissionRate = 200;
    p->maxParticles = 150;
    p->lifetimeMin = 0.3f;
    p->lifetimeMax = 0.8f;
    p->spread = 360;
    p->shape = ParticleShape::Star;
    p->Play();
    // One second of warm-up, longer than the longest life, lets buffers reach their final size
    // while particles already die and are replaced.
    for (int i = 0; i < 60; ++i) {
        TestSupport::StepFrame(world);
        render.DrawFrame();
    }
    TestSupport::StartCountingAllocations();
    for (int i = 0; i < 30; ++i) {
        TestSupport::StepFrame(world);
        render.DrawFrame();
    }
    // Counting ends before the checks, so nothing they allocate is counted.
    const int allocations = TestSupport::StopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    // Shows that the counted frames really had something to draw.
    EXPECT_GT(render.triangles(), 0);
#endif
}

}  // namespace
