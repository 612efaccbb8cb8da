#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

namespace SkeletonLoops {

// The pose an animation gives at `time`, from the setup pose as a freshly started track has it.
inline Platform::SkeletonPose PoseAt(const Platform::SkeletonData& data, const Platform::AnimationData& animation,
                                     float time) {
    Platform::SkeletonPose pose;
    pose.SetData(&data);
    pose.Apply(animation, time);
    pose.UpdateWorld();
    return pose;
}

inline bool Shows(const Platform::SlotPose& slot) { return slot.attachment >= 0 && slot.color.a > 1e-3f; }

// Compares what every slot shows and where it is drawn (a whole turn is no change); hidden
// slots may be anywhere.
inline void ExpectSamePose(const Platform::SkeletonData& data, const Platform::SkeletonPose& a,
                           const Platform::SkeletonPose& b) {
    constexpr float near = 1e-3f;
    for (std::size_t i = 0; i < data.slots().size(); ++i) {
        const Platform::SlotPose &s = a.slots()[i], &t = b.slots()[i];
        if (!Shows(s) && !Shows(t)) continue;
        SCOPED_TRACE("slot " + data.slots()[i].name);
        EXPECT_EQ(s.attachment, t.attachment);
        EXPECT_NEAR(s.color.r, t.color.r, near);
        EXPECT_NEAR(s.color.g, t.color.g, near);
        EXPECT_NEAR(s.color.b, t.color.b, near);
        EXPECT_NEAR(s.color.a, t.color.a, near);
        const std::size_t bone = static_cast<std::size_t>(data.slots()[i].bone);
        const Platform::Affine2 &p = a.world()[bone], &q = b.world()[bone];
        EXPECT_NEAR(p.a, q.a, near);
        EXPECT_NEAR(p.b, q.b, near);
        EXPECT_NEAR(p.c, q.c, near);
        EXPECT_NEAR(p.d, q.d, near);
        EXPECT_NEAR(p.x, q.x, near);
        EXPECT_NEAR(p.y, q.y, near);
    }
}

}  // namespace SkeletonLoops
