#pragma once

#include <filesystem>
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
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    static std::filesystem::path PathOf(std::string_view relative);
    // False with `error` set ("cannot open content/scenes/X.json: ...") when unreadable.
    static bool ReadText(std::string_view relative, std::string& out, std::string& error);
    static bool Exists(std::string_view relative);
    // Any file by path, through SDL_RWops as well (settings given on the command line).
    static bool ReadFile(const std::filesystem::path& path, std::string& out, std::string& error);
    // Rejects absolute paths and ".." so content ids cannot point outside the root.
    static bool IsSafeRelative(std::string_view relative);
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
    static std::string KeyOf(std::string_view path) { return Content::PathOf(path).lexically_normal().string(); }

    std::vector<std::unique_ptr<T>> _items;
    std::unordered_map<std::string, T*> _byKey;
};

}  // namespace Platform
