#include "platform/render/Sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "platform/Content.h"
#include "platform/Log.h"

namespace Platform {

namespace {

ContentCache<Sprite>& TheCache() {
    static ContentCache<Sprite> cache;
    return cache;
}

bool EndsWithSvg(std::string_view path) {
    if (path.size() < 4) return false;
    std::string_view ext = path.substr(path.size() - 4);
    return ext[0] == '.' && (ext[1] | 0x20) == 's' && (ext[2] | 0x20) == 'v' && (ext[3] | 0x20) == 'g';
}

SDL_Surface* Decode(const std::string& bytes, bool vector, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = nullptr;
    if (!vector)
        s = IMG_Load_RW(rw, 0);
    else if (!IMG_isSVG(rw))  // the SVG loader leaks a little on text it cannot parse
        IMG_SetError("no <svg> element");
    else
        s = width > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    return s;
}

// The natural size an SVG declares in its root element's plain width and height (pixels, no
// other unit), so it need not be drawn to be measured; false when it says it another way.
bool DeclaredSvgSize(const std::string& bytes, int& width, int& height) {
    const std::size_t open = bytes.find("<svg");
    if (open == std::string::npos) return false;
    const std::size_t close = bytes.find('>', open);
    if (close == std::string::npos) return false;
    const std::string_view tag(bytes.data() + open, close - open);
    auto attribute = [&](std::string_view name, int& out) {
        for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
            if (at == 0 || (tag[at - 1] != ' ' && tag[at - 1] != '\n' && tag[at - 1] != '\t')) continue;
            std::size_t q = at + name.size();
            if (q + 1 >= tag.size() || tag[q] != '=' || (tag[q + 1] != '"' && tag[q + 1] != '\'')) return false;
            const char quote = tag[q + 1];
            const std::size_t end = tag.find(quote, q + 2);
            if (end == std::string_view::npos) return false;
            std::string value(tag.substr(q + 2, end - q - 2));
            if (value.size() > 2 && value.compare(value.size() - 2, 2, "px") == 0) value.resize(value.size() - 2);
            char* stop = nullptr;
            const double v = std::strtod(value.c_str(), &stop);
            if (value.empty() || *stop != '\0' || !(v >= 1) || v > 65536) return false;
            out = static_cast<int>(std::ceil(v));
            return true;
        }
        return false;
    };
    return attribute("width", width) && attribute("height", height);
}

}  // namespace

Sprite::~Sprite() {
    if (_surface) SDL_FreeSurface(_surface);
}

int Sprite::rasterWidth() const { return _surface ? _surface->w : _handedOver ? _rasterWidth : 0; }
int Sprite::rasterHeight() const { return _surface ? _surface->h : _handedOver ? _rasterHeight : 0; }

std::size_t Sprite::rasterBytes() const {
    return _surface ? static_cast<std::size_t>(_surface->pitch) * static_cast<std::size_t>(_surface->h) : 0;
}

SDL_Surface* Sprite::surface() const {
    if (!_surface && _handedOver) {
        // Same size, same pixels: the version stays, so a texture still holding them is kept.
        _surface = Decode(_bytes, true, _rasterWidth, _rasterHeight);
        if (!_surface) return nullptr;
        _handedOver = false;
        ++_rasterizations;
    }
    return _surface;
}

void Sprite::HandOverRaster() const {
    if (!_vector || !_surface) return;
    _rasterWidth = _surface->w;
    _rasterHeight = _surface->h;
    SDL_FreeSurface(_surface);
    _surface = nullptr;
    _handedOver = true;
}

float Sprite::BucketFor(float scale) {
    if (!(scale > 0) || !std::isfinite(scale)) return 1;
    // A little slack so a scale of exactly a step stays on it.
    float steps = std::ceil(2.0f * std::log2(scale) - 1e-4f);
    return std::exp2(steps * 0.5f);
}

void Sprite::Prepare(float scale, int maxSide, std::uint64_t frame) const {
    if (!_vector || !(scale > 0) || !std::isfinite(scale)) return;
    if (!_surface && !_handedOver && !_failed) {
        // Measured but never drawn yet: the first raster is made at exactly the size it is
        // seen at (most art never changes size, and a step above would only cost memory); a
        // sprite that grows later goes up to the steps.
        if (!Rasterize(scale, maxSide)) {
            _failed = true;
            Log::Write("Sprite " + _path + ": not a readable SVG image (" + IMG_GetError() + ")");
        }
        _frame = frame;
        _frameNeed = scale;
        return;
    }
    if (frame != _frame) {
        _lastFrameNeed = _frameNeed;
        _frameNeed = 0;
        _frame = frame;
    }
    _frameNeed = std::max(_frameNeed, scale);
    if (scale > _bucket * 1.001f) {  // float noise of a still sprite is no growth
        Rasterize(BucketFor(scale), maxSide);
    } else if (_frameNeed < _bucket * 0.25f && _lastFrameNeed < _bucket * 0.25f) {
        Rasterize(BucketFor(std::max(_frameNeed, _lastFrameNeed)), maxSide);
    }
}

bool Sprite::Rasterize(float bucket, int maxSide) const {
    // The bucket is recorded even when the size is capped, so a capped sprite is not
    // rasterised again every frame.
    _bucket = bucket;
    float side = static_cast<float>(std::max(_width, _height));
    float scale = std::min(bucket, static_cast<float>(std::max(maxSide, 1)) / side);
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(_width) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(_height) * scale)));
    if (_surface && _surface->w == w && _surface->h == h) return true;
    if (!_surface && _handedOver && _rasterWidth == w && _rasterHeight == h) return true;
    SDL_Surface* s = Decode(_bytes, true, w, h);
    if (!s) return false;  // keep drawing the old raster
    if (_surface) SDL_FreeSurface(_surface);
    _surface = s;
    _handedOver = false;
    ++_rasterizations;
    ++_version;
    return true;
}

const Sprite* Sprites::Load(std::string_view path, std::string& error) {
    auto& cache = TheCache();
    const Sprite* found = nullptr;
    if (!cache.Find(path, found, error)) return nullptr;
    if (found) {
        if (!found->_placeholder) return found;
        error = found->_why;
        return nullptr;
    }

    std::string bytes, readError;
    if (!Content::ReadText(path, bytes, readError)) {
        error = readError;
        return nullptr;
    }
    if (bytes.empty()) {
        error = "the file is empty";
        return nullptr;
    }
    bool vector = EndsWithSvg(path);
    int declaredW = 0, declaredH = 0;
    // An SVG that says its size is drawn first where it is seen, at that scale: drawing it
    // here at its own size as well would only double the start-up's work.
    const bool measured = vector && DeclaredSvgSize(bytes, declaredW, declaredH) &&
                          std::max(declaredW, declaredH) <= 2048;
    SDL_Surface* surface = measured ? nullptr : Decode(bytes, vector, 0, 0);
    if (!measured && !surface) {
        error = std::string(vector ? "not a readable SVG image (" : "not a readable image (") + IMG_GetError() + ")";
        return nullptr;
    }
    std::unique_ptr<Sprite> sprite(new Sprite());
    sprite->_path = std::string(path);
    sprite->_vector = vector;
    sprite->_width = measured ? declaredW : surface->w;
    sprite->_height = measured ? declaredH : surface->h;
    sprite->_surface = surface;
    sprite->_rasterizations = surface ? 1 : 0;
    sprite->_version = surface ? 1 : 0;
    if (measured) sprite->_bucket = 0;
    sprite->_index = cache.size();
    if (vector) sprite->_bytes = std::move(bytes);
    Sprite* raw = sprite.get();
    // Huge art is not kept (or uploaded) at its declared size: the first raster is capped
    // like every later one.
    constexpr int LoadCap = 2048;
    if (vector && std::max(raw->_width, raw->_height) > LoadCap) raw->Rasterize(1.0f, LoadCap);
    cache.Keep(path, std::move(sprite));
    return raw;
}

const Sprite* Sprites::Placeholder(std::string_view path, std::string_view why) {
    auto& cache = TheCache();
    const Sprite* found = nullptr;
    std::string error;
    if (!cache.Find(path, found, error)) return nullptr;
    if (found) return found;
    std::unique_ptr<Sprite> sprite(new Sprite());
    sprite->_path = std::string(path);
    sprite->_vector = true;
    sprite->_bytes =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
        R"(<rect x="6" y="6" width="88" height="88" rx="18" fill="#8C8C8C" fill-opacity="0.6"/></svg>)";
    sprite->_width = sprite->_height = static_cast<int>(Sprite::DefaultPixelsPerUnit);
    sprite->_bucket = 0;  // rasterised where it is first drawn
    sprite->_index = cache.size();
    sprite->_placeholder = true;
    sprite->_why = std::string(why);
    return cache.Keep(path, std::move(sprite));
}

std::size_t Sprites::count() { return TheCache().size(); }

int Sprites::DropRasters(std::uint64_t frame) {
    int dropped = 0;
    TheCache().ForEach([&](Sprite& s) {
        // A bitmap has nothing to be made again from.
        if (!s._vector || (!s._surface && !s._handedOver) || s._frame + 1 >= frame) return;
        if (s._surface) {
            SDL_FreeSurface(s._surface);
            ++dropped;  // a raster handed over went with its texture
        }
        s._surface = nullptr;
        s._handedOver = false;
        s._bucket = 0;  // as one measured and never drawn: rasterised at the size it is next seen at
        s._frameNeed = s._lastFrameNeed = 1e30f;
        ++s._version;
    });
    return dropped;
}

const Sprite* Sprite::LoadResource(std::string_view path, std::string& error) {
    if (const Sprite* sprite = Sprites::Load(path, error)) return sprite;
    if (!Content::IsSafeRelative(path)) return nullptr;  // a path out of the folder is a broken file
    const Sprite* placeholder = Sprites::Placeholder(path, error);
    MissingContent::Report(ResourceKind, path,
                           Content::Present(path) ? "cannot be read (" + error + "), drawn as a placeholder"
                                                  : std::string("is missing, drawn as a placeholder"));
    return placeholder;
}

}  // namespace Platform
