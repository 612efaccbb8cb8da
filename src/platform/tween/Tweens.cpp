/*
 * Runs value animations from a pool of slots addressed by index and generation. The Tweens
 * functions fill a definition, Create turns it into a live slot on the root list, and Step
 * advances the live roots, ends those that are done and sweeps their slots back into the pool. A
 * sequence is a slot too, with its steps linked in a list and run one after another on the
 * sequence's time. Ending a tween raises its generation, so old handles stop matching at once,
 * though the index is reused only after the sweep. Completion callbacks may add or kill tweens, so
 * slots are looked up again by index after one has run.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

namespace {

// As for routine waits: 30 steps of 1/60 s fall just short of 0.5 s.
constexpr double Epsilon = 1e-6;

// A target or receiver that is destroyed, or on its way out.
bool Gone(ObjectId id, const Component* component) {
    return !ObjectTable::IsAlive(id) || (component && component->isBeingDestroyed());
}

// Returns a reference, so callers can both read the component and assign to it.
float& AxisOf(Vector3& v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }

// The punch: sin(2π·vibrato·t) under an envelope that falls linearly from 1 to 0, with the
// swings below the start value scaled by the elasticity (0: it only ever bounces out,
// 1: it swings as far past the start as out). It is 0 at both ends, so the value settles
// exactly on its start, and |offset| never exceeds |punch| on any axis.
float PunchOffset(float t, int vibrato, float elasticity) {
    // A vibrato below 1 counts as 1, so there is at least one full swing.
    float wave = std::sin(2 * Pi * static_cast<float>(std::max(vibrato, 1)) * t);
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1 - t);
}

}  // namespace

// ---- handles

bool TweenHandle::IsActive() const { return _manager && _manager->IsActive(_index, _generation); }

bool TweenHandle::IsPlaying() const { return IsActive() && _manager->IsPlaying(_index); }

void TweenHandle::Kill(bool complete) {
    // Checks only that the slot is still this tween's, not that its target lives, so a tween whose
    // target has gone can be killed too.
    if (!_manager || !_manager->Valid(_index, _generation)) return;
    if (complete)
        _manager->CompleteNow(_index);
    else
        _manager->KillSilently(_index);
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    // The elapsed time is kept, so changing the curve midway shifts the value at the next step. A
    // stale handle is ignored, which lets calls be chained on an empty one.
    if (_manager && _manager->Valid(_index, _generation)) _manager->_slots[_index].ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    // Step reads this flag from the root alone and hands its time down, so within a sequence the
    // sequence's own flag decides.
    if (_manager && _manager->Valid(_index, _generation)) _manager->_slots[_index].unscaled = unscaled;
    return *this;
}

void TweenHandle::SetCallback(const TweenCallback& cb) {
    // There is one callback per tween; setting another replaces it.
    if (_manager && _manager->Valid(_index, _generation)) _manager->_slots[_index].onComplete = cb;
}

TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    // Indices mean something only within one manager, so a tween from another world's manager is
    // not taken.
    if (_manager && tween._manager == _manager && _manager->Valid(tween._index, tween._generation))
        _manager->Append(_index, _generation, tween._index);
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (!_manager || !_manager->Valid(_index, _generation)) return *this;
    TweenManager::Definition d;
    // An interval has no target and changes no value; it only uses up the sequence's time. A
    // negative length becomes zero in Create.
    d.kind = TweenManager::Kind::Interval;
    d.duration = seconds;
    TweenHandle h = _manager->Create(d);
    _manager->Append(_index, _generation, h._index);
    return *this;
}

// ---- the pool

TweenManager::TweenManager(World&) {
    // Space for 64 tweens is set aside up front. Going beyond that may move the slots, so a slot
    // reference must not be kept across a call that can create a tween.
    _slots.reserve(64);
    _free.reserve(64);
    _roots.reserve(64);
}

std::uint32_t TweenManager::Acquire() {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    Slot& s = _slots[index];
    // The generation outlives the reset. Were it to start again from its default, an old handle
    // could match the new tween in the same slot.
    const std::uint32_t generation = s.generation;
    s = Slot{};
    s.generation = generation;
    s.state = State::Live;
    // Every new slot starts out as a root. If it is appended to a sequence its parent index is
    // set, Step passes over it and the next sweep takes it off this list.
    _roots.push_back(index);
    return index;
}

TweenHandle TweenManager::Create(const Definition& d) {
    // Without a target there is nothing to change, so the caller gets an empty handle. Intervals
    // are the exception.
    if (!d.target && d.kind != Kind::Interval) return {};
    const std::uint32_t index = Acquire();
    Slot& s = _slots[index];
    s.kind = d.kind;
    s.axis = d.axis;
    // A negative duration becomes zero, and such a tween ends on its first advance.
    s.duration = std::max(0.0f, d.duration);
    s.to = d.to;
    s.rotationTo = d.rotationTo;
    s.vibrato = d.vibrato;
    s.elasticity = d.elasticity;
    s.transform = d.transform;
    s.rect = d.rect;
    s.access = d.access;
    // The owner is the game object behind the target, so killing by game object also finds the
    // tweens on its components. For a game object target, owner and target are the same.
    if (d.target) {
        s.target = d.target->Id();
        s.component = dynamic_cast<const Component*>(d.target);
        if (s.component)
            s.owner = s.component->gameObject().Id();
        else if (dynamic_cast<const GameObject*>(d.target))
            s.owner = s.target;
    }
    return TweenHandle(this, index, s.generation);
}

TweenSequence TweenManager::CreateSequence() {
    const std::uint32_t index = Acquire();
    _slots[index].kind = Kind::Sequence;
    return TweenSequence(this, index, _slots[index].generation);
}

bool TweenManager::TargetAlive(const Slot& s) const {
    // Intervals and sequences have no target of their own and count as alive.
    return !s.target || !Gone(s.target, s.component);
}

bool TweenManager::IsActive(std::uint32_t index, std::uint32_t generation) const {
    if (!Valid(index, generation)) return false;
    // A sequence stands or falls with its steps' targets.
    const Slot& s = _slots[index];
    if (!TargetAlive(s)) return false;
    // The walk begins at the current step, so the targets of steps already finished no longer
    // matter. Killed steps are passed over, and nested sequences are checked the same way.
    if (s.kind == Kind::Sequence)
        for (std::uint32_t c = s.current; c != None; c = _slots[c].next)
            if (_slots[c].state == State::Live && !IsActive(c, _slots[c].generation)) return false;
    return true;
}

bool TweenManager::IsPlaying(std::uint32_t index) const {
    const Slot& s = _slots[index];
    // A root is always playing. A step plays only while it is its sequence's current one, and so
    // on up through each enclosing sequence.
    if (s.parent == None) return true;
    const Slot& p = _slots[s.parent];
    return p.state == State::Live && p.current == index && IsPlaying(s.parent);
}

bool TweenManager::Append(std::uint32_t sequence, std::uint32_t generation, std::uint32_t child) {
    if (!Valid(sequence, generation) || child == sequence) return false;
    Slot& c = _slots[child];
    // A step must not have run on its own: its start value belongs to the sequence's time.
    assert(!c.started && c.parent == None && "appending a tween that runs already");
    if (c.started || c.parent != None || c.state != State::Live) return false;
    // Walks up from the receiving sequence. If B is already a step of A, appending A to B meets A
    // on the way and is refused; otherwise the links would form a loop.
    for (std::uint32_t p = sequence; p != None; p = _slots[p].parent)
        if (p == child) return false;  // a sequence inside itself
    Slot& s = _slots[sequence];
    c.parent = sequence;
    c.next = None;
    if (s.last == None)
        s.first = child;
    else
        _slots[s.last].next = child;
    s.last = child;
    // There is no current step when the sequence is empty or has just run past its last one. A
    // step appended by that last step's callback therefore becomes current and the sequence goes
    // on.
    if (s.current == None) s.current = child;
    return true;
}

// Reads the start value when the tween first advances, not when it is created, so a later step in
// a sequence starts from wherever the earlier ones left the object.
void TweenManager::Capture(Slot& s) {
    switch (s.kind) {
        case Kind::Position:
            s.from = s.transform->position();
            break;
        case Kind::LocalPosition:
        case Kind::LocalPositionAxis:
            s.from = s.transform->localPosition();
            break;
        case Kind::LocalScale:
        case Kind::LocalScaleAxis:
        case Kind::PunchScale:
            s.from = s.transform->localScale();
            break;
        case Kind::Rotation:
            s.rotationFrom = s.transform->rotation();
            break;
        case Kind::LocalRotation:
            s.rotationFrom = s.transform->localRotation();
            break;
        case Kind::Float:
            s.from.x = s.access.Get();
            break;
        case Kind::ScreenPosition: {
            // Under no canvas there is no screen place: it stays put and still ends on time.
            Vector2 p;
            if (!s.rect->ScreenPosition(p)) p = {s.to.x, s.to.y};
            s.from = {p.x, p.y, 0};
            break;
        }
        case Kind::Sequence:
        case Kind::Interval:
            break;
    }
}

// Writes the value for eased progress k. At k of 1 or more, rotations, floats and screen positions
// take the stored end value itself, so they carry no rounding from the blend.
void TweenManager::Apply(Slot& s, float k) {
    switch (s.kind) {
        case Kind::Position:
            s.transform->SetPosition(Vector3::Lerp(s.from, s.to, k));
            break;
        case Kind::LocalPosition:
            s.transform->SetLocalPosition(Vector3::Lerp(s.from, s.to, k));
            break;
        case Kind::LocalPositionAxis: {
            // Reads the vector afresh and changes one component, so tweens on different axes of
            // the same transform can run side by side.
            Vector3 p = s.transform->localPosition();
            AxisOf(p, s.axis) = Lerp(AxisOf(s.from, s.axis), s.to.x, k);
            s.transform->SetLocalPosition(p);
            break;
        }
        case Kind::LocalScale:
            s.transform->SetLocalScale(Vector3::Lerp(s.from, s.to, k));
            break;
        case Kind::LocalScaleAxis: {
            Vector3 v = s.transform->localScale();
            AxisOf(v, s.axis) = Lerp(AxisOf(s.from, s.axis), s.to.x, k);
            s.transform->SetLocalScale(v);
            break;
        }
        case Kind::Rotation:
            s.transform->SetRotation(k >= 1 ? s.rotationTo : Quaternion::Slerp(s.rotationFrom, s.rotationTo, k));
            break;
        case Kind::LocalRotation:
            s.transform->SetLocalRotation(k >= 1 ? s.rotationTo
                                                 : Quaternion::Slerp(s.rotationFrom, s.rotationTo, k));
            break;
        case Kind::PunchScale:
            // Here the stored target is the size of the punch, not an end value, and the scale
            // ends where it began. From 1 with punch 0.2, vibrato 1 and k 0.25, the wave is 1 and
            // the envelope 0.75, which gives 1.15.
            s.transform->SetLocalScale(k >= 1 ? s.from : s.from + s.to * PunchOffset(k, s.vibrato, s.elasticity));
            break;
        case Kind::Float:
            s.access.Set(k >= 1 ? s.to.x : Lerp(s.from.x, s.to.x, k));
            break;
        case Kind::ScreenPosition: {
            const Vector3 p = k >= 1 ? s.to : Vector3::Lerp(s.from, s.to, k);
            s.rect->SetScreenPosition({p.x, p.y});
            break;
        }
        case Kind::Sequence:
        case Kind::Interval:
            break;
    }
}

TweenManager::Outcome TweenManager::Advance(std::uint32_t index, double dt, double& leftover) {
    if (_slots[index].kind == Kind::Sequence) return AdvanceSequence(index, dt, leftover);
    Slot& s = _slots[index];
    // Must come before Capture and Apply, which go through plain pointers to the target.
    if (!TargetAlive(s)) return Outcome::Died;
    if (!s.started) {
        Capture(s);
        s.started = true;
    }
    s.elapsed += dt;
    // A zero duration counts as done here for any dt of zero or more, so the division below is not
    // reached with it.
    const bool done = s.elapsed >= s.duration - Epsilon;
    Apply(s, done ? 1.0f : Evaluate(s.ease, static_cast<float>(s.elapsed / s.duration)));
    if (!done) return Outcome::Running;
    // Time beyond the end is passed on: 0.52 s into a 0.5 s tween leaves 0.02 s for the next step.
    // The lower bound matters when the tolerance ended the tween slightly early.
    leftover = std::max(0.0, s.elapsed - s.duration);
    return Outcome::Completed;
}

TweenManager::Outcome TweenManager::AdvanceSequence(std::uint32_t index, double dt, double& leftover) {
    const std::uint32_t generation = _slots[index].generation;
    _slots[index].started = true;
    for (;;) {
        const std::uint32_t c = _slots[index].current;
        if (c == None) {
            // All steps are through, and what remains of the time goes to an enclosing sequence if
            // there is one.
            leftover = dt;
            return Outcome::Completed;
        }
        if (_slots[c].state != State::Live) {  // killed by hand: the sequence goes on without it
            _slots[index].current = _slots[c].next;
            continue;
        }
        double rest = 0;
        const Outcome o = Advance(c, dt, rest);
        if (!Valid(index, generation)) return Outcome::Killed;  // by a step's callback
        // Killed can also come from a nested sequence ended by a callback. This sequence then
        // stays live and skips the dead step on its next advance.
        if (o == Outcome::Running || o == Outcome::Killed) return o;
        if (o == Outcome::Died) return Outcome::Died;
        // Moves on before the step's callback runs, so a callback that appends or kills finds the
        // list in its new state.
        _slots[index].current = _slots[c].next;
        Finish(c);
        if (!Valid(index, generation)) return Outcome::Killed;
        // One call can pass through several steps: with two steps of 0.1 s and a dt of 0.25 s,
        // 0.15 s goes to the second and 0.05 s is left over.
        dt = rest;
    }
}

void TweenManager::Finish(std::uint32_t index) {
    Slot& s = _slots[index];
    // The tween is ended before its callback runs, so in the callback its own handle is already
    // stale and a Kill through it does nothing.
    s.state = State::Dead;
    ++s.generation;
    const TweenCallback cb = s.onComplete;  // the callback may grow the pool
    if (!cb.fn) return;
    // A receiver that has been destroyed is not called; the tween still counts as finished.
    if (cb.receiver && Gone(cb.receiver, cb.component)) return;
    cb.fn(cb.context);
}

// Ends a tween where it stands, with no callback and no last write to the target. A slot that is
// not live is left alone, so repeated calls do not raise the generation again.
void TweenManager::KillSilently(std::uint32_t index) {
    Slot& s = _slots[index];
    if (s.state != State::Live) return;
    s.state = State::Dead;
    ++s.generation;
    if (s.kind == Kind::Sequence)
        for (std::uint32_t c = s.first; c != None; c = _slots[c].next) KillSilently(c);
}

// Jumps to the end value and runs the callback. False means that a target was gone, in which case
// the tween is killed without its callback.
bool TweenManager::CompleteNow(std::uint32_t index) {
    const std::uint32_t generation = _slots[index].generation;
    if (_slots[index].kind == Kind::Sequence) {
        _slots[index].started = true;
        for (std::uint32_t c = _slots[index].current; c != None; c = _slots[index].current) {
            // Steps are completed in order, so each one captures the value the previous one ended
            // on. The position moves on first because the step's callback may change the list.
            _slots[index].current = _slots[c].next;
            if (_slots[c].state != State::Live) continue;
            if (!CompleteNow(c)) {
                // A step without its target takes the rest of the sequence along, and the
                // sequence's own callback does not run.
                KillSilently(index);
                return false;
            }
            if (!Valid(index, generation)) return true;  // a step's callback ended it
        }
        Finish(index);
        return true;
    }
    Slot& s = _slots[index];
    if (!TargetAlive(s)) {
        KillSilently(index);
        return false;
    }
    if (!s.started) {
        Capture(s);
        s.started = true;
    }
    // Progress 1 puts the end value in place; for a punch that is the start scale.
    Apply(s, 1.0f);
    Finish(index);
    return true;
}

int TweenManager::KillAll(const Object& target, bool complete) {
    const ObjectId id = target.Id();
    int killed = 0;
    // Completing runs callbacks, which may add tweens: walk the slots there were.
    const std::size_t count = _slots.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Slot& s = _slots[i];
        if (s.state != State::Live || !(s.target == id || s.owner == id)) continue;
        // A step takes its whole sequence along: a sequence left without it would complete
        // and run a callback that often starts it all over again.
        std::uint32_t root = static_cast<std::uint32_t>(i);
        while (_slots[root].parent != None) root = _slots[root].parent;
        if (_slots[root].state != State::Live) continue;
        // Counts whole sequences, not steps: three steps on the same target add 1, since they are
        // no longer live once their root has ended.
        ++killed;
        if (complete)
            CompleteNow(root);
        else
            KillSilently(root);
    }
    return killed;
}

void TweenManager::Step() {
    const double scaled = Time::deltaTime();
    const double real = Time::unscaledDeltaTime();
    // Tweens added by callbacks during this loop land beyond the count and first advance in the
    // next step.
    const std::size_t count = _roots.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = _roots[k];
        const Slot& s = _slots[i];
        if (s.state != State::Live || s.parent != None) continue;
        double leftover = 0;
        // A root's flag picks between scaled and real time for everything below it.
        switch (Advance(i, s.unscaled ? real : scaled, leftover)) {
            case Outcome::Completed:
                Finish(i);
                break;
            case Outcome::Died:
                // The target went away, so the tween or the whole sequence ends without its
                // callback.
                KillSilently(i);
                break;
            case Outcome::Running:
            case Outcome::Killed:
                break;
        }
    }
    Sweep();
}

void TweenManager::Release(std::uint32_t index) {
    Slot& s = _slots[index];
    if (s.state == State::Free) return;
    if (s.kind == Kind::Sequence)
        for (std::uint32_t c = s.first; c != None;) {
            // Releasing a step clears its links, so the next one has to be read first.
            const std::uint32_t next = _slots[c].next;
            Release(c);
            c = next;
        }
    // Ended slots had their generation raised when they ended; one that is still live gets it
    // here, before the index can be handed out again.
    if (s.state == State::Live) ++s.generation;
    s.state = State::Free;
    s.parent = s.next = s.first = s.last = s.current = None;
    s.onComplete = {};
    _free.push_back(index);
}

void TweenManager::Sweep() {
    // Only here do slots go back to the pool, so no index held during the step goes stale.
    std::size_t kept = 0;
    for (std::size_t k = 0; k < _roots.size(); ++k) {
        const std::uint32_t i = _roots[k];
        Slot& s = _slots[i];
        if (s.state == State::Live && s.parent == None) {
            // Closes the gaps in place and keeps the order, so the remaining roots advance in the
            // order they were created.
            _roots[kept++] = i;
        } else if (s.state == State::Dead && s.parent == None) {
            Release(i);
        }
        // A step of a sequence leaves the list; its sequence releases it.
    }
    _roots.resize(kept);
}

// ---- the front door

namespace {

TweenManager& ManagerOf(Transform& t) { return t.gameObject().world().Service<TweenManager>(); }

TweenHandle TransformTween(TweenManager::Kind kind, Transform& t, Vector3 to, float duration) {
    TweenManager::Definition d;
    d.kind = kind;
    // The target is for the checks on lifetime and owner, the transform pointer for reading and
    // writing the value.
    d.target = &t;
    d.transform = &t;
    d.to = to;
    d.duration = duration;
    return ManagerOf(t).Create(d);
}

TweenHandle AxisTween(TweenManager::Kind kind, Transform& t, Axis axis, float to, float duration) {
    TweenManager::Definition d;
    d.kind = kind;
    d.target = &t;
    d.transform = &t;
    d.axis = axis;
    // The end value travels in x whichever axis is meant; Apply reads it from there.
    d.to = {to, 0, 0};
    d.duration = duration;
    return ManagerOf(t).Create(d);
}

TweenHandle RotationTween(TweenManager::Kind kind, Transform& t, const Quaternion& to, float duration) {
    TweenManager::Definition d;
    d.kind = kind;
    d.target = &t;
    d.transform = &t;
    // Slerp works on unit quaternions, and this value is also written as it stands at the end.
    d.rotationTo = to.Normalized();
    d.duration = duration;
    return ManagerOf(t).Create(d);
}

World* WorldOf(const Object& target) {
    if (auto* c = dynamic_cast<const Component*>(&target)) return &c->gameObject().world();
    if (auto* o = dynamic_cast<const GameObject*>(&target)) return &o->world();
    // A target that is neither a component nor a game object is taken to belong to the current
    // world, which may be null.
    return World::Current();
}

}  // namespace

TweenHandle Tweens::Position(Transform& t, Vector3 to, float duration) {
    return TransformTween(TweenManager::Kind::Position, t, to, duration);
}
TweenHandle Tweens::LocalPosition(Transform& t, Vector3 to, float duration) {
    return TransformTween(TweenManager::Kind::LocalPosition, t, to, duration);
}
TweenHandle Tweens::LocalPositionAxis(Transform& t, Axis axis, float to, float duration) {
    return AxisTween(TweenManager::Kind::LocalPositionAxis, t, axis, to, duration);
}
TweenHandle Tweens::LocalScale(Transform& t, Vector3 to, float duration) {
    return TransformTween(TweenManager::Kind::LocalScale, t, to, duration);
}
TweenHandle Tweens::LocalScaleAxis(Transform& t, Axis axis, float to, float duration) {
    return AxisTween(TweenManager::Kind::LocalScaleAxis, t, axis, to, duration);
}
TweenHandle Tweens::Rotation(Transform& t, const Quaternion& to, float duration) {
    return RotationTween(TweenManager::Kind::Rotation, t, to, duration);
}
TweenHandle Tweens::Rotation(Transform& t, Vector3 eulerTo, float duration) {
    // The angles become a single orientation, so whole turns are lost: 370 degrees aims at the
    // same place as 10.
    return RotationTween(TweenManager::Kind::Rotation, t, Quaternion::Euler(eulerTo), duration);
}
TweenHandle Tweens::LocalRotation(Transform& t, const Quaternion& to, float duration) {
    return RotationTween(TweenManager::Kind::LocalRotation, t, to, duration);
}
TweenHandle Tweens::LocalRotation(Transform& t, Vector3 eulerTo, float duration) {
    return RotationTween(TweenManager::Kind::LocalRotation, t, Quaternion::Euler(eulerTo), duration);
}

TweenHandle Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    TweenManager::Definition d;
    d.kind = TweenManager::Kind::PunchScale;
    d.target = &t;
    d.transform = &t;
    d.to = punch;
    d.duration = duration;
    d.vibrato = vibrato;
    d.elasticity = elasticity;
    return ManagerOf(t).Create(d);
}

TweenHandle Tweens::MakeFloat(const Object* target, const FloatAccess& access, float to, float duration) {
    World* world = target ? WorldOf(*target) : World::Current();
    assert(world && "a float tween needs a world");
    // Where asserts are compiled out, the caller gets an empty handle, and further calls on it do
    // nothing.
    if (!world) return {};
    TweenManager::Definition d;
    d.kind = TweenManager::Kind::Float;
    d.target = target;
    d.access = access;
    d.to = {to, 0, 0};
    d.duration = duration;
    return world->Service<TweenManager>().Create(d);
}

TweenHandle Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    // Only the alpha is read and written, so other code may change the graphic's red, green and
    // blue while the fade runs.
    return Float(
        graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; }, alpha, duration);
}

TweenHandle Tweens::Fill(Image& image, float amount, float duration) {
    return Float(
        image, [](Image& i) { return i.fillAmount; }, [](Image& i, float f) { i.fillAmount = f; }, amount, duration);
}

TweenHandle Tweens::ScreenPosition(RectTransform& rect, Vector2 pixel, float duration) {
    TweenManager::Definition d;
    d.kind = TweenManager::Kind::ScreenPosition;
    d.target = &rect;
    d.rect = &rect;
    d.to = {pixel.x, pixel.y, 0};
    d.duration = duration;
    return rect.gameObject().world().Service<TweenManager>().Create(d);
}

TweenHandle Tweens::ScreenPosition(RectTransform& rect, const RectTransform& destination, float duration) {
    Vector2 pixel;
    // The destination is looked up once, at this call, so the tween does not follow it if it moves
    // later. If it has no screen place, the rect's own is used and the tween holds still there.
    if (!destination.ScreenPosition(pixel) && !rect.ScreenPosition(pixel)) pixel = {};
    return ScreenPosition(rect, pixel, duration);
}

TweenSequence Tweens::Sequence(World& world) { return world.Service<TweenManager>().CreateSequence(); }

TweenSequence Tweens::Sequence() {
    World* world = World::Current();
    assert(world && "a sequence needs a world");
    return world ? Sequence(*world) : TweenSequence{};
}

int Tweens::Kill(const Object& target, bool complete) {
    World* world = WorldOf(target);
    // Only looks for a manager. A world without one has no tweens to end, and the answer is 0.
    TweenManager* m = world ? world->FindService<TweenManager>() : nullptr;
    return m ? m->KillAll(target, complete) : 0;
}

}  // namespace Platform
