#pragma once

#include <cstdint>
#include <vector>

#include "platform/skeleton/SkeletonData.h"

namespace Platform {

class SkeletonPose;

// One animation on a track: playing (the first of its track) or queued behind it.
struct TrackEntryState {
    std::uint32_t serial = 0;
    const AnimationData* animation = nullptr;
    bool loop = false;
    float timeScale = 1;
    float delay = 0;
    double queuedAt = 0;  // the time of the entry before it when this one was queued
    double time = 0;      // seconds played at its own time scale
    bool fresh = false;   // set this frame: the next advance does not move it
    bool completed = false;
};

enum class TrackEventKind { Start, Complete, End, Event };

struct TrackEvent {
    TrackEventKind kind;
    int track;
    std::uint32_t serial;
    const AnimationData* animation;
    int key = -1;  // the animation's event key, for Event
};

// The tracks of one animator, without mixing: a later track's keys win over an earlier's.
// Changes are told as events collected here; the animator raises them after its step, so a
// listener that sets an animation never runs inside the track loop.
class AnimationState {
public:
    static constexpr int MaxTracks = 4;

    AnimationState();

    TrackEntryState* Set(int track, const AnimationData& animation, bool loop);
    TrackEntryState* Add(int track, const AnimationData& animation, bool loop, float delay);
    void Clear(int track);
    void ClearAll();

    // Advances every track by `delta` seconds (already scaled by the animator).
    void Advance(double delta);
    // Sets the pose from what each track plays now.
    void Apply(SkeletonPose& pose);

    TrackEntryState* Find(int track, std::uint32_t serial);
    TrackEntryState* Current(int track);
    const std::vector<TrackEntryState>& Track(int track) const { return _tracks[static_cast<std::size_t>(track)]; }

    std::vector<TrackEvent>& events() { return _events; }

private:
    TrackEntryState Make(const AnimationData& animation, bool loop);
    void Push(TrackEventKind kind, int track, const TrackEntryState& e);
    void CheckComplete(int track, TrackEntryState& e, double before);
    // The event keys the entry's time passed in [from, to), cycle by cycle for a loop.
    void FireKeys(int track, const TrackEntryState& e, double from, double to);
    // The time of `current` at which `next` takes over.
    static double HandOver(const TrackEntryState& current, const TrackEntryState& next);
    // How far the playing entry of a track has played this frame, cut at its hand-over.
    static double PlayedTo(const std::vector<TrackEntryState>& entries);

    std::vector<std::vector<TrackEntryState>> _tracks;
    std::vector<TrackEvent> _events;
    std::uint32_t _nextSerial = 1;
    bool _slotsToSetup = false;
};

}  // namespace Platform
