#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/render/Renderer.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonPose.h"

namespace Platform {

class SkeletonAnimator;

// A handle to an animation set or queued on a track. It checks its animator and its place
// on the track on every use: once the animation has left the track (replaced, finished into
// the next, cleared) or the animator is gone, it reads as invalid and changes nothing.
class TrackEntry {
public:
    TrackEntry() = default;

    bool IsValid() const { return State() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // Playing, as opposed to queued.
    bool IsCurrent() const;

    // 0 once the entry is gone. A negative scale counts as 0.
    float timeScale() const;
    void SetTimeScale(float scale) const;
    bool loop() const;
    // Seconds played at the entry's own time scale.
    double trackTime() const;

    // The animation stays readable after the entry is gone (its data lives for the process).
    const AnimationData* animation() const { return _animation; }
    std::string_view animationName() const;
    int track() const { return _track; }

    bool operator==(const TrackEntry& o) const { return _animator == o._animator && _serial == o._serial; }

private:
    friend class SkeletonAnimator;
    TrackEntry(ObjectId animator, int track, std::uint32_t serial, const AnimationData* animation)
        : _animator(animator), _serial(serial), _animation(animation), _track(track) {}
    TrackEntryState* State() const;

    ObjectId _animator;
    std::uint32_t _serial = 0;
    const AnimationData* _animation = nullptr;
    int _track = -1;
};

// Plays and draws a skeleton. Time advances in the late step, after routines and tweens,
// so whatever the frame set or queued is posed and drawn in the same frame; an animation
// set during a frame shows its first frame in it. Slots draw in the data's order, each
// colour being attachment × slot × skin tint × renderer colour.
class SkeletonAnimator : public Renderer {
public:
    const SkeletonData* skeleton = nullptr;
    std::string skin;       // the skin worn (empty: the default skin)
    std::string animation;  // played on track 0 when it wakes, unless something was set before
    bool loop = true;
    float timeScale = 1;

    static void Describe(auto& t) {
        Renderer::Describe(t);
        t.Field("skeleton", &SkeletonAnimator::skeleton);
        t.Field("skin", &SkeletonAnimator::skin);
        t.Field("animation", &SkeletonAnimator::animation);
        t.Field("loop", &SkeletonAnimator::loop);
        t.Field("timeScale", &SkeletonAnimator::timeScale);
    }

    // Replaces what the track plays (queued entries are dropped). An unknown animation is
    // logged and nothing changes: the handle answered is invalid.
    TrackEntry SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry SetAnimation(int track, const AnimationReference& ref, bool loop);
    // Queues behind the last entry of the track: it starts `delay` seconds after that entry
    // completes (a one-shot at its end, a loop at the end of the cycle it is in when the
    // queued one is next in line). On an empty track it starts at once.
    TrackEntry AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    TrackEntry AddAnimation(int track, const AnimationReference& ref, bool loop, float delay = 0);
    TrackEntry Current(int track);
    void ClearTrack(int track);
    void ClearTracks();

    // Seconds at time scale 1; 0 for an unknown name.
    float Duration(std::string_view name) const;
    static float Duration(const AnimationReference& ref) { return ref.Duration(); }

    // False (logged, the current skin kept) for a name the skeleton has no skin for.
    bool SetSkin(std::string_view name);
    void SetSlotsToSetupPose();
    void SetBonesToSetupPose();
    // Poses the skeleton now from what the tracks play, without moving time: a change made
    // after this frame's late step still shows in this frame's picture.
    void ApplyPoseNow();

    // Replaces the skeleton; tracks are cleared, the skin is the default again and the pose
    // buffers are made for it.
    void SetSkeleton(const SkeletonData* data);
    const SkeletonPose& pose() const;
    // A bone's origin in world space; false for an unknown bone.
    bool BoneWorldPosition(std::string_view bone, Vector3& out) const;

    // Raised after the animator's late step, in the order things happened. An ended
    // entry's handle is already invalid; compare it with the one kept.
    Event<TrackEntry> AnimationStarted;
    Event<TrackEntry> AnimationCompleted;  // each cycle of a loop, or the end of a one-shot
    Event<TrackEntry> AnimationEnded;      // replaced, cleared, or followed by the next
    // An event key the playing time passed. Its sound, if any, is played on the object's
    // AudioSource (none there: silence) before the listeners hear of it.
    Event<TrackEntry, const AnimationEventKey&> AnimationEvent;

    void Draw(DrawContext& ctx) override;
    // Poses now if the late step moved time since the last pose.
    void EnsurePosed() const;
    // Track 0: the animation playing (its time and loop flag) and the names queued behind it.
    void DumpLive(LiveStateWriter& out) const override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    friend class TrackEntry;
    TrackEntry Handle(int track, const TrackEntryState* e) const;
    const AnimationData* Lookup(std::string_view name, const char* operation) const;
    const AnimationData* Lookup(const AnimationReference& ref, const char* operation) const;
    bool TrackOk(int track, const char* operation);
    bool Bound();
    void RaiseEvents();

    SkeletonPose _pose;

    // The late step only moves time; the pose is made when something reads it (drawing, a

    // bone's position), so a skeleton off screen costs no posing.

    bool _poseStale = false;

    bool _hasBounds = false;

    Vector2 _boundsMin, _boundsMax;  // of the last drawn pose, in the object's frame
    AnimationState _state;
};

}  // namespace Platform
