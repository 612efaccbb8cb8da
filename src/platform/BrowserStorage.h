#pragma once

#include <filesystem>
#include <functional>

namespace Platform {

// The data dir's persistence in a browser: the page's file system lives in memory, so the folder
// is mounted on the browser's own storage, read back before the game starts and written out after
// the files in it were made durable (a preference checkpoint, the page going to the background).
// Elsewhere files are durable by themselves: Mount answers at once and Flush does nothing.
namespace BrowserStorage {

// Mounts `dir` and reads what an earlier visit left in it; `done` runs once that is in place
// (later, from the browser's event loop), with false when the storage could not be read: the
// game then plays with what it finds, and keeps nothing past the page.
void Mount(const std::filesystem::path& dir, std::function<void(bool)> done);
// Writes the mounted folder out; the write is asynchronous and at most one runs at a time (a
// flush asked for meanwhile runs after it).
void Flush();
// A Flush about a second from now, unless one is already due: for writes between checkpoints,
// since a page that is reloaded or closed has no time left to write on its way out.
void FlushSoon();

}  // namespace BrowserStorage

}  // namespace Platform
