/*
 * Runs coroutines as timed routines: the scheduler keeps a table of entries and resumes the
 * innermost coroutine of an entry once its wait is over. The awaitables reach the scheduler
 * through a thread-local pointer that Resume sets around the call, and record there what to wait
 * for next. Awaiting another routine moves the entry's current handle to the child, and the
 * child's end moves it back. SetClock has to come before Step, since a pass compares waits and
 * frame numbers with the clock last set.
 */
#include "platform/Routine.h"

#include "platform/Component.h"

#include <array>
#include <cassert>
#include <new>

namespace Platform {

namespace {

constexpr double TimeEpsilon = 1e-6;  // 30 steps of 1/60 add up to just under 0.5
enum WaitKind { WaitFrame = 0, WaitScaled = 1, WaitReal = 2 };

// Overlays the first bytes of a released block, so the free lists need no storage of their own.
struct FreeNode {
    FreeNode* next;
};
constexpr std::size_t MinClass = 64;
constexpr std::size_t ClassCount = 8;  // 64 .. 8192 bytes
std::array<FreeNode*, ClassCount> g_freeLists{};

// Doubles 64 until the size fits: 200 bytes gives class 2, a block of 256. A result of ClassCount
// or more means the size is too big for the pool.
std::size_t ClassOf(std::size_t size) {
    std::size_t c = 0, cap = MinClass;
    while (cap < size) {
        cap <<= 1;
        ++c;
    }
    return c;
}

thread_local RoutineScheduler* t_running = nullptr;

}  // namespace

void* RoutineFramePool::Allocate(std::size_t size) {
    std::size_t c = ClassOf(size);
    if (c >= ClassCount) return ::operator new(size);
    if (FreeNode* n = g_freeLists[c]) {
        g_freeLists[c] = n->next;
        return n;
    }
    // The whole class size is allocated, not just the size asked for, because the block may later
    // serve a larger frame of the same class.
    return ::operator new(MinClass << c);
}

void RoutineFramePool::Release(void* p, std::size_t size) noexcept {
    std::size_t c = ClassOf(size);
    if (c >= ClassCount) {
        ::operator delete(p);
        return;
    }
    auto* n = static_cast<FreeNode*>(p);
    n->next = g_freeLists[c];
    g_freeLists[c] = n;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    if (auto waiting = h.promise().parent) {
        if (RoutineScheduler* s = RoutineScheduler::Running()) s->SetCurrent(waiting);
        return waiting;
    }
    // A root has nobody to continue, so control falls back to Resume. The frame stays suspended at
    // its end, which lets Resume ask done() and destroy it.
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
    _handle.promise().parent = awaiting;
    if (RoutineScheduler* s = RoutineScheduler::Running()) s->SetCurrent(_handle);
    return _handle;
}

void WaitForSeconds::await_suspend(std::coroutine_handle<>) const noexcept {
    assert(RoutineScheduler::Running() && "waits only inside a started routine");
    if (auto* s = RoutineScheduler::Running()) s->SetWait(WaitScaled, seconds);
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<>) const noexcept {
    assert(RoutineScheduler::Running() && "waits only inside a started routine");
    if (auto* s = RoutineScheduler::Running()) s->SetWait(WaitReal, seconds);
}

void NextFrame::await_suspend(std::coroutine_handle<>) const noexcept {
    assert(RoutineScheduler::Running() && "waits only inside a started routine");
    if (auto* s = RoutineScheduler::Running()) s->SetWait(WaitFrame, 0);
}

// Slot 0 is taken from the start, so index 0 can mean both an empty handle and the end of the free
// list.
RoutineScheduler::RoutineScheduler() : _entries(1) {}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineScheduler* RoutineScheduler::Running() { return t_running; }

// The seconds are a duration added to the clock last set: 0.5 at game time 10 is due at 10.5.
void RoutineScheduler::SetWait(int kind, double seconds) {
    Entry& e = _entries[_runningIndex];
    e.waitKind = kind;
    if (kind == WaitScaled)
        e.until = _gameTime + seconds;
    else if (kind == WaitReal)
        e.until = _realTime + seconds;
    else
        e.until = 0;
}

void RoutineScheduler::SetCurrent(std::coroutine_handle<> h) { _entries[_runningIndex].current = h; }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    std::uint32_t index;
    if (_freeHead) {
        index = _freeHead;
        _freeHead = _entries[index].nextFree;
    } else {
        index = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    Entry& e = _entries[index];
    e.root = root;
    e.current = root;
    e.owner = owner;
    e.used = true;
    e.running = false;
    e.stopRequested = false;
    e.waitKind = WaitFrame;
    e.lastFrame = _frame;
    ++_live;
    // Taken before the first resume: a routine that ends without waiting frees its slot there, and
    // the raised generation makes this handle stale at once.
    RoutineHandle handle{index, e.generation};
    Resume(index);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t index) {
    // A routine may start another while it runs, so the outer scheduler and index are kept and put
    // back afterwards.
    RoutineScheduler* outerScheduler = t_running;
    std::uint32_t outerIndex = _runningIndex;
    t_running = this;
    _runningIndex = index;
    _entries[index].running = true;
    _entries[index].lastFrame = _frame;
    std::coroutine_handle<> h = _entries[index].current;
    h.resume();
    // The routine may have started others and grown the table: index again.
    Entry& e = _entries[index];
    e.running = false;
    t_running = outerScheduler;
    _runningIndex = outerIndex;
    if (e.root.done() || e.stopRequested) Free(index);
}

void RoutineScheduler::Free(std::uint32_t index) {
    Entry& e = _entries[index];
    if (!e.used) return;
    if (e.running) {  // stopping itself: destroyed once it suspends
        e.stopRequested = true;
        return;
    }
    // The slot is fully given back before the frame is destroyed, because destructors in the frame
    // may call the scheduler again and even grow the table, after which the reference would
    // dangle.
    Routine::Handle root = e.root;
    e.root = {};
    e.current = {};
    e.owner = nullptr;
    e.used = false;
    ++e.generation;
    e.nextFree = _freeHead;
    _freeHead = index;
    --_live;
    if (root) root.destroy();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!IsRunning(handle)) return;
    Free(handle.index);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    for (std::uint32_t i = 1; i < _entries.size(); ++i)
        if (_entries[i].used && _entries[i].owner == owner) Free(i);
}

void RoutineScheduler::StopAll() {
    for (std::uint32_t i = 1; i < _entries.size(); ++i)
        if (_entries[i].used) Free(i);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle || handle.index >= _entries.size()) return false;
    const Entry& e = _entries[handle.index];
    return e.used && !e.stopRequested && e.generation == handle.generation;
}

std::size_t RoutineScheduler::RunningCount() const { return _live; }

void RoutineScheduler::Step() {
    // Routines started during this pass already ran to their first wait: not again this frame.
    const std::uint32_t count = static_cast<std::uint32_t>(_entries.size());
    for (std::uint32_t i = 1; i < count; ++i) {
        const Entry& e = _entries[i];
        // The frame check also covers a slot freed and reused during this pass, which the fixed
        // count alone would not skip.
        if (!e.used || e.running || e.stopRequested || e.lastFrame == _frame) continue;
        if (e.owner && e.owner->isBeingDestroyed()) continue;  // goes at the end of the frame
        bool due = e.waitKind == WaitFrame || (e.waitKind == WaitScaled && _gameTime + TimeEpsilon >= e.until) ||
                   (e.waitKind == WaitReal && _realTime + TimeEpsilon >= e.until);
        if (due) Resume(i);
    }
}

}  // namespace Platform
