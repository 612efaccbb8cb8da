#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/tween/Ease.h"

namespace Platform {

class Graphic;
class Image;
class RectTransform;
class Transform;
class TweenManager;

enum class Axis : std::uint8_t { X, Y, Z };

// What a tween runs once its final value is applied. The member form is skipped when its
// receiver is gone or being destroyed; the free form has no receiver to check, so its
// context must outlive the tween (or kill it first).
struct TweenCallback {
    void (*fn)(void*) = nullptr;
    void* context = nullptr;
    ObjectId receiver;
    const Component* component = nullptr;  // the receiver as a component, read only while it is alive

    template <auto Method, class C>
    static TweenCallback Member(C* receiver) {
        static_assert(std::is_base_of_v<Object, C> || std::is_polymorphic_v<C>,
                      "the receiver must be an engine object, so its end can be told");
        TweenCallback cb;
        const Object* object = ObjectBehind(receiver);
        if (!object) return cb;
        cb.fn = &Invoke<Method, C>;
        cb.context = receiver;
        cb.receiver = object->Id();
        cb.component = dynamic_cast<const Component*>(object);
        return cb;
    }

private:
    template <auto Method, class C>
    static void Invoke(void* receiver) {
        std::invoke(Method, *static_cast<C*>(receiver));
    }
};

// A small, copyable handle to a pooled tween. Once the tween has completed or been killed
// its handle is stale: it answers false and kills nothing, even after the slot was reused.
// A handle must not be used after its world is gone.
class TweenHandle {
public:
    TweenHandle() = default;

    // Not yet completed or killed, and its target is alive.
    bool IsActive() const;
    // Active and running now: a step of a sequence plays only while the sequence is at it.
    bool IsPlaying() const;
    // Stops the tween where it is, without its callback; with `complete` it jumps to the
    // end value and runs its callback first.
    void Kill(bool complete = false);

    TweenHandle& SetEase(Ease ease);
    // Follows real time instead of the scaled game time.
    TweenHandle& SetUnscaled(bool unscaled = true);
    template <auto Method, class C>
    TweenHandle& OnComplete(C* receiver) {
        SetCallback(TweenCallback::Member<Method>(receiver));
        return *this;
    }
    TweenHandle& OnComplete(void (*fn)(void*), void* context) {
        TweenCallback cb;
        cb.fn = fn;
        cb.context = context;
        SetCallback(cb);
        return *this;
    }

    bool operator==(const TweenHandle&) const = default;

protected:
    friend class TweenManager;
    friend class TweenSequence;
    TweenHandle(TweenManager* manager, std::uint32_t index, std::uint32_t generation)
        : _manager(manager), _index(index), _generation(generation) {}
    void SetCallback(const TweenCallback& cb);

    TweenManager* _manager = nullptr;
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

// Tweens played one after the other. Each step reads its start value when the sequence
// reaches it. A step whose target is destroyed takes the whole sequence with it, silently.
// The sequence keeps its own clock (scaled unless SetUnscaled); its steps' flags are ignored.
class TweenSequence : public TweenHandle {
public:
    TweenSequence() = default;

    // Takes a tween that has not run yet (made this frame) and is in no other sequence.
    TweenSequence& Append(const TweenHandle& tween);
    TweenSequence& AppendInterval(float seconds);

    template <auto Method, class C>
    TweenSequence& OnComplete(C* receiver) {
        SetCallback(TweenCallback::Member<Method>(receiver));
        return *this;
    }
    TweenSequence& OnComplete(void (*fn)(void*), void* context) {
        TweenHandle::OnComplete(fn, context);
        return *this;
    }
    TweenSequence& SetUnscaled(bool unscaled = true) {
        TweenHandle::SetUnscaled(unscaled);
        return *this;
    }
    TweenSequence& SetEase(Ease) = delete;  // each step has its own

private:
    friend class TweenManager;
    using TweenHandle::TweenHandle;
};

// Reads and writes one float of an engine object (an image's alpha, a fill amount).
struct FloatAccess {
    void* object = nullptr;
    void (*rawGet)() = nullptr;  // the caller's function, type-erased
    void (*rawSet)() = nullptr;
    float (*get)(const FloatAccess&) = nullptr;
    void (*set)(const FloatAccess&, float) = nullptr;

    float Get() const { return get(*this); }
    void Set(float v) const { set(*this, v); }
};

// The per-world tween pool. Tweens advance once a frame at the tween step, in creation order;
// one made during that step (in a callback) starts at the next frame.
class TweenManager final : public WorldService {
public:
    explicit TweenManager(World& world);

    void Step();

    enum class Kind : std::uint8_t {
        Position,
        LocalPosition,
        LocalPositionAxis,
        LocalScale,
        LocalScaleAxis,
        Rotation,
        LocalRotation,
        Float,
        ScreenPosition,
        PunchScale,
        Sequence,
        Interval,
    };

    struct Definition {
        Kind kind = Kind::Interval;
        const Object* target = nullptr;
        Transform* transform = nullptr;
        RectTransform* rect = nullptr;
        FloatAccess access;
        Axis axis = Axis::X;
        float duration = 0;
        Vector3 to;
        Quaternion rotationTo;
        int vibrato = 0;
        float elasticity = 0;
    };
    TweenHandle Create(const Definition& definition);
    TweenSequence CreateSequence();

    // Every tween whose target is `target` (or, for a scene object, one of its components).
    int KillAll(const Object& target, bool complete);

    // Slots taken, live or waiting to be recycled at the next step.
    std::size_t UsedSlots() const { return _slots.size() - _free.size(); }
    std::size_t PoolSize() const { return _slots.size(); }

private:
    friend class TweenHandle;
    friend class TweenSequence;

    static constexpr std::uint32_t None = 0xFFFFFFFFu;
    enum class State : std::uint8_t { Free, Live, Dead };
    enum class Outcome : std::uint8_t { Running, Completed, Died, Killed };

    struct Slot {
        std::uint32_t generation = 1;
        State state = State::Free;
        Kind kind = Kind::Interval;
        Ease ease = DefaultEase;
        Axis axis = Axis::X;
        bool started = false;
        bool unscaled = false;
        ObjectId target;  // none for sequences and intervals
        ObjectId owner;   // the target's scene object, for KillAll on it
        Transform* transform = nullptr;         // read only while `target` is alive
        RectTransform* rect = nullptr;          // likewise
        const Component* component = nullptr;  // likewise
        FloatAccess access;
        double duration = 0;
        double elapsed = 0;
        Vector3 from, to;
        Quaternion rotationFrom, rotationTo;
        int vibrato = 0;
        float elasticity = 0;
        TweenCallback onComplete;
        std::uint32_t parent = None;  // the sequence this is a step of
        std::uint32_t next = None;    // the next step of that sequence
        std::uint32_t first = None, last = None, current = None;  // a sequence's steps
    };

    bool Valid(std::uint32_t index, std::uint32_t generation) const {
        return index < _slots.size() && _slots[index].generation == generation && _slots[index].state == State::Live;
    }
    bool IsActive(std::uint32_t index, std::uint32_t generation) const;
    bool IsPlaying(std::uint32_t index) const;
    bool TargetAlive(const Slot& s) const;
    bool Append(std::uint32_t sequence, std::uint32_t generation, std::uint32_t child);
    std::uint32_t Acquire();

    Outcome Advance(std::uint32_t index, double dt, double& leftover);
    Outcome AdvanceSequence(std::uint32_t index, double dt, double& leftover);
    void Capture(Slot& s);
    void Apply(Slot& s, float eased);
    // Marks the tween dead and runs its callback; the slot is recycled at the next sweep.
    void Finish(std::uint32_t index);
    void KillSilently(std::uint32_t index);
    // Jumps to the end and runs the callbacks; false if a target was gone (all died).
    bool CompleteNow(std::uint32_t index);
    void Release(std::uint32_t index);
    void Sweep();

    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _roots;  // creation order; steps of sequences drop out at the sweep
};

// The front door: tweens of transforms and of any float, from the current value to an end
// value over `duration` seconds of scaled game time, with the default ease. The start value
// is read at the tween's first update (for a step of a sequence, when the sequence reaches
// it), so a change made after creation in the same frame is where it starts from.
struct Tweens {
    static TweenHandle Position(Transform& t, Vector3 to, float duration);
    static TweenHandle LocalPosition(Transform& t, Vector3 to, float duration);
    // One local axis; the others stay free for other tweens or code.
    static TweenHandle LocalPositionAxis(Transform& t, Axis axis, float to, float duration);
    static TweenHandle LocalScale(Transform& t, Vector3 to, float duration);
    static TweenHandle LocalScaleAxis(Transform& t, Axis axis, float to, float duration);
    // Rotations take the shortest way (a turn from 350° to 10° about z passes 0°).
    static TweenHandle Rotation(Transform& t, const Quaternion& to, float duration);
    static TweenHandle Rotation(Transform& t, Vector3 eulerTo, float duration);
    static TweenHandle LocalRotation(Transform& t, const Quaternion& to, float duration);
    static TweenHandle LocalRotation(Transform& t, Vector3 eulerTo, float duration);
    // Shakes the local scale by `punch` and settles back on the start value; see Tweens.cpp.
    static TweenHandle PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10,
                                  float elasticity = 1);

    // Any float of an engine object through a getter and a setter (member functions or
    // captureless lambdas). The tween dies with `target`.
    template <auto Get, auto Set, class T>
    static TweenHandle Float(T& target, float to, float duration) {
        static_assert(std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>, "the target must be an engine object");
        FloatAccess a;
        a.object = &target;
        a.get = [](const FloatAccess& f) -> float { return std::invoke(Get, *static_cast<T*>(f.object)); };
        a.set = [](const FloatAccess& f, float v) { std::invoke(Set, *static_cast<T*>(f.object), v); };
        return MakeFloat(ObjectBehind(&target), a, to, duration);
    }
    template <class T>
    static TweenHandle Float(T& target, float (*get)(std::type_identity_t<T>&),
                             void (*set)(std::type_identity_t<T>&, float), float to, float duration) {
        static_assert(std::is_base_of_v<Object, T> || std::is_polymorphic_v<T>, "the target must be an engine object");
        using Get = float (*)(T&);
        using Set = void (*)(T&, float);
        using Raw = void (*)();
        FloatAccess a;
        a.object = &target;
        a.rawGet = reinterpret_cast<Raw>(get);
        a.rawSet = reinterpret_cast<Raw>(set);
        a.get = [](const FloatAccess& f) { return reinterpret_cast<Get>(f.rawGet)(*static_cast<T*>(f.object)); };
        a.set = [](const FloatAccess& f, float v) { reinterpret_cast<Set>(f.rawSet)(*static_cast<T*>(f.object), v); };
        return MakeFloat(ObjectBehind(&target), a, to, duration);
    }

    // UI. The alpha of a graphic's colour (its red, green and blue are left alone), an
    // image's fill amount, and a rectangle's pivot on the screen in drawable pixels (a UI
    // object's Transform position is not drawn, so a flight across the screen uses this).
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    static TweenHandle Fill(Image& image, float amount, float duration);
    static TweenHandle ScreenPosition(RectTransform& rect, Vector2 pixel, float duration);
    // To where `destination`'s pivot is on the screen now.
    static TweenHandle ScreenPosition(RectTransform& rect, const RectTransform& destination, float duration);

    static TweenSequence Sequence(World& world);
    static TweenSequence Sequence();  // in the current world

    // Kills every tween of `target`, and every sequence with a step of it; for a scene object
    // also those of its components. Answers how many were killed.
    static int Kill(const Object& target, bool complete = false);

private:
    static TweenHandle MakeFloat(const Object* target, const FloatAccess& access, float to, float duration);
};

}  // namespace Platform
