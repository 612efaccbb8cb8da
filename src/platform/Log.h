#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace Platform {

// The developer log (pipit.log in the data dir). Never shown to the player. Each entry
// is one line, "<UTC timestamp>\t<text>", flushed as soon as it is written. Safe to call
// from any thread.
class Log {
public:
    Log() = delete;

    // Lines written before Open are held in a small buffer and land first in the file.
    static void Open(const std::filesystem::path& dataDir);
    static void Close();
    static bool IsOpen();

    static void Write(std::string_view text);
    // Of use only to a developer at work: never kept in the file, echoed to stderr in debug
    // builds only; the sink gets it as "debug: <text>".
    static void Debug(std::string_view text);

    // Echo to stderr; on by default in debug builds.
    static void SetEcho(bool on);
    static bool IsEchoing();

    // Receives each entry's text (no timestamp) as it is written; {} removes it. Runs
    // under the log's lock, so it must not call Log itself.
    static void SetSink(std::function<void(std::string_view)> sink);

    // Closes, drops buffered lines and the sink, restores the default echo.
    static void ResetForTests();
};

}  // namespace Platform
