#pragma once

#include <string_view>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/skeleton/SkeletonAnimator.h"

// Small steps the folders share. Folders only ever use track 0 of an object's animator.
namespace Interactive::Animation {

inline Platform::TrackEntry SetOn(const Platform::Ref<Platform::SkeletonAnimator>& animator,
                                  const Platform::AnimationReference& ref, bool loop) {
    Platform::SkeletonAnimator* a = animator.get();
    return a ? a->SetAnimation(0, ref, loop) : Platform::TrackEntry{};
}

inline Platform::TrackEntry QueueOn(const Platform::Ref<Platform::SkeletonAnimator>& animator,
                                    const Platform::AnimationReference& ref, bool loop) {
    Platform::SkeletonAnimator* a = animator.get();
    return a ? a->AddAnimation(0, ref, loop, 0) : Platform::TrackEntry{};
}

// A list the scene left empty or too short: the folder skips what needs it and says so
// once, naming its object.
void ReportList(const Platform::Component& folder, bool& reported, std::string_view problem);

}  // namespace Interactive::Animation
