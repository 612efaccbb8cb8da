#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "platform/Content.h"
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

// How a part is hidden: by its colour or attachment, or also by a bone scaled to nothing.
enum class Hidden { ByColour, AlsoWhenFlat };

inline bool Shows(const Platform::SlotPose& slot, const Platform::Affine2& bone, Hidden hidden) {
    if (slot.attachment < 0 || slot.color.a <= 1e-3f) return false;
    return hidden == Hidden::ByColour || std::abs(bone.a * bone.d - bone.b * bone.c) > 1e-6f;
}

// Compares what every slot shows and where it is drawn (a whole turn is no change); hidden
// slots may be anywhere, but a slot hidden in one pose is hidden in the other.
inline void ExpectSamePose(const Platform::SkeletonData& data, const Platform::SkeletonPose& a,
                           const Platform::SkeletonPose& b, Hidden hidden = Hidden::ByColour) {
    constexpr float near = 1e-3f;
    for (std::size_t i = 0; i < data.slots().size(); ++i) {
        const std::size_t bone = static_cast<std::size_t>(data.slots()[i].bone);
        const Platform::SlotPose &s = a.slots()[i], &t = b.slots()[i];
        const Platform::Affine2 &p = a.world()[bone], &q = b.world()[bone];
        const bool shows = Shows(s, p, hidden);
        if (!shows && !Shows(t, q, hidden)) continue;
        SCOPED_TRACE("slot " + data.slots()[i].name);
        ASSERT_EQ(shows, Shows(t, q, hidden));
        EXPECT_EQ(s.attachment, t.attachment);
        EXPECT_NEAR(s.color.r, t.color.r, near);
        EXPECT_NEAR(s.color.g, t.color.g, near);
        EXPECT_NEAR(s.color.b, t.color.b, near);
        EXPECT_NEAR(s.color.a, t.color.a, near);
        SCOPED_TRACE("bone " + data.bones()[bone].name);
        EXPECT_NEAR(p.a, q.a, near);
        EXPECT_NEAR(p.b, q.b, near);
        EXPECT_NEAR(p.c, q.c, near);
        EXPECT_NEAR(p.d, q.d, near);
        EXPECT_NEAR(p.x, q.x, near);
        EXPECT_NEAR(p.y, q.y, near);
    }
}

inline const Platform::SkeletonData* Load(const std::string& file) {
    Platform::Content::SetRoot(PIPIT_SOURCE_CONTENT);
    std::string error;
    const Platform::SkeletonData* data = Platform::SkeletonData::LoadResource(file, error);
    EXPECT_TRUE(data) << file << ": " << error;
    return data;
}

// `before` ends in the pose `after` starts with, so nothing jumps where one hands over.
inline void ExpectMeets(const Platform::SkeletonData& data, const Platform::AnimationData& before,
                        const Platform::AnimationData& after, Hidden hidden = Hidden::ByColour) {
    ExpectSamePose(data, PoseAt(data, before, before.duration), PoseAt(data, after, 0), hidden);
}

// Two animations the game plays one after the other; a loop is one that follows itself.
struct Seam {
    const char* skeleton;  // file name under the folder, without ".json"
    const char* before;
    const char* after;
};

inline void ExpectSeamsMeet(const std::string& folder, std::span<const Seam> seams, Hidden hidden = Hidden::ByColour) {
    for (const Seam& seam : seams) {
        SCOPED_TRACE(folder + seam.skeleton + ".json: " + seam.before + " -> " + seam.after);
        const Platform::SkeletonData* data = Load(folder + seam.skeleton + ".json");
        if (!data) continue;
        const Platform::AnimationData* before = data->FindAnimation(seam.before);
        const Platform::AnimationData* after = data->FindAnimation(seam.after);
        ASSERT_TRUE(before && after);
        ExpectMeets(*data, *before, *after, hidden);
    }
}

// One animation: the length scenes and the bird are timed against, and how it joins the next.
struct Clip {
    const char* skeleton;  // file name under the folder, without ".json"
    const char* animation;
    float duration;        // 0: any length
    float within;          // how far the length may be off; 0: exactly
    bool loop;             // its last pose is its first
    const char* into;      // it hands over to this one without a jump
};

inline void ExpectClips(const std::string& folder, std::span<const Clip> clips, Hidden hidden = Hidden::ByColour) {
    for (const Clip& clip : clips) {
        SCOPED_TRACE(folder + clip.skeleton + ".json#" + clip.animation);
        const Platform::SkeletonData* data = Load(folder + clip.skeleton + ".json");
        if (!data) continue;
        const Platform::AnimationData* animation = data->FindAnimation(clip.animation);
        ASSERT_TRUE(animation);
        if (clip.duration > 0 && clip.within > 0) {
            EXPECT_NEAR(animation->duration, clip.duration, clip.within);
        } else if (clip.duration > 0) {
            EXPECT_FLOAT_EQ(animation->duration, clip.duration);
        }
        if (clip.loop) ExpectMeets(*data, *animation, *animation, hidden);
        if (clip.into) {
            const Platform::AnimationData* next = data->FindAnimation(clip.into);
            ASSERT_TRUE(next) << clip.into;
            ExpectMeets(*data, *animation, *next, hidden);
        }
    }
}

}  // namespace SkeletonLoops
