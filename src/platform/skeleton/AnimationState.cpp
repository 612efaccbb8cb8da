#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/skeleton/SkeletonPose.h"

namespace Platform {

namespace {
constexpr std::size_t QueueCapacity = 8;
constexpr std::size_t EventCapacity = 64;
// Frame times summed up fall a hair short of a whole (60 steps of 1/60 make 0.99999...).
constexpr double Epsilon = 1e-6;
}  // namespace

AnimationState::AnimationState() {
    _tracks.resize(MaxTracks);
    for (auto& t : _tracks) t.reserve(QueueCapacity);
    _events.reserve(EventCapacity);
}

TrackEntryState AnimationState::Make(const AnimationData& animation, bool loop) {
    TrackEntryState e;
    e.serial = _nextSerial++;
    if (_nextSerial == 0) _nextSerial = 1;
    e.animation = &animation;
    e.loop = loop;
    return e;
}

void AnimationState::Push(TrackEventKind kind, int track, const TrackEntryState& e) {
    // A disabled animator raises nothing; what it is told meanwhile must not pile up.
    if (_events.size() >= EventCapacity) return;
    _events.push_back({kind, track, e.serial, e.animation});
}

TrackEntryState* AnimationState::Set(int track, const AnimationData& animation, bool loop) {
    auto& entries = _tracks[static_cast<std::size_t>(track)];
    // Queued entries never started: they are dropped without an end.
    if (!entries.empty()) Push(TrackEventKind::End, track, entries.front());
    entries.clear();
    entries.push_back(Make(animation, loop));
    entries.back().fresh = true;
    _slotsToSetup = true;
    Push(TrackEventKind::Start, track, entries.back());
    return &entries.back();
}

TrackEntryState* AnimationState::Add(int track, const AnimationData& animation, bool loop, float delay) {
    auto& entries = _tracks[static_cast<std::size_t>(track)];
    if (entries.empty()) {
        TrackEntryState* e = Set(track, animation, loop);
        e->delay = delay;
        return e;
    }
    TrackEntryState e = Make(animation, loop);
    e.delay = std::max(delay, 0.0f);
    e.queuedAt = entries.size() == 1 ? entries.front().time : 0;
    entries.push_back(e);
    return &entries.back();
}

void AnimationState::Clear(int track) {
    auto& entries = _tracks[static_cast<std::size_t>(track)];
    if (!entries.empty()) Push(TrackEventKind::End, track, entries.front());
    entries.clear();
}

void AnimationState::ClearAll() {
    for (int t = 0; t < MaxTracks; ++t) Clear(t);
}

double AnimationState::HandOver(const TrackEntryState& current, const TrackEntryState& next) {
    const double duration = current.animation->duration;
    // A one-shot held at its end completes "now"; a loop at the end of the cycle it is in.
    double completes;
    if (!current.loop)
        completes = std::max(duration, next.queuedAt);
    else if (!(duration > 0))
        completes = next.queuedAt;
    else
        completes = std::max(1.0, std::ceil(next.queuedAt / duration - 1e-9)) * duration;
    return completes + next.delay;
}

void AnimationState::CheckComplete(int track, TrackEntryState& e, double before) {
    const double duration = e.animation->duration;
    if (e.loop && duration > 0) {
        if (std::floor((e.time + Epsilon) / duration) > std::floor((before + Epsilon) / duration)) Push(TrackEventKind::Complete, track, e);
    } else if (!e.completed && e.time + Epsilon >= duration) {
        e.completed = true;
        Push(TrackEventKind::Complete, track, e);
    }
}

void AnimationState::FireKeys(int track, const TrackEntryState& e, double from, double to) {
    const auto& keys = e.animation->events;
    if (keys.empty() || !(to > from)) return;
    const double duration = e.animation->duration;
    auto fire = [&](double offset, double lo, double hi) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const double at = offset + keys[i].time;
            if (at + Epsilon >= lo && at + Epsilon < hi && _events.size() < EventCapacity)
                _events.push_back({TrackEventKind::Event, track, e.serial, e.animation, static_cast<int>(i)});
        }
    };
    if (!e.loop || !(duration > 0)) {
        fire(0, from, to);
        return;
    }
    // A long frame may cross more than one cycle; a short loop must not flood the queue.
    double cycle = std::floor((from + Epsilon) / duration);
    for (int n = 0; n < 4 && cycle * duration < to; ++n, cycle += 1) fire(cycle * duration, from, to);
}

double AnimationState::PlayedTo(const std::vector<TrackEntryState>& entries) {
    // Not past the hand-over: what comes after it belongs to the next entry.
    const double time = entries.front().time;
    return entries.size() > 1 ? std::min(time, HandOver(entries[0], entries[1])) : time;
}

void AnimationState::Advance(double delta) {
    for (int t = 0; t < MaxTracks; ++t) {
        auto& entries = _tracks[static_cast<std::size_t>(t)];
        if (entries.empty()) continue;
        TrackEntryState* current = &entries.front();
        if (current->fresh) {
            // Set during this frame: it shows its first frame now and moves from the next.
            if (delta > 0) current->fresh = false;
            continue;
        }
        double before = current->time;
        current->time += delta * current->timeScale;
        FireKeys(t, *current, before, PlayedTo(entries));
        CheckComplete(t, *current, before);
        while (entries.size() > 1) {
            double at = HandOver(entries[0], entries[1]);
            if (entries[0].time + Epsilon < at) break;
            // The time past the hand-over, in seconds of the frame, goes to the next entry.
            double over = entries[0].timeScale > 0 ? std::max(entries[0].time - at, 0.0) / entries[0].timeScale : 0;
            Push(TrackEventKind::End, t, entries[0]);
            entries.erase(entries.begin());
            current = &entries.front();
            current->time = over * current->timeScale;
            current->queuedAt = 0;
            _slotsToSetup = true;
            Push(TrackEventKind::Start, t, *current);
            FireKeys(t, *current, 0, PlayedTo(entries));
            CheckComplete(t, *current, 0);
        }
        // A loop left alone keeps its time small, so its float samples stay exact.
        const double duration = current->animation->duration;
        if (entries.size() == 1 && current->loop && duration > 0 && current->time > 1000 * duration)
            current->time = std::fmod(current->time, duration);
    }
}

void AnimationState::Apply(SkeletonPose& pose) {
    pose.SetBonesToSetupPose();
    // A new animation starts from the setup look, so a key of the last one does not linger.
    if (_slotsToSetup) {
        pose.SetSlotsToSetupPose();
        _slotsToSetup = false;
    }
    for (const auto& entries : _tracks) {
        if (entries.empty()) continue;
        const TrackEntryState& e = entries.front();
        const double duration = e.animation->duration;
        double time = e.loop && duration > 0 ? std::fmod(e.time, duration) : std::min(e.time, duration);
        pose.Apply(*e.animation, static_cast<float>(time));
    }
    pose.UpdateWorld();
}

TrackEntryState* AnimationState::Find(int track, std::uint32_t serial) {
    if (track < 0 || track >= MaxTracks) return nullptr;
    for (TrackEntryState& e : _tracks[static_cast<std::size_t>(track)])
        if (e.serial == serial) return &e;
    return nullptr;
}

TrackEntryState* AnimationState::Current(int track) {
    if (track < 0 || track >= MaxTracks) return nullptr;
    auto& entries = _tracks[static_cast<std::size_t>(track)];
    return entries.empty() ? nullptr : &entries.front();
}

}  // namespace Platform
