#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {

// The game's persisted key-value store (prefs.db in the data dir). Reads come from an
// in-memory cache; every Set/Delete is written through before it returns, so it survives
// the process being killed. When no store is open the same calls work on the cache alone.
class PlayerPrefs {
public:
    struct Entry {
        std::string key;
        enum class Type { Int, Float, String } type;
        std::variant<int, float, std::string> value;
    };

    PlayerPrefs() = delete;

    // Loads the store, replacing the cache. A damaged file is moved aside and a fresh store
    // started. Returns false if nothing could be opened on disk; the cache then still works
    // but nothing is saved.
    // The game sets a damaged store aside and starts a fresh one; a tool beside a running
    // game must not, so it can ask to leave the file where it is (Open then fails).
    enum class Recovery { SetAside, LeaveDamaged };
    static bool Open(const std::filesystem::path& dataDir, Recovery recovery = Recovery::SetAside);
    // Checkpoints and closes. The cache keeps its values.
    static void Close();
    static bool IsOpen();

    // Setters and deletes answer whether the file took the change (true in memory-only
    // mode); a value that did not reach the file is written again the next time it is set.
    static bool SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    // A NaN or infinite value is refused (logged, not stored).
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    // Writes are already durable when they return; kept for callers that expect it.
    static void Save();

    // Folds the write-ahead log into the database. Automatic checkpoints are off because one
    // can take longer than a frame: call this between scenes, on going to background, and
    // it runs on Close.
    static void Checkpoint();
    // The same, passive, on a thread of the store's own: the caller does not wait for the
    // disk (between scenes, inside a frame). Writes stay durable whether or not it ran.
    static void CheckpointInBackground();

    // Sorted by key.
    static std::vector<Entry> List();

    // Closes and empties the cache.
    static void ResetForTests();
};

}  // namespace Platform
