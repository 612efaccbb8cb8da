#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/Object.h"

namespace Platform {

// Frames of routines come from a pool of size classes, so starting a routine in a steady
// frame does not reach the heap once the pool is warm.
struct RoutineFramePool {
    static void* Allocate(std::size_t size);
    static void Release(void* p, std::size_t size) noexcept;
};

// A timed routine: a coroutine run by the world's scheduler. Write routines as member
// functions or take arguments by value: a capturing lambda coroutine outlived by its
// frame reads freed captures.
class Routine {
public:
    struct promise_type {
        std::coroutine_handle<promise_type> parent;  // set while awaited by another routine

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        static void* operator new(std::size_t size) { return RoutineFramePool::Allocate(size); }
        static void operator delete(void* p, std::size_t size) noexcept { RoutineFramePool::Release(p, size); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    Handle Release() { return std::exchange(_handle, {}); }
    bool Valid() const { return static_cast<bool>(_handle); }

    // Awaiting a routine runs it as a sub-routine of the awaiting one.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
    void await_resume() const noexcept {}

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

// Identifies a started routine; stale once it has finished or been stopped.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    explicit operator bool() const { return index != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

// Waits in seconds of scaled game time.
struct WaitForSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

// Waits in seconds of real (unscaled) time.
struct WaitForSecondsRealtime {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the routine step of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) const noexcept;
    void await_resume() const noexcept {}
};

class Component;

// The world's routine table. Routines are resumed in start order, once per frame at most.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;

    // One pass: resumes every routine whose wait is over, at the clock last set.
    void Step();

    // Used by the awaitables while a routine runs.
    static RoutineScheduler* Running();
    void SetWait(int kind, double until);
    void SetCurrent(std::coroutine_handle<> h);

private:
    struct Entry {
        Routine::Handle root;
        std::coroutine_handle<> current;  // the innermost routine being awaited
        const Component* owner = nullptr;
        std::uint32_t generation = 1;
        std::uint32_t nextFree = 0;
        int waitKind = 0;
        double until = 0;
        std::uint64_t lastFrame = 0;
        bool used = false;
        bool running = false;
        bool stopRequested = false;
    };
    void Resume(std::uint32_t index);
    void Free(std::uint32_t index);

    std::vector<Entry> _entries;  // slot 0 is never used
    std::uint32_t _freeHead = 0;
    std::uint32_t _live = 0;
    std::uint32_t _runningIndex = 0;
    std::uint64_t _frame = 0;
    double _gameTime = 0, _realTime = 0;

public:
    void SetClock(std::uint64_t frame, double gameTime, double realTime) {
        _frame = frame;
        _gameTime = gameTime;
        _realTime = realTime;
    }
};

}  // namespace Platform
