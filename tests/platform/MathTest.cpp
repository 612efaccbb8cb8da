/*
 * Checks the rotation, transform and random functions by their results on points and ranges. The
 * vector tests compare through ExpectNear, since floating-point steps round. Random draws from one
 * shared generator, so its test seeds it before each sequence.
 */
#include <gtest/gtest.h>

#include "MathAsserts.h"

#include "platform/Math.h"
#include "platform/Random.h"

using namespace Platform;

namespace {

using TestSupport::ExpectNear;

TEST(Math, EulerRoundTrip) {
    const Vector3 cases[] = {{0, 0, 0}, {0, 0, 90}, {0, 180, 0}, {0, 180, 30}, {10, 20, 30}, {0, 0, 359}, {45, 0, 0}};
    for (Vector3 e : cases) {
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        // Same rotation (euler triples are not unique), checked on the axes it moves.
        for (Vector3 axis : {Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}}) ExpectNear(q * axis, back * axis);
    }
    // The round trip would also pass if both directions had the same wrong sign, so two known
    // rotations fix the convention: 90 degrees about z takes x to y.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0});
    ExpectNear(Quaternion::Euler(0, 180, 0) * Vector3{1, 0, 0}, {-1, 0, 0});
}

TEST(Math, SlerpTakesTheShortWay) {
    Quaternion a = Quaternion::Euler(0, 0, 350);
    Quaternion b = Quaternion::Euler(0, 0, 10);
    Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    ExpectNear(mid * Vector3{1, 0, 0}, {1, 0, 0});  // through 0°, not 180°
    // 350 and 10 degrees lie 20 apart across zero, not 340.
    EXPECT_NEAR(Quaternion::Angle(a, b), 20, 1e-2);
}

TEST(Math, InverseAffineUndoesTRS) {
    // The scale differs per axis, so an inverse that merely transposed the rotation would fail.
    Matrix4 m = Matrix4::TRS({3, -2, 1}, Quaternion::Euler(0, 180, 45), {2, 0.5f, 1});
    Vector3 p{0.3f, 4, -1};
    ExpectNear(m.InverseAffine().MultiplyPoint(m.MultiplyPoint(p)), p);
}

TEST(Math, MoveTowardsStopsAtTheTarget) {
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
}

TEST(Random, SeedRepeatsAndRangesHold) {
    Random::Seed(1234);
    std::vector<std::uint32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::NextUInt());
    Random::Seed(1234);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Random::NextUInt(), first[static_cast<std::size_t>(i)]);
    Random::Seed(99);
    bool seen[5] = {};
    // The integer range leaves out its upper end, the float range may reach both ends, and Value
    // stays below 1. With 2000 draws from a fixed seed all five integers should turn up.
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5);
        seen[v] = true;
        float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
    for (bool s : seen) EXPECT_TRUE(s);
    // An empty or reversed range gives back its lower argument.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_EQ(Random::Range(4, 2), 4);
}

}  // namespace
