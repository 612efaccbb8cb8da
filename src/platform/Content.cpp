/*
 * Reads content files below a root folder, refusing relative paths that would climb out of it, and
 * passes on reports of missing content. Each read ends in the ReadInto that takes a filesystem
 * path, which checks the file's kind and size before it asks the caller for memory. SetRoot
 * changes the root and its normalized form together; keys made by NormalPath contain the root, so
 * keys made under another root no longer match. Listeners for missing content form a stack in each
 * thread.
 */
#include "platform/Content.h"

#include <SDL.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#define PIPIT_POSIX_FILES 1
#endif

#include "platform/Log.h"

namespace Platform {

namespace {
std::filesystem::path g_root = PIPIT_SOURCE_CONTENT;
// The root as a cache key starts, when it is absolute (else every key takes the long way).
std::string NormalRoot(const std::filesystem::path& root) {
    std::string out = root.is_absolute() ? root.lexically_normal().string() : std::string();
    // A trailing slash is dropped, except when the root is "/" itself.
    if (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}
// Has to stay below g_root, because initialization within a file follows the order of definition.
std::string g_normalRoot = NormalRoot(g_root);

// "a/b.svg": no leading or doubled slash, no "." or ".." part, nothing the filesystem layer
// would rewrite. Nearly every content path is one, and needs no std::filesystem parse.
bool Plain(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.back() == '/' || p.find('\\') != std::string_view::npos) return false;
    // "a/b.svg" gives the parts "a" and "b.svg", after which start is 8, past the size of 7, and
    // the loop ends. "a//b" gives an empty part and is refused.
    for (std::size_t start = 0; start <= p.size();) {
        std::size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        const std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

thread_local MissingContent::Listen* t_listener = nullptr;

std::string TooLarge(std::uint64_t size, std::size_t maxBytes) {
    return "too large (" + std::to_string(size) + " bytes, at most " + std::to_string(maxBytes) + ")";
}
}  // namespace

MissingContent::Listen::Listen(Listener listener) : _listener(std::move(listener)), _outer(t_listener) {
    t_listener = this;
}

// Puts back the listener that was active before, so listeners must end in the reverse order of
// their creation and on the thread that made them.
MissingContent::Listen::~Listen() { t_listener = _outer; }

void MissingContent::Report(std::string_view kind, std::string_view path, std::string_view why) {
    // If the innermost Listen holds an empty function, the report goes to the log, not to an outer
    // listener.
    if (t_listener && t_listener->_listener) return t_listener->_listener(kind, path, why);
    std::string line(kind);
    line.append(" '").append(path).append("' ").append(why);
    Log::Write(line);
}

void Content::SetRoot(std::filesystem::path root) {
    g_root = std::move(root);
    g_normalRoot = NormalRoot(g_root);
}
const std::filesystem::path& Content::Root() { return g_root; }
std::filesystem::path Content::PathOf(std::string_view relative) { return g_root / std::filesystem::path(relative); }

std::string Content::NormalPath(std::string_view relative) {
    // The short way gives the same key as the long one: under the root "/srv/content", "art/a.svg"
    // is simply appended, and "art/./a.svg" normalizes to the same string below.
    if (!g_normalRoot.empty() && Plain(relative)) {
        std::string key = g_normalRoot;
        if (key.back() != '/') key.push_back('/');
        return key.append(relative);
    }
    return PathOf(relative).lexically_normal().string();
}

bool Content::IsSafeRelative(std::string_view relative) {
    if (Plain(relative)) return true;
    if (relative.empty()) return false;
    // Spellings that are not plain can still be accepted, such as "./a" or "a//b". A ".." is
    // refused wherever it stands, even in "a/../b", which would end up inside.
    std::filesystem::path p(relative);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool Content::Exists(std::string_view relative) {
    std::error_code ec;
    return IsSafeRelative(relative) && std::filesystem::is_regular_file(PathOf(relative), ec);
}

bool Content::Present(std::string_view relative) {
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // present. The error code keeps the call from throwing.
    return IsSafeRelative(relative) && std::filesystem::exists(std::filesystem::symlink_status(PathOf(relative), ec));
}

bool Content::ReadText(std::string_view relative, std::string& out, std::string& error, std::size_t maxBytes) {
    if (!IsSafeRelative(relative)) {
        error = "content path '" + std::string(relative) + "' leaves the content folder";
        return false;
    }
    return ReadFile(PathOf(relative), out, error, maxBytes);
}

bool Content::ReadInto(const std::filesystem::path& file, const std::function<char*(std::size_t)>& room,
                       std::size_t& size, std::string& error, std::size_t maxBytes) {
    const std::string path = file.string();
    size = 0;
#ifdef PIPIT_POSIX_FILES
    // Opened without waiting (a FIFO would hold the open until someone writes to it) and
    // checked before anything is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        struct stat st {};
        bool ok = ::fstat(fd, &st) == 0;
        if (!ok) {
            error = "cannot read " + path + ": " + std::strerror(errno);
        } else if (!S_ISREG(st.st_mode)) {
            ok = false;
            error = "not a regular file";
        } else if (static_cast<std::uint64_t>(st.st_size) > maxBytes) {
            ok = false;
            error = TooLarge(static_cast<std::uint64_t>(st.st_size), maxBytes);
        } else {
            const auto want = static_cast<std::size_t>(st.st_size);
            // Called only after all checks have passed, so a refused file costs the caller no
            // memory.
            char* to = room(want);
            std::size_t got = 0;
            // read may return less than was asked for, so it repeats until everything has arrived.
            // A signal causes a retry, and 0 means that the file has become shorter since fstat.
            while (got < want) {
                ssize_t n = ::read(fd, to + got, want - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) {
                    ok = false;
                    error = "cannot read " + path + ": " + std::strerror(errno);
                }
                if (n <= 0) break;
                got += static_cast<std::size_t>(n);
            }
            size = ok ? got : 0;  // a file cut short while read is read as far as it goes
        }
        ::close(fd);
        // A file that could be opened is settled here, even on failure; SDL is not tried after it.
        return ok;
    }
    // Only a path that does not exist goes on to SDL. Other errors, such as a denied permission,
    // are final.
    if (errno != ENOENT && errno != ENOTDIR) {
        error = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    // Not on the file system: SDL's file layer may still find it (an app bundle's assets).
#endif
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        error = "cannot open " + path + ": " + SDL_GetError();
        return false;
    }
    Sint64 length = SDL_RWsize(rw);
    // SDL_RWsize is negative when the size cannot be told. The test comes before the cast, which
    // would turn a negative length into a huge one.
    if (length < 0 || static_cast<std::uint64_t>(length) > maxBytes) {
        SDL_RWclose(rw);
        error = length < 0 ? "not a regular file" : TooLarge(static_cast<std::uint64_t>(length), maxBytes);
        return false;
    }
    const auto want = static_cast<std::size_t>(length);
    char* to = room(want);
    size = want > 0 ? SDL_RWread(rw, to, 1, want) : 0;
    SDL_RWclose(rw);
    return true;
}

bool Content::ReadFile(const std::filesystem::path& file, std::string& out, std::string& error, std::size_t maxBytes) {
    out.clear();
    std::size_t size = 0;
    const bool ok = ReadInto(
        file,
        [&out](std::size_t n) {
            out.resize(n);
            return out.data();
        },
        size, error, maxBytes);
    // Cuts the buffer to what was really read: 100 bytes of room with 60 read leaves 60. A failed
    // read reports size 0, so `out` ends empty.
    out.resize(size);
    return ok;
}

bool Content::ReadInto(std::string_view relative, const std::function<char*(std::size_t)>& room, std::size_t& size,
                       std::string& error, std::size_t maxBytes) {
    // Checked here because the overload for filesystem paths accepts any path; `size` is set as
    // well, so the caller finds 0 after a refusal.
    if (!IsSafeRelative(relative)) {
        size = 0;
        error = "content path '" + std::string(relative) + "' leaves the content folder";
        return false;
    }
    return ReadInto(PathOf(relative), room, size, error, maxBytes);
}

}  // namespace Platform
