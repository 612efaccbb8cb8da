/*
 * Checks addresses and hands the accepted ones to the system, and keeps a stack of back-button
 * handlers. OpenURL goes through RefusalOf, records the address, and then calls StartOpener unless
 * opening is disabled. On desktop Linux the opener is a child process, reaped by a detached thread
 * that shares a locked count with WaitForOpeners; elsewhere SDL opens the address and there is
 * nothing to wait for.
 */
#include "platform/Application.h"

#include <SDL.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/Log.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
#define PIPIT_SPAWN_OPENER 1
extern char** environ;
#endif

namespace Platform {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

#ifdef PIPIT_SPAWN_OPENER
// Openers still running; each is waited for by a thread of its own so none is left a zombie.
struct Openers {
    // Guards running and lastPid, which the caller and the reaper threads both use.
    std::mutex mutex;
    std::condition_variable done;
    int running = 0;
    int lastPid = 0;
};
// Never destroyed: a reaper thread may still use it while the process exits.
Openers& openers() {
    static Openers* o = new Openers;
    return *o;
}
#endif

}  // namespace

const char* Application::RefusalOf(std::string_view url) {
    if (url.empty()) return "empty";
    if (url.size() > MaxURLLength) return "longer than 2048 characters";
    if (url.front() == '-') return "starts with '-'";
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7F) return "holds a space, a control character or a non-ASCII byte";
    if (StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "http://")) {
        const std::size_t host = url.find("://") + 3;
        if (host >= url.size() || url[host] == '/') return "has no host";
        return nullptr;
    }
    // "mailto:" is 7 characters long, so anything longer has some recipient text.
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7 ? nullptr : "has no recipient";
    return "not an http, https or mailto address";
}

// The reference points into the list or to a static empty string; the next accepted address may
// move the list's strings, so copy it to keep it.
const std::string& Application::lastOpenedURL() {
    static const std::string none;
    return s_opened.empty() ? none : s_opened.back();
}

bool Application::OpenURL(std::string_view url) {
    if (const char* why = RefusalOf(url)) {
        // The address itself may carry anything (a key, a path): it is never written out.
        Log::Write(std::string("Application: refused to open an address: ") + why);
        return false;
    }
    // Recorded before the opener is tried, so the list also holds addresses whose opener failed to
    // start.
    s_opened.emplace_back(url);
    if (!s_openEnabled) return true;
    return StartOpener(s_opened.back());
}

#ifdef PIPIT_SPAWN_OPENER
// posix_spawnp with the address as one argument: no shell ever reads it.
bool Application::StartOpener(const std::string& url) {
    // argv takes pointers to writable characters, hence the local copies.
    std::string program = s_opener;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    // The error number is the return value, not errno, and goes straight to strerror below.
    const int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Write(std::string("Application: cannot start the system's opener: ") + std::strerror(failed));
        return false;
    }
    Openers& o = openers();
    {
        // Counted before the reaper thread exists, so its decrement cannot come first and
        // WaitForOpeners cannot miss this child.
        std::lock_guard lock(o.mutex);
        ++o.running;
        o.lastPid = pid;
    }
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait; only then is it repeated.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        Openers& reaped = openers();
        std::lock_guard lock(reaped.mutex);
        --reaped.running;
        reaped.done.notify_all();
    }).detach();
    return true;
}

int Application::WaitForOpeners() {
    Openers& o = openers();
    std::unique_lock lock(o.mutex);
    // The condition is checked before sleeping too, so with no opener running this returns at
    // once.
    o.done.wait(lock, [&o] { return o.running == 0; });
    return o.lastPid;
}
#else
bool Application::StartOpener(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Write(std::string("Application: the system could not open an address: ") + SDL_GetError());
        return false;
    }
    return true;
}

int Application::WaitForOpeners() { return 0; }
#endif

unsigned Application::PushBackHandler(void* context, BackHandler handler) {
    // When the counter wraps round to 0 it steps on to 1, which leaves 0 free to mean no handle.
    if (++s_nextBack == 0) ++s_nextBack;
    s_back.push_back({s_nextBack, context, handler});
    return s_nextBack;
}

void Application::RemoveBackHandler(unsigned handle) {
    // Removal is by handle, not position, so a screen below the top can leave first; an unknown
    // handle changes nothing.
    std::erase_if(s_back, [handle](const BackEntry& b) { return b.handle == handle; });
}

bool Application::PressBack() {
    if (s_back.empty()) return false;
    const BackEntry top = s_back.back();  // the handler may remove itself or push another
    top.handler(top.context);
    return true;
}

}  // namespace Platform
