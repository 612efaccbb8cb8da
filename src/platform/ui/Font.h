#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Platform {

// A TrueType or OpenType font from the content folder, opened at each pixel size asked
// for. Owned by the Fonts cache for the process.
class Font {
public:
    static constexpr std::string_view ResourceKind = "font";
    static const Font* LoadResource(std::string_view path, std::string& error);
    // The bundled font texts use when they name none.
    static constexpr std::string_view DefaultPath = "fonts/Comfortaa-Bold.ttf";

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return _path; }
    // nullptr when the font cannot be opened at that size.
    TTF_Font* AtSize(int pixels) const;

private:
    friend class Fonts;
    Font() = default;
    void CloseSizes() const;

    std::string _path;
    std::string _bytes;  // the open sizes read from these
    mutable std::vector<std::pair<int, TTF_Font*>> _sizes;
};

class Fonts {
public:
    // Loads a file once; nullptr with `error` set when it is unsafe, unreadable or no font.
    static const Font* Load(std::string_view path, std::string& error);
    // The default font, or nullptr (logged once) when it is missing.
    static const Font* Default();
    // Closes every open size and SDL_ttf itself (at shutdown); fonts reopen when next used.
    static void CloseAll();
};

}  // namespace Platform
