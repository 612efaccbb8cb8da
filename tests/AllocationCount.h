#pragma once

// Heap allocations counted through the address sanitiser's hooks: the test build runs under
// it, so a steady frame can be shown to allocate nothing. Without it the tests skip.
#include <atomic>
#include <cstddef>

// GCC says so with __SANITIZE_ADDRESS__, clang (before 17) only through __has_feature.
#if defined(__SANITIZE_ADDRESS__)
#define PIPIT_COUNTS_ALLOCATIONS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIPIT_COUNTS_ALLOCATIONS 1
#endif
#endif
#ifndef PIPIT_COUNTS_ALLOCATIONS
#define PIPIT_COUNTS_ALLOCATIONS 0
#endif

#if PIPIT_COUNTS_ALLOCATIONS
// From the sanitiser runtime (its header is not always installed).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                          void (*free_hook)(const volatile void*));
#endif

namespace TestSupport {

inline std::atomic<bool> g_countingAllocations{false};
inline std::atomic<int> g_allocationsCounted{0};
// Only the thread that started counting: the frame's. SDL's audio thread and the store's
// background threads start up on their own time and would make the count a race.
inline thread_local bool t_countsAllocations = false;

inline void CountAllocation(const volatile void*, std::size_t) {
    if (t_countsAllocations && g_countingAllocations.load(std::memory_order_relaxed))
        g_allocationsCounted.fetch_add(1, std::memory_order_relaxed);
}
inline void IgnoreFree(const volatile void*) {}

// Installs the hooks once for the whole process.
inline bool InstallAllocationCounter() {
#if PIPIT_COUNTS_ALLOCATIONS
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
    return installed;
#else
    return false;
#endif
}

inline void StartCountingAllocations() {
    g_allocationsCounted = 0;
    t_countsAllocations = true;
    g_countingAllocations = true;
}

inline int StopCountingAllocations() {
    g_countingAllocations = false;
    t_countsAllocations = false;
    return g_allocationsCounted.load();
}

}  // namespace TestSupport
