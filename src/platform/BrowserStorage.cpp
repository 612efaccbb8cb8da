/*
 * Keeps a folder across visits in a browser build by mounting it on IndexedDB through Emscripten's
 * IDBFS and copying it in or out on request; other builds get stubs that succeed at once. C++
 * starts each copy, and JavaScript reports its end through the two exported functions. The flags
 * they share allow one write at a time, and flushes are ignored until a mount has succeeded.
 */
#include "platform/BrowserStorage.h"

#include <string>
#include <utility>

#include "platform/Log.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#include <emscripten/eventloop.h>
#endif

namespace Platform::BrowserStorage {

#if defined(__EMSCRIPTEN__)

namespace {

// The function object is never destroyed, so an answer that arrives after static destructors have
// run still finds it.
std::function<void(bool)>& PendingMount() {
    static std::function<void(bool)>& done = *new std::function<void(bool)>;
    return done;
}
bool g_mounted = false;
bool g_flushing = false;
bool g_flushAgain = false;
bool g_flushDue = false;

void StartFlush();

extern "C" {
EMSCRIPTEN_KEEPALIVE void PipitStorageMounted(int ok, const char* error) {
    if (!ok) Log::Write(std::string("storage: saved state cannot be read, nothing is kept past this page: ") + error);
    g_mounted = ok != 0;
    // Emptied before the call, so that `done` may itself call Mount without its new callback being
    // wiped.
    auto done = std::move(PendingMount());
    PendingMount() = nullptr;
    if (done) done(ok != 0);
}

EMSCRIPTEN_KEEPALIVE void PipitStorageFlushed(int ok, const char* error) {
    if (!ok) Log::Write(std::string("storage: saved state cannot be written: ") + error);
    g_flushing = false;
    // However many flushes were asked for during the write, one more covers them all, since it
    // copies the folder as it is now.
    if (g_flushAgain) {
        g_flushAgain = false;
        StartFlush();
    }
}
}

// clang-format off
EM_JS(void, PipitStorageMount, (const char* dir), {
    const path = UTF8ToString(dir);
    const answer = (ok, error) => {
        const text = allocateUTF8(error || "");
        _PipitStorageMounted(ok ? 1 : 0, text);
        _free(text);
    };
    try {
        // The mount point has to exist before FS.mount. An error in either step is answered at
        // once, before Mount returns.
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
    } catch (e) {
        answer(false, "cannot mount " + path + ": " + e);
        return;
    }
    FS.syncfs(true, (error) => answer(!error, error ? String(error) : ""));
});

EM_JS(void, PipitStorageSync, (), {
    FS.syncfs(false, (error) => {
        const text = allocateUTF8(error ? String(error) : "");
        _PipitStorageFlushed(error ? 0 : 1, text);
        _free(text);
    });
});
// clang-format on

void StartFlush() {
    g_flushing = true;
    PipitStorageSync();
}

}  // namespace

void Mount(const std::filesystem::path& dir, std::function<void(bool)> done) {
    PendingMount() = std::move(done);
    PipitStorageMount(dir.c_str());
}

void Flush() {
    if (!g_mounted) return;
    if (g_flushing) {
        g_flushAgain = true;
        return;
    }
    StartFlush();
}

void FlushSoon() {
    if (!g_mounted || g_flushDue) return;
    g_flushDue = true;
    emscripten_set_timeout(
        [](void*) {
            // Cleared first, so a write made from now on can set a new timer.
            g_flushDue = false;
            Flush();
        },
        1000, nullptr);
}

#else

void Mount(const std::filesystem::path&, std::function<void(bool)> done) {
    if (done) done(true);
}

void Flush() {}

void FlushSoon() {}

#endif

}  // namespace Platform::BrowserStorage
