/*
 * Decides from an environment variable whether a named pass through the program is the one to die
 * at, and ends the process without any cleanup.
 */
#include "platform/FaultPoint.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdlib>

namespace Platform::FaultPoint {

namespace {
std::atomic<long> g_passes{0};  // of the armed point only
}

bool Due(std::string_view name) {
    const char* armed = std::getenv("PIPIT_FAULT");
    if (armed == nullptr || *armed == '\0') return false;
    std::string_view point(armed);
    long nth = 1;
    // With "x@3" the third pass is due and later ones are not; a count that is malformed,
    // overflowing or below 1 arms nothing.
    if (const auto at = point.rfind('@'); at != std::string_view::npos) {
        const std::string_view count = point.substr(at + 1);
        const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), nth);
        if (ec != std::errc() || end != count.data() + count.size() || nth < 1) return false;
        point = point.substr(0, at);
    }
    if (point != name) return false;
    return g_passes.fetch_add(1) + 1 == nth;
}

void Kill() {
    ::kill(::getpid(), SIGKILL);
    ::_exit(137);  // not reached
}

}  // namespace Platform::FaultPoint
