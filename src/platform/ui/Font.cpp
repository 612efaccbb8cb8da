/*
 * Loads font files and opens them at the pixel sizes asked for. Fonts::Load reads the bytes,
 * proves them by opening one size, and only then hands the font to the shared cache; AtSize opens
 * further sizes on demand from the same bytes. SDL_ttf is started on first need, and again after
 * CloseAll.
 */
#include "platform/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <unordered_map>

#include "platform/Content.h"
#include "platform/Log.h"

namespace Platform {

namespace {

struct Cache {
    ContentCache<Font> fonts;
    // Asked for by every text in every frame: looked up once per content root.
    const Font* defaultFont = nullptr;
    // The content root the default was looked up under; a different root causes a new lookup.
    std::filesystem::path defaultRoot;
    bool defaultLooked = false;
    // Not reset when the root changes, so a missing default is logged only once.
    bool defaultReported = false;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

bool StartTtf(std::string& error) {
    // TTF_Init counts its calls, so it is skipped when the library is already running.
    if (TTF_WasInit() > 0) return true;
    if (TTF_Init() == 0) return true;
    error = std::string("cannot start the font system (") + TTF_GetError() + ")";
    return false;
}

}  // namespace

const Font* Font::LoadResource(std::string_view path, std::string& error) { return Fonts::Load(path, error); }

Font::~Font() { CloseSizes(); }

void Font::CloseSizes() const {
    // Once SDL_ttf has quit, its fonts can no longer be closed, so the handles are merely
    // forgotten.
    if (TTF_WasInit() > 0)
        for (auto& [size, font] : _sizes) TTF_CloseFont(font);
    _sizes.clear();
}

// The result stays owned by this Font and must not be kept: a later call for another size, or
// CloseSizes, may close it.
TTF_Font* Font::AtSize(int pixels) const {
    for (const auto& [size, font] : _sizes)
        if (size == pixels) return font;
    std::string error;
    if (pixels <= 0 || !StartTtf(error)) return nullptr;
    // The bytes outlive every open size: the font reads glyphs from them as it goes.
    SDL_RWops* rw = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    // The 1 hands `rw` to SDL_ttf, which frees it even when opening fails.
    TTF_Font* font = rw ? TTF_OpenFontRW(rw, 1, pixels) : nullptr;
    if (!font) return nullptr;
    // A size tween would open a size a step; sizes are only held while a text renders, so
    // the oldest can go.
    constexpr std::size_t MaxSizes = 16;
    // Oldest means first opened, as a hit does not reorder the list: with sizes 10 to 25 opened in
    // turn, asking for 26 closes 10, however recently it was used.
    if (_sizes.size() >= MaxSizes) {
        TTF_CloseFont(_sizes.front().second);
        _sizes.erase(_sizes.begin());
    }
    _sizes.emplace_back(pixels, font);
    return font;
}

const Font* Fonts::Load(std::string_view path, std::string& error) {
    Cache& cache = TheCache();
    const Font* found = nullptr;
    if (!cache.fonts.Find(path, found, error) || found) return found;

    std::unique_ptr<Font> font(new Font());
    std::string readError;
    if (!Content::ReadText(path, font->_bytes, readError)) {
        error = readError;
        return nullptr;
    }
    if (!StartTtf(error)) return nullptr;
    // Size 16 is a probe that the bytes parse as a font, and it stays open for later use. `_bytes`
    // must not change from here on, since open sizes read from it.
    if (font->_bytes.empty() || !font->AtSize(16)) {
        error = std::string("not a readable font (") + TTF_GetError() + ")";
        return nullptr;
    }
    font->_path = std::string(path);
    return cache.fonts.Keep(path, std::move(font));
}

const Font* Fonts::Default() {
    Cache& cache = TheCache();
    // A failure is remembered too: null is returned without another attempt until the root
    // changes.
    if (cache.defaultLooked && cache.defaultRoot == Content::Root()) return cache.defaultFont;
    std::string error;
    const Font* font = Load(Font::DefaultPath, error);
    cache.defaultFont = font;
    cache.defaultRoot = Content::Root();
    cache.defaultLooked = true;
    if (!font && !cache.defaultReported) {
        cache.defaultReported = true;
        Log::Write("Texts have no font: " + std::string(Font::DefaultPath) + ": " + error);
    }
    return font;
}

void Fonts::CloseAll() {
    // Sizes are closed while the library still runs, then it is quit once for each outstanding
    // init. The emptied fonts can reopen their sizes through AtSize.
    TheCache().fonts.ForEach([](Font& font) { font.CloseSizes(); });
    while (TTF_WasInit() > 0) TTF_Quit();
}

}  // namespace Platform
