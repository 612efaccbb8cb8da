#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Platform {

// Read-only game content (scenes, assets, art, sounds), read through SDL_RWops so the same
// code reads from an app bundle on a phone. Paths are relative to the content root.
class Content {
public:
    // What one file may weigh: JSON content (scenes, prefabs, assets, skeletons, input
    // actions, the project), the publisher settings, and art, sounds and fonts.
    static constexpr std::size_t MaxJsonBytes = std::size_t{16} << 20;
    static constexpr std::size_t MaxSettingsBytes = std::size_t{1} << 20;
    static constexpr std::size_t MaxResourceBytes = std::size_t{64} << 20;

    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path PathOf(std::string_view relative);
    // False with `error` set when unreadable: "cannot open content/scenes/X.json: ...",
    // "not a regular file" (a FIFO, a folder, a device) or "too large (N bytes, at most M)".
    static bool ReadText(std::string_view relative, std::string& out, std::string& error,
                         std::size_t maxBytes = MaxResourceBytes);
    static bool Exists(std::string_view relative);
    // Whether anything of that name is there, a regular file or not: a file that is there
    // but cannot be read is worth saying why.
    static bool Present(std::string_view relative);
    // Any file by path (settings given on the command line). Every content read comes here:
    // the file is checked before a byte is read, so nothing can make it wait or eat memory.
    static bool ReadFile(const std::filesystem::path& path, std::string& out, std::string& error,
                         std::size_t maxBytes = MaxResourceBytes);
    // The same checks and reads into memory of the caller's: `room(n)` gives n bytes, which
    // need not be cleared first (a sound's samples are read straight into their own buffer).
    // `size` is what was read.
    static bool ReadInto(std::string_view relative, const std::function<char*(std::size_t)>& room, std::size_t& size,
                         std::string& error, std::size_t maxBytes = MaxResourceBytes);
    static bool ReadInto(const std::filesystem::path& path, const std::function<char*(std::size_t)>& room,
                         std::size_t& size, std::string& error, std::size_t maxBytes = MaxResourceBytes);
    // Rejects absolute paths and ".." so content ids cannot point outside the root.
    static bool IsSafeRelative(std::string_view relative);
    // One spelling for every spelling of a file's path (the content caches' key).
    static std::string NormalPath(std::string_view relative);
};

// Art or sound that is missing or cannot be decoded does not stop a load: the sprite is drawn
// as a placeholder, the clip plays nothing, and whoever is loading hears of each use.
class MissingContent {
public:
    using Listener = std::function<void(std::string_view kind, std::string_view path, std::string_view why)>;
    // To the innermost listener of this thread, else one log line.
    static void Report(std::string_view kind, std::string_view path, std::string_view why);

    // Listens while it lives (the scene loader, which knows the object being read).
    class Listen {
    public:
        explicit Listen(Listener listener);
        ~Listen();
        Listen(const Listen&) = delete;
        Listen& operator=(const Listen&) = delete;

    private:
        Listener _listener;
        Listen* _outer;
        friend class MissingContent;
    };
};

// Content loaded once for the whole process (sprites, clips, fonts, skeletons ...), one item
// a file: two spellings of one path find the same item.
template <class T>
class ContentCache {
public:
    // False with `error` set for a path that would leave the content folder; else true, with
    // `found` what was loaded from that file before, or nullptr.
    bool Find(std::string_view path, const T*& found, std::string& error) const {
        found = nullptr;
        if (!Content::IsSafeRelative(path)) {
            error = "the path must stay inside the content folder";
            return false;
        }
        if (auto it = _byKey.find(KeyOf(path)); it != _byKey.end()) found = it->second;
        return true;
    }
    T* Keep(std::string_view path, std::unique_ptr<T> item) {
        T* raw = item.get();
        _items.push_back(std::move(item));
        _byKey.emplace(KeyOf(path), raw);
        return raw;
    }
    // Items in the order they were loaded.
    std::size_t size() const { return _items.size(); }
    template <class F>
    void ForEach(F&& f) {
        for (auto& item : _items) f(*item);
    }

private:
    static std::string KeyOf(std::string_view path) { return Content::NormalPath(path); }

    std::vector<std::unique_ptr<T>> _items;
    std::unordered_map<std::string, T*> _byKey;
};

}  // namespace Platform
