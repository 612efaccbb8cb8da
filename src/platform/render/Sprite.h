#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Fields.h"
#include "platform/Math.h"

struct SDL_Surface;

namespace Platform {

// A piece of art from the content folder: an SVG (rasterised at the size it is drawn at)
// or a bitmap (PNG and the like, decoded once). Owned by the Sprites cache for the process.
// Pivot at the centre; pixelsPerUnit pixels make one world unit at scale 1.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100;
    // Scene files name a sprite by its content path ("art/tree.svg"); null is no sprite.
    static constexpr std::string_view ResourceKind = "sprite";
    static const Sprite* LoadResource(std::string_view path, std::string& error);

    ~Sprite();
    Sprite(const Sprite&) = delete;
    Sprite& operator=(const Sprite&) = delete;

    const std::string& path() const { return _path; }  // content-relative
    // Stands in for art that is missing or cannot be decoded: a flat rounded grey box of
    // one unit, keeping the path the scene named.
    bool isPlaceholder() const { return _placeholder; }
    bool isVector() const { return _vector; }
    // Natural size in pixels: the SVG's width and height (or viewBox), the bitmap's pixels.
    int width() const { return _width; }
    int height() const { return _height; }
    float pixelsPerUnit() const { return DefaultPixelsPerUnit; }
    Vector2 size() const { return {static_cast<float>(_width) / pixelsPerUnit(), static_cast<float>(_height) / pixelsPerUnit()}; }

    // The current raster and how often the art was rasterised or decoded. An SVG's raster
    // handed to a texture is made again from the file's text when asked for.
    SDL_Surface* surface() const;
    int rasterWidth() const;
    int rasterHeight() const;
    int rasterizations() const { return _rasterizations; }
    // The bytes of pixels the sprite itself holds now (none once handed to a texture).
    std::size_t rasterBytes() const;
    std::uint32_t rasterVersion() const { return _version; }
    float rasterBucket() const { return _bucket; }

    // Fits the raster of an SVG for drawing at `scale` drawable pixels per sprite pixel in
    // frame `frame`. It grows as soon as a bigger size is needed and shrinks only once a
    // whole frame needed well under the bucket, so two sizes in one frame do not fight.
    void Prepare(float scale, int maxSide, std::uint64_t frame) const;

    // Steps of a factor √2: the raster scale chosen for a needed scale.
    static float BucketFor(float scale);

    // The render system holds the pixels in a texture now: an SVG's raster is freed (its size
    // and version stay). A bitmap keeps its pixels, having nothing to be made again from.
    void HandOverRaster() const;

    // Dense, from 0, in load order: lets the render system keep textures in a plain array.
    std::size_t index() const { return _index; }

private:
    friend class Sprites;
    Sprite() = default;
    bool Rasterize(float bucket, int maxSide) const;

    std::string _path;
    std::string _bytes;  // SVG source, kept so re-rasterising does not read the disk
    std::size_t _index = 0;
    int _width = 0, _height = 0;
    bool _vector = false;
    bool _placeholder = false;
    std::string _why;  // of a placeholder: why the art could not be loaded
    // The raster is a cache of the art, refreshed while drawing.
    mutable SDL_Surface* _surface = nullptr;
    mutable float _bucket = 1;
    mutable float _frameNeed = 1e30f, _lastFrameNeed = 1e30f;  // unknown until drawn
    mutable std::uint64_t _frame = 0;
    mutable int _rasterizations = 0;
    mutable std::uint32_t _version = 0;
    mutable bool _failed = false;  // a first raster that could not be made is not tried again
    mutable bool _handedOver = false;  // the raster lives only in a texture
    mutable int _rasterWidth = 0, _rasterHeight = 0;  // of the raster handed over
};

class Sprites {
public:
    // Loads a file once (later calls answer the same sprite); nullptr with `error` set when
    // the path is unsafe or the file cannot be read as an image.
    static const Sprite* Load(std::string_view path, std::string& error);
    // The placeholder for a path whose art could not be loaded (made once, then cached
    // like the art); `why` is what Load said.
    static const Sprite* Placeholder(std::string_view path, std::string_view why);
    static std::size_t count();
    // Low memory: the rasters of SVG art not drawn in render frame `frame` nor the one before
    // go, each made again when next drawn. Answers how many went.
    static int DropRasters(std::uint64_t frame);
};

}  // namespace Platform
