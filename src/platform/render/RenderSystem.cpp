/*
 * Turns renderers and screen layers into batches of triangles and brings them to a window, an
 * in-memory surface, or nowhere when only counts are wanted. Render sorts the drawers and either
 * draws them straight through DrawContext, or records their batches, compares them with those kept
 * from the frame before and redraws just the rectangles that differ. The recorded path keeps two
 * pictures: a world canvas wider than the screen, and the screen itself with the layers on top.
 * Textures are cached per sprite and per surface owner, and those destroyed while a frame is being
 * recorded live until that frame is done.
 */
#include "platform/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenLayer.h"
#include "platform/render/Sprite.h"

namespace Platform {

// ---- DrawContext ----

void DrawContext::Begin(const Camera* camera, int width, int height) {
    // Drops whatever the former pass left, the counts included, so callers that need the world's
    // counts read them before starting the layers' pass. Without a camera one unit is one pixel
    // and the eye is the origin.
    _camera = camera;
    _eye = camera ? camera->viewCentre() : Vector2{};
    _ppu = camera ? camera->pixelsPerUnit() : 1.0f;
    _width = width;
    _height = height;
    // Null matches no sprite or surface, so the first Use of a pass binds its texture anew.
    _key = nullptr;
    _texture = nullptr;
    _vertices.clear();
    _indices.clear();
    _drawCalls = 0;
    _triangles = 0;
    _recording = false;
}

void DrawContext::BeginRecording(const Camera* camera, Vector2 eye, int width, int height) {
    Begin(camera, width, height);
    // Replaces the eye Begin took from the camera: the world is recorded around the canvas's own
    // eye, which stays put while the camera moves a little.
    _eye = eye;
    // Must follow Begin, which switches recording off.
    _recording = true;
    _batches.clear();
    _recordedVertices.clear();
    _recordedIndices.clear();
}

// Draws recorded batches first to last, moved by offset, through SDL. It calls SubmitForSoftware
// itself and not Flush, because EndRecording has already counted these batches.
void DrawContext::Submit(std::size_t first, std::size_t last, Vector2 offset, int width, int height) {
    // SubmitForSoftware clips against _width and _height, so they hold the target's size for this
    // call and are put back at the end.
    const int keptWidth = _width, keptHeight = _height;
    _width = width;
    _height = height;
    for (std::size_t b = first; b < last;) {
        // Batches split only where a renderer ended are drawn as one call again.
        const Batch& head = _batches[b];
        _vertices.clear();
        _indices.clear();
        for (; b < last && _batches[b].key == head.key && _batches[b].texture == head.texture; ++b) {
            const Batch& batch = _batches[b];
            // Recorded indices count from their own batch's first vertex. When a batch of 4
            // vertices is followed by another, base is 4 for the second and its index 2 becomes 6.
            const int base = static_cast<int>(_vertices.size());
            for (int v = 0; v < batch.vertexCount; ++v) {
                SDL_Vertex vertex = _recordedVertices[static_cast<std::size_t>(batch.firstVertex + v)];
                vertex.position.x += offset.x;
                vertex.position.y += offset.y;
                _vertices.push_back(vertex);
            }
            for (int i = 0; i < batch.indexCount; ++i)
                _indices.push_back(base + _recordedIndices[static_cast<std::size_t>(batch.firstIndex + i)]);
        }
        _texture = head.texture;
        _textureSide = head.textureSide;
        SubmitForSoftware();
    }
    _vertices.clear();
    _indices.clear();
    // The texture was set here without a key, so it is taken away again rather than left to look
    // bound.
    _texture = nullptr;
    _width = keptWidth;
    _height = keptHeight;
}

ScreenMap DrawContext::MapOf(const Transform& t) const {
    // Orthographic along z; screen y runs down.
    const float* m = t.WorldMatrix().m;
    // The first two pairs are what one local unit along x and y adds on the screen, the third is
    // where the local origin lands. With 100 pixels per unit, an 800 by 600 screen and the eye at
    // (1, 0), an origin at (3, 1) lands at x = 2 * 100 + 400 = 600 and y = 300 - 100 = 200.
    return {{m[0] * _ppu, -m[1] * _ppu},
            {m[4] * _ppu, -m[5] * _ppu},
            {(m[12] - _eye.x) * _ppu + static_cast<float>(_width) * 0.5f,
             static_cast<float>(_height) * 0.5f - (m[13] - _eye.y) * _ppu}};
}

bool DrawContext::Touches(const ScreenMap& map, Vector2 min, Vector2 max) const {
    // Tests the upright box around the four mapped corners. A rotated shape can pass when only
    // that box reaches the screen, which costs a needless draw but loses nothing visible. Touching
    // the edge counts as reaching it.
    const Vector2 corners[4] = {map.Apply(min), map.Apply({max.x, min.y}), map.Apply(max), map.Apply({min.x, max.y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (const Vector2& c : corners) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
    }
    return hi.x >= 0 && hi.y >= 0 && lo.x <= static_cast<float>(_width) && lo.y <= static_cast<float>(_height);
}

bool DrawContext::UseSprite(const Sprite& sprite, float scale) {
    // With no renderer the sprite still serves as the batch key, so triangles are batched and
    // counted as usual without any texture.
    if (!_renderer) {
        Use(&sprite, nullptr);
        return true;
    }
    // Recorded batches of the kept canvas are drawn by our rasteriser; the rest by SDL's.
    SDL_Texture* texture = _system->TextureOf(sprite, scale, _recording && _system->_ownRaster);
    // False tells the caller that there is nothing to draw with; the batch in progress stays as it
    // was.
    if (!texture) return false;
    Use(&sprite, texture);
    // Looked up after TextureOf, which may resize _textures, and copied after Use, which sets the
    // scale and offset back to those of an uncut texture.
    const RenderSystem::TextureSlot& slot = _system->_textures[sprite.index()];
    _uvScale = slot.uvScale;
    _uvOffset = slot.uvOffset;
    return true;
}

// The surface pointer is the batch key, while the texture is cached under the owner and its
// version.
bool DrawContext::UseSurface(ObjectId owner, SDL_Surface* surface, std::uint32_t version) {
    if (!surface) return false;
    if (!_renderer) {
        Use(surface, nullptr);
        return true;
    }
    SDL_Texture* texture = _system->TextureOf(owner, surface, version);
    if (!texture) return false;
    Use(surface, texture);
    return true;
}

void DrawContext::Use(const void* key, SDL_Texture* texture) {
    // Reset before the early return below, so a cut sprite's values cannot carry over to the next
    // user; UseSprite sets them again after this call.
    _uvScale = {1, 1};
    _uvOffset = {};
    // The same key and texture let the current batch go on growing. The key alone would not do: a
    // sprite rasterised anew keeps its address but has another texture.
    if (key == _key && texture == _texture) return;
    // The waiting triangles belong to the old texture, so they must leave before _texture changes.
    Flush();
    _key = key;
    _texture = texture;
    // Stays 0 without a texture or when the query fails, and TooBigToSample then never asks for a
    // split.
    _textureSide = 0;
    int w = 0, h = 0;
    if (texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0) _textureSide = std::max(w, h);
}

// Lets go of the bound texture before it is destroyed. With the key cleared the next Use binds
// again, even if SDL hands out a new texture at the same address.
void DrawContext::Detach() {
    Flush();
    _key = nullptr;
    _texture = nullptr;
}

void DrawContext::Flush() {
    // While recording, nothing reaches SDL: the triangles move to the recorded lists and the batch
    // notes where its part starts and how long it is. The indices are stored unchanged, still
    // relative to the batch's own first vertex.
    if (_recording) {
        if (!_indices.empty()) {
            _batches.push_back({_key, _texture, _textureSide, static_cast<int>(_recordedVertices.size()),
                                static_cast<int>(_vertices.size()), static_cast<int>(_recordedIndices.size()),
                                static_cast<int>(_indices.size())});
            _recordedVertices.insert(_recordedVertices.end(), _vertices.begin(), _vertices.end());
            _recordedIndices.insert(_recordedIndices.end(), _indices.begin(), _indices.end());
        }
        _vertices.clear();
        _indices.clear();
        return;
    }
    // Vertices that no index names are dropped without a call. With no renderer the batch is just
    // counted.
    if (!_indices.empty()) {
        if (_renderer && _software)
            SubmitForSoftware();
        else if (_renderer)
            SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                               static_cast<int>(_indices.size()));
        // Counted as built, so every mode counts alike.
        ++_drawCalls;
        _triangles += static_cast<std::int64_t>(_indices.size() / 3);
    }
    _vertices.clear();
    _indices.clear();
}

namespace {

// The point a fraction t of the way from a to b, with t from 0 to 1. Colour channels are rounded,
// not cut: halfway between 10 and 21 is 15.5, which becomes 16.
SDL_Vertex Mix(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix8 = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    return {{a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b), mix8(a.color.a, b.color.a)},
            {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t, a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// Sutherland-Hodgman against one side of the drawable: keeps points with sign * (p[axis] - limit) <= 0.
int ClipSide(const SDL_Vertex* in, int n, SDL_Vertex* out, int axis, float limit, float sign) {
    // Zero or less is inside. For the left side (limit -1, sign -1) a point at x = -5 gives 4 and
    // one at x = 3 gives -4; the cut starts from the inner point with t = -4 / (-4 - 4) = 0.5 and
    // lands at 3 - 8 * 0.5 = -1.
    auto dist = [&](const SDL_Vertex& v) { return sign * ((axis == 0 ? v.position.x : v.position.y) - limit); };
    int m = 0;
    // An empty polygon skips the loop, so the remainder by n is never taken with n at zero, and a
    // polygon wholly outside one side passes through the other sides as empty.
    for (int i = 0; i < n; ++i) {
        const SDL_Vertex& p = in[i];
        const SDL_Vertex& q = in[(i + 1) % n];
        float dp = dist(p), dq = dist(q);
        if (dp <= 0) out[m++] = p;
        // Always from the inside end: an edge two triangles share is cut at the same point
        // in both, or a hairline seam shows between them.
        if ((dp <= 0) != (dq <= 0)) out[m++] = dp <= 0 ? Mix(p, q, dp / (dp - dq)) : Mix(q, p, dq / (dq - dp));
    }
    return m;
}

float DoubleArea(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
    // The cross product of two edges, made positive because triangles arrive wound either way.
    return std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                     (b.position.y - a.position.y) * (c.position.x - a.position.x));
}

bool TooBigToSample(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int textureSide) {
    // Overflow comes at twice the area times the side reaching 2^29; stay a factor 4 under.
    constexpr float Limit = 134217728.0f;  // 2^27
    // The bigger the texture, the smaller the triangle may be. A side of 1024 allows twice the
    // area up to 134217728 / 1024 = 131072, which is half of a 512 by 256 rectangle.
    return DoubleArea(a, b, c) * static_cast<float>(textureSide) > Limit;
}

}  // namespace

// SDL's software triangles work in 32-bit integers: a textured triangle overflows (and
// reads outside its texture) once twice its area in pixels, times 4, times the texture's
// side passes 2^31, and any triangle far bigger than the screen vanishes. So triangles
// are clipped to the drawable and textured ones split until they are safe.
void DrawContext::SubmitForSoftware() {
    const float w = static_cast<float>(_width), h = static_cast<float>(_height);
    auto inside = [w, h](const SDL_Vertex& v) {
        // One pixel of margin, the same as the limits the clipping below uses.
        return v.position.x >= -1 && v.position.y >= -1 && v.position.x <= w + 1 && v.position.y <= h + 1;
    };
    // Most batches need nothing done.
    bool safe = true;
    // Stops at the first triangle that needs work; indices left over after the last full three are
    // ignored.
    for (std::size_t i = 0; i + 2 < _indices.size() && safe; i += 3) {
        const SDL_Vertex& a = _vertices[static_cast<std::size_t>(_indices[i])];
        const SDL_Vertex& b = _vertices[static_cast<std::size_t>(_indices[i + 1])];
        const SDL_Vertex& c = _vertices[static_cast<std::size_t>(_indices[i + 2])];
        safe = inside(a) && inside(b) && inside(c) && (!_texture || !TooBigToSample(a, b, c, _textureSide));
    }
    // The batch goes out as it was built, with its vertices still shared between triangles.
    if (safe) {
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));
        return;
    }

    // The whole batch is rebuilt, because triangles may be dropped, clipped or split and the old
    // indices no longer fit. The two lists are members, so their memory is reused from batch to
    // batch.
    _safeVertices.clear();
    _safeIndices.clear();
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const SDL_Vertex& a = _vertices[static_cast<std::size_t>(_indices[i])];
        const SDL_Vertex& b = _vertices[static_cast<std::size_t>(_indices[i + 1])];
        const SDL_Vertex& c = _vertices[static_cast<std::size_t>(_indices[i + 2])];
        float loX = std::min({a.position.x, b.position.x, c.position.x});
        float hiX = std::max({a.position.x, b.position.x, c.position.x});
        float loY = std::min({a.position.y, b.position.y, c.position.y});
        float hiY = std::max({a.position.y, b.position.y, c.position.y});
        // Wholly off one side of the drawable: skipped before the costlier clipping.
        if (hiX < 0 || hiY < 0 || loX > w || loY > h) continue;
        if (inside(a) && inside(b) && inside(c)) {
            AddSafeTriangle(a, b, c, 0);
            continue;
        }
        // The four passes write to the two buffers in turn, so the result ends in poly[0]. Each
        // side adds at most one corner to a convex polygon: a triangle grows to 7 at the most,
        // within the 16 there is room for.
        SDL_Vertex poly[2][16] = {{a, b, c}};
        int n = 3;
        n = ClipSide(poly[0], n, poly[1], 0, -1, -1);
        n = ClipSide(poly[1], n, poly[0], 0, w + 1, 1);
        n = ClipSide(poly[0], n, poly[1], 1, -1, -1);
        n = ClipSide(poly[1], n, poly[0], 1, h + 1, 1);
        // A convex polygon is cut into a fan around its first corner: 5 corners give 3 triangles,
        // fewer than 3 give none.
        for (int k = 1; k + 1 < n; ++k) AddSafeTriangle(poly[0][0], poly[0][k], poly[0][k + 1], 0);
    }
    if (!_safeIndices.empty())
        SDL_RenderGeometry(_renderer, _texture, _safeVertices.data(), static_cast<int>(_safeVertices.size()),
                           _safeIndices.data(), static_cast<int>(_safeIndices.size()));
}

void DrawContext::AddSafeTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
    // Each level cuts the area to a quarter, and depth ends the recursion after 8 levels. With a
    // texture side of 4096 the limit on twice the area is 32768: a triangle of 480000 goes to
    // 120000 and then 30000, so two levels and 16 pieces do. Without a texture nothing is split.
    if (_texture && depth < 8 && TooBigToSample(a, b, c, _textureSide)) {
        // The edge midpoints make three corner triangles and one in the middle. Positions, colours
        // and texture coordinates are halved alike, so the pieces together show the same picture.
        SDL_Vertex ab = Mix(a, b, 0.5f), bc = Mix(b, c, 0.5f), ca = Mix(c, a, 0.5f);
        AddSafeTriangle(a, ab, ca, depth + 1);
        AddSafeTriangle(ab, b, bc, depth + 1);
        AddSafeTriangle(ca, bc, c, depth + 1);
        AddSafeTriangle(ab, bc, ca, depth + 1);
        return;
    }
    // Each triangle gets three vertices of its own, so an index here never refers back to
    // _vertices.
    int base = static_cast<int>(_safeVertices.size());
    _safeVertices.push_back(a);
    _safeVertices.push_back(b);
    _safeVertices.push_back(c);
    _safeIndices.push_back(base);
    _safeIndices.push_back(base + 1);
    _safeIndices.push_back(base + 2);
}

// ---- RenderSystem ----

namespace {

// The background as the rasteriser fills it.
std::uint32_t OpaqueArgb(Color c) {
    // The colour's own alpha is ignored: red 255, green 128, blue 0 gives 0xFFFF8000.
    return 0xFF000000u | static_cast<std::uint32_t>(c.R8()) << 16 | static_cast<std::uint32_t>(c.G8()) << 8 | c.B8();
}

// A plain sum, which is the true number of pixels as long as the rectangles do not overlap;
// AddDirty keeps its lists that way. The product is widened first so that big areas do not
// overflow an int.
long long AreaOf(const std::vector<SDL_Rect>& rects) {
    long long area = 0;
    for (const SDL_Rect& r : rects) area += static_cast<long long>(r.w) * r.h;
    return area;
}

// An OpenGL renderer over a rasteriser that runs on the processor (Mesa's llvmpipe or
// softpipe, a driver's "software" fallback).
bool DrawsOnTheProcessor(SDL_Renderer* renderer) {
    // Needs the renderer's OpenGL context to be current, so InitWindow asks right after creating
    // it. Comparing the first six letters takes in the OpenGL ES drivers too; other drivers, and a
    // query that fails, answer false.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so the program need not link against OpenGL for one call.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return false;
    constexpr unsigned GlRenderer = 0x1F01;
    const char* name = reinterpret_cast<const char*>(getString(GlRenderer));
    if (!name) return false;
    for (const char* word : {"llvmpipe", "softpipe", "Software", "software"})
        if (std::strstr(name, word)) return true;
    return false;
}

}  // namespace

// Room is taken once, up front. The lists are cleared or swapped from frame to frame, which keeps
// their memory, so a scene within these sizes is drawn without growing them.
RenderSystem::RenderSystem() {
    _ctx._system = this;
    _order.reserve(1024);
    _layerOrder.reserve(64);
    _surfaceTextures.reserve(256);
    _ctx._vertices.reserve(16384);
    _ctx._indices.reserve(32768);
    _ctx._scratch.reserve(1024);
    _ctx._safeVertices.reserve(16384);
    _ctx._safeIndices.reserve(16384);
    _ctx._batches.reserve(1024);
    _ctx._recordedVertices.reserve(16384);
    _ctx._recordedIndices.reserve(32768);
    _drawn.reserve(1024);
    // Keep swaps these buffers with the recording ones, so both sides need the same room.
    for (Kept* kept : {&_world, &_screen}) {
        kept->drawn.reserve(1024);
        kept->batches.reserve(1024);
        kept->vertices.reserve(16384);
        kept->indices.reserve(32768);
    }
    for (auto* rects : {&_dirty, &_layerDirty, &_screenDirty}) rects->reserve(MaxDirty + 1);
    _destroyedBefore.reserve(64);
    _destroyedNow.reserve(64);
}

RenderSystem::~RenderSystem() { Release(); }

void RenderSystem::DestroyTexture(SDL_Texture* texture) {
    // Noted even when the texture goes at once: SDL may give a new texture the same address, and a
    // kept batch would then look unchanged. UsesDestroyedTexture compares these pointers and never
    // follows them.
    _destroyedNow.push_back(texture);
    // Batches recorded this frame may still use it.
    if (_recordingFrame)
        _doomed.push_back(texture);
    else
        SDL_DestroyTexture(texture);
}

// Also forgets what was kept for the screen, since the screen's pixels came from this canvas. The
// next frame is then drawn and presented whole.
void RenderSystem::DropCanvas() {
    if (_canvas) SDL_DestroyTexture(_canvas);
    _canvas = nullptr;
    _canvasKept = false;
    _world.drawn.clear();
    _canvasWidth = _canvasHeight = 0;
    _screenKept = false;
    _screen.drawn.clear();
    _presentWhole = true;
}

// Works on a half-built state too, as each handle is tested first, so a failed InitWindow can call
// it. The order matters: textures go before the renderer that owns them, and the renderer before
// the surface or window it draws into.
void RenderSystem::Release() {
    DropCanvas();
    for (TextureSlot& slot : _textures)
        if (slot.texture) SDL_DestroyTexture(slot.texture);
    _textures.clear();
    for (SurfaceTexture& t : _surfaceTextures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    _surfaceTextures.clear();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_target) SDL_FreeSurface(_target);
    if (_window) SDL_DestroyWindow(_window);
    _renderer = nullptr;
    _target = nullptr;
    _window = nullptr;
    _ctx._renderer = nullptr;
    _ctx._software = false;
    // A new InitHeadless may try again to make its target.
    _headlessFailed = false;
    // The video system is shut down only if InitWindow started it; otherwise it belongs to someone
    // else.
    if (_ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    _ownsVideo = false;
    _vsync = false;
    _mode = Mode::None;
}

bool RenderSystem::InitWindow(const char* title, int width, int height, std::string& error) {
    Release();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            // The message is taken before anything else is called, here and below, because Release
            // makes SDL calls that could replace it.
            error = std::string("cannot start the video system: ") + SDL_GetError();
            return false;
        }
        _ownsVideo = true;
    }
    _window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        Release();
        return false;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (_renderer && DrawsOnTheProcessor(_renderer)) {
        // Without a GPU, SDL's own software renderer does better: it keeps the picture.
        SDL_DestroyRenderer(_renderer);
        _renderer = nullptr;
    }
    if (!_renderer) {
        // The window's pixels go straight to the display, not through OpenGL on the processor.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!_renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        Release();
        return false;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(_renderer, &info) == 0) {
        _vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        int side = std::min(info.max_texture_width, info.max_texture_height);
        // A renderer that reports no limit leaves _maxTextureSide as it was. Otherwise the limit
        // is held to 4096: 16384 becomes 4096, while 2048 stays.
        if (side > 0) _maxTextureSide = std::min(side, 4096);
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _ctx._renderer = _renderer;
    // info starts zeroed, so when the query above fails this is false.
    _ctx._software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Set before UpdateScreen, which picks the size by mode.
    _mode = Mode::Window;
    UpdateScreen();
    return true;
}

bool RenderSystem::InitHeadless(int width, int height, std::string& error) {
    Release();
    if (width <= 0 || height <= 0) {
        error = "a screen of " + std::to_string(width) + "x" + std::to_string(height) + " pixels cannot be drawn";
        return false;
    }
    // A headless run draws only when asked to (a screenshot, a test's frame): the target, the
    // canvas and every texture are made then, not at start.
    _mode = Mode::Headless;
    _nullWidth = width;
    _nullHeight = height;
    // Already true before there is a renderer, because the one MakeHeadlessTarget makes later is a
    // software renderer.
    _ctx._software = true;
    UpdateScreen();
    return true;
}

bool RenderSystem::MakeHeadlessTarget() {
    // In the other modes nothing is made: the answer is just whether a renderer exists. In
    // headless mode the first call makes the target and later ones find it.
    if (_mode != Mode::Headless || _renderer) return _renderer != nullptr;
    // One failure stands until Release, so later frames are built and counted but not drawn.
    if (_headlessFailed) return false;
    // The software renderer needs no video system, so this works with no display at all.
    _target = SDL_CreateRGBSurfaceWithFormat(0, _nullWidth, _nullHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    // The renderer draws into _target without owning it; Release frees both.
    if (_target) _renderer = SDL_CreateSoftwareRenderer(_target);
    if (!_renderer) {
        Log::Write(std::string("RenderSystem: cannot create the software renderer: ") + SDL_GetError());
        if (_target) SDL_FreeSurface(_target);
        _target = nullptr;
        _headlessFailed = true;  // said once, not every frame
        return false;
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    _ctx._renderer = _renderer;
    return true;
}

void RenderSystem::InitNull(int width, int height) {
    Release();
    _mode = Mode::Null;
    // At least one pixel each way, so sizes worked out from the screen are never zero in this
    // mode.
    _nullWidth = std::max(width, 1);
    _nullHeight = std::max(height, 1);
    UpdateScreen();
}

void RenderSystem::UpdateScreen() {
    switch (_mode) {
        case Mode::Window: {
            int dw = 0, dh = 0, ww = 0, wh = 0;
            SDL_GetRendererOutputSize(_renderer, &dw, &dh);
            SDL_GetWindowSize(_window, &ww, &wh);
            // Drawable pixels per window unit: a window 1440 units wide over 2880 pixels gives 2.
            // A window that reports no size gets 1 rather than a division by zero.
            Vector2 scale{ww > 0 ? static_cast<float>(dw) / static_cast<float>(ww) : 1.0f,
                          wh > 0 ? static_cast<float>(dh) / static_cast<float>(wh) : 1.0f};
            Screen::Set(dw, dh, scale);
            break;
        }
        case Mode::Headless:
            Screen::Set(_nullWidth, _nullHeight);
            break;
        case Mode::Null:
            Screen::Set(_nullWidth, _nullHeight);
            break;
        case Mode::None:
            break;
    }
}

void RenderSystem::OnTexturesLost() {
    // Comes first, while the bound texture still exists, so waiting triangles are not left
    // pointing at a destroyed one.
    _ctx.Detach();
    DropCanvas();
    for (TextureSlot& slot : _textures) {
        // Destroyed directly, with no note in _destroyedNow: DropCanvas has just forgotten the
        // kept batches that could name it. For the same reason this must not run while a frame is
        // being recorded, whose batches would still hold these textures.
        if (slot.texture) SDL_DestroyTexture(slot.texture);
        slot = {};  // version 0: made again from the raster at the next draw
    }
    for (SurfaceTexture& t : _surfaceTextures)
        if (t.texture) SDL_DestroyTexture(t.texture);
    _surfaceTextures.clear();
}

RenderSystem::Dropped RenderSystem::DropCaches() {
    Dropped dropped;
    // Counted first, since OnTexturesLost leaves none to count.
    dropped.textures = textureCount();
    OnTexturesLost();
    dropped.rasters = Sprites::DropRasters(_frame);
    return dropped;
}

std::size_t RenderSystem::textureBytes() const {
    // Reckons 4 bytes a pixel, so a 512 by 256 texture counts as 524288. The canvas is not
    // included.
    std::size_t bytes = 0;
    auto add = [&bytes](SDL_Texture* t) {
        int w = 0, h = 0;
        if (t && SDL_QueryTexture(t, nullptr, nullptr, &w, &h) == 0)
            bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    };
    for (const TextureSlot& slot : _textures) add(slot.texture);
    for (const SurfaceTexture& t : _surfaceTextures) add(t.texture);
    return bytes;
}

int RenderSystem::textureCount() const {
    int count = 0;
    // Slots whose upload failed hold no texture and do not count.
    for (const TextureSlot& slot : _textures) count += slot.texture ? 1 : 0;
    for (const SurfaceTexture& t : _surfaceTextures) count += t.texture ? 1 : 0;
    return count;
}

void RenderSystem::OnWindowResized() {
    // The whole new drawable, whether or not the renderer has seen the resize yet.
    if (_mode == Mode::Window && _renderer) SDL_RenderSetViewport(_renderer, nullptr);
    // The canvas and the kept screen need no call here: the next frame sees that their size no
    // longer fits and draws them anew.
    UpdateScreen();
}

Vector2 RenderSystem::DrawableSize() const {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// One frame from start to end, without presenting it; DrawFrame and Screenshot both build on this.
void RenderSystem::Render() {
    ++_frame;
    // The result is ignored on purpose: with no renderer the frame is still built, so that calls
    // and triangles are counted.
    MakeHeadlessTarget();
    // Conversions and drawing must agree, even if someone else moved Screen.
    UpdateScreen();
    _drawCalls = 0;
    _triangles = 0;
    Camera* camera = Camera::main();
    const Color bg = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
    DropDeadSurfaceTextures();
    // Screen space over the world; a UI needs no camera.
    const std::vector<ScreenLayer*>& layers = ScreenLayer::listedLayers();
    // A copy, so that sorting leaves the list of layers itself in its own order. List order
    // settles ties between equal screen orders.
    _layerOrder.assign(layers.begin(), layers.end());
    std::sort(_layerOrder.begin(), _layerOrder.end(), [](const ScreenLayer* a, const ScreenLayer* b) {
        if (a->screenOrder() != b->screenOrder()) return a->screenOrder() < b->screenOrder();
        return a->listOrder() < b->listOrder();
    });
    // From here until the flag is cleared DestroyTexture puts textures aside, because batches
    // already recorded may still have to be drawn with them.
    _recordingFrame = true;
    _keptScreenDrawn = false;
    SoftRaster::Image screen;
    if (_renderer && _ctx._software && _ownRaster) {
        // SDL queues its drawing; what is waiting must be done before the screen's pixels are
        // written directly.
        SDL_RenderFlush(_renderer);
        if (LockScreen(screen)) {
            RenderKeptScreen(camera, bg, screen);
            UnlockScreen();
            _keptScreenDrawn = true;
        }
    }
    // Taken with a hardware renderer, with no renderer, with our rasteriser switched off, or when
    // the screen's pixels cannot be locked.
    if (!_keptScreenDrawn) RenderDirect(camera, bg);
    _redrawnPixels = _keptScreenDrawn ? AreaOf(_screenDirty) : static_cast<std::int64_t>(Screen::width()) * Screen::height();
    _recordingFrame = false;
    for (SDL_Texture* t : _doomed) SDL_DestroyTexture(t);
    _doomed.clear();
    // The next frame compares itself with batches recorded in this one, which may name a texture
    // destroyed during it. So the list is carried over for one more frame, then forgotten.
    _destroyedBefore.swap(_destroyedNow);
    _destroyedNow.clear();
}

void RenderSystem::SortRenderers() {
    const std::vector<Renderer*>& enabled = Renderer::enabledRenderers();
    // A copy, for the same reason as the layers: the sort must not reorder the list of enabled
    // renderers.
    _order.assign(enabled.begin(), enabled.end());
    // Enable order is unique, so the plain sort is deterministic.
    std::sort(_order.begin(), _order.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->enableOrder() < b->enableOrder();
    });
}

void RenderSystem::RenderDirect(Camera* camera, Color bg) {
    // This picture does not come from RenderKeptScreen, so that method has to start from a full
    // redraw the next time it runs.
    _screenKept = false;
    // With a software renderer the world comes from the kept canvas, which covers the whole
    // screen, so no clear is needed first.
    const bool cached = camera && _renderer && _ctx._software;
    if (_renderer && !cached) {
        SDL_SetRenderDrawColor(_renderer, bg.R8(), bg.G8(), bg.B8(), 255);
        SDL_RenderClear(_renderer);
    }
    int worldCalls = 0;
    std::int64_t worldTriangles = 0;
    if (cached) {
        RenderWorldKept(*camera, bg, true);
        // Saved here because the Begin below sets both counts to zero.
        worldCalls = _ctx._drawCalls;
        worldTriangles = _ctx._triangles;
    }
    _ctx.Begin(camera, Screen::width(), Screen::height());

    if (camera && !cached) {
        SortRenderers();
        for (Renderer* r : _order) r->Draw(_ctx);
    }
    for (ScreenLayer* layer : _layerOrder) layer->DrawScreen(_ctx);
    // The last batch has no following Use to push it out.
    _ctx.Flush();
    _ctx._key = nullptr;
    _ctx._texture = nullptr;
    _drawCalls = _ctx._drawCalls + worldCalls;
    _triangles = _ctx._triangles + worldTriangles;
}

namespace {

// The points' bounds, as whole pixels with one of slack on each side for the rasteriser's
// rounding.
struct PixelBounds {
    // A high bound below the low one marks bounds without points; the first Grow then sets all
    // four.
    float loX = 0, loY = 0, hiX = -1, hiY = -1;

    bool empty() const { return hiX < loX; }
    void Grow(const SDL_FPoint& p) {
        if (empty()) {
            loX = hiX = p.x;
            loY = hiY = p.y;
        }
        loX = std::min(loX, p.x);
        hiX = std::max(hiX, p.x);
        loY = std::min(loY, p.y);
        hiY = std::max(hiY, p.y);
    }
    SDL_Rect Rect() const {
        if (empty()) return {0, 0, 0, 0};
        // Points from 10.3 to 20.2 give 9 to 22, a width of 13. Bounds far off to the left and
        // right are held to a million pixels so that one stray point cannot make an endless
        // rectangle.
        const int x0 = static_cast<int>(std::floor(std::max(loX, -1e6f))) - 1;
        const int y0 = static_cast<int>(std::floor(std::max(loY, -1e6f))) - 1;
        const int x1 = static_cast<int>(std::ceil(std::min(hiX, 1e6f))) + 1;
        const int y1 = static_cast<int>(std::ceil(std::min(hiY, 1e6f))) + 1;
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

// A hash of what the batches draw, and the pixels they can touch (in the layout's pixels).
std::uint64_t HashBatches(const DrawContext::Batch* first, const DrawContext::Batch* last,
                          const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, SDL_Rect& box) {
    std::uint64_t h = 1469598103934665603ull;
    // Xor, then multiply, one value after another, so order counts as well as content. FindChanges
    // takes equal hashes to mean that the same thing is drawn.
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    PixelBounds bounds;
    for (const DrawContext::Batch* b = first; b != last; ++b) {
        mix(reinterpret_cast<std::uintptr_t>(b->key));
        mix(reinterpret_cast<std::uintptr_t>(b->texture));
        const SDL_Vertex* v = &vertices[static_cast<std::size_t>(b->firstVertex)];
        // Vertices are read as 32-bit words; the static_assert in RenderWorldKept makes sure their
        // size divides evenly. Equal values with different bits count as a change, which costs
        // only a redraw.
        const auto* words = reinterpret_cast<const std::uint32_t*>(v);
        const std::size_t count = static_cast<std::size_t>(b->vertexCount) * sizeof(SDL_Vertex) / sizeof(std::uint32_t);
        for (std::size_t i = 0; i < count; ++i) mix(words[i]);
        for (int i = 0; i < b->indexCount; ++i)
            mix(static_cast<std::uint32_t>(indices[static_cast<std::size_t>(b->firstIndex + i)]));
        for (int i = 0; i < b->vertexCount; ++i) bounds.Grow(v[i].position);
    }
    // A drawer without batches gets an empty box, which meets no rectangle.
    box = bounds.Rect();
    return h;
}

bool Meets(const SDL_Rect& a, const SDL_Rect& b) { return SDL_HasIntersection(&a, &b) == SDL_TRUE; }

SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

}  // namespace

namespace {

// Overlapping rectangles join, so no pixel is drawn twice; past a few, the nearest join.
void AddDirty(std::vector<SDL_Rect>& dirty, const SDL_Rect& bounds, SDL_Rect r, std::size_t most) {
    // Cut to the picture first, so parts outside it neither cost area nor pull other rectangles
    // into a join. What lies wholly outside is dropped.
    if (!SDL_IntersectRect(&r, &bounds, &r)) return;
    // Starts over after each join, because the grown rectangle may now meet one it had missed. At
    // the end no two rectangles in the list overlap.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < dirty.size(); ++i)
            if (Meets(dirty[i], r)) {
                r = Join(dirty[i], r);
                dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(i));
                joined = true;
                break;
            }
    }
    // At the cap the new rectangle joins the one whose area grows least: two 10 by 10 squares with
    // a gap of 10 between them join to 30 by 10, a growth of 200. The cap must be at least 1.
    if (dirty.size() >= most) {
        std::size_t best = 0;
        long long bestArea = -1;
        for (std::size_t i = 0; i < dirty.size(); ++i) {
            const SDL_Rect u = Join(dirty[i], r);
            const long long grown = static_cast<long long>(u.w) * u.h - static_cast<long long>(dirty[i].w) * dirty[i].h;
            if (bestArea < 0 || grown < bestArea) {
                bestArea = grown;
                best = i;
            }
        }
        r = Join(dirty[best], r);
        dirty.erase(dirty.begin() + static_cast<std::ptrdiff_t>(best));
        // The join may overlap others in the list, so it goes through the whole procedure again.
        // The list is one shorter each time, so this ends.
        AddDirty(dirty, bounds, r, most);
        return;
    }
    dirty.push_back(r);
}

}  // namespace

template <class Drawers, class DrawOne>
void RenderSystem::RecordEach(const Drawers& drawers, DrawOne&& drawOne, int& calls, std::int64_t& triangles) {
    // Makes one entry per drawer, in drawing order, even for one that drew nothing. FindChanges
    // relies on this to compare the two frames entry by entry.
    _drawn.clear();
    for (auto* drawer : drawers) {
        const std::size_t first = _ctx._batches.size();
        drawOne(*drawer);
        NoteDrawn(drawer, first);
    }
    EndRecording(calls, triangles);
}

template <class Draw>
void RenderSystem::ForEachRunReaching(const SDL_Rect& clip, Draw&& draw) {
    // Neighbouring drawers whose boxes meet the clip go out as one range of batches, in their old
    // order, so what lies on top stays on top. If drawers 1, 2 and 4 of 0 to 4 meet it, draw gets
    // the batches of 1 and 2 together, then those of 4 up to the end.
    const std::size_t end = _ctx._batches.size();
    auto batchOf = [this, end](std::size_t i) { return i < _drawn.size() ? _drawn[i].firstBatch : end; };
    for (std::size_t i = 0; i < _drawn.size();) {
        if (!Meets(_drawn[i].box, clip)) {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < _drawn.size() && Meets(_drawn[j].box, clip)) ++j;
        draw(batchOf(i), batchOf(j));
        i = j;
    }
}

void RenderSystem::EndRecording(int& calls, std::int64_t& triangles) {
    // Nothing can be waiting here, as NoteDrawn has flushed after each drawer. Clearing the key
    // and texture makes the next pass bind its own.
    _ctx._key = nullptr;
    _ctx._texture = nullptr;
    _ctx._recording = false;
    // Counted as if drawn in one go, as the other modes count.
    const auto& batches = _ctx._batches;
    // A new call is counted where the key or texture changes, so drawers sharing a texture side by
    // side count once: batches A, A, B, A make 3 calls. Both counts are added to, so the caller
    // starts them at zero.
    for (std::size_t b = 0; b < batches.size(); ++b) {
        if (b == 0 || batches[b].key != batches[b - 1].key || batches[b].texture != batches[b - 1].texture) ++calls;
        triangles += batches[b].indexCount / 3;
    }
}

void RenderSystem::NoteDrawn(const void* owner, std::size_t firstBatch) {
    _ctx.Flush();  // a batch ends with its owner; Submit joins them again
    Drawn d{owner, 0, firstBatch, {}};
    // The new batches are those from firstBatch to the end; the same walk that hashes them also
    // fills in the box.
    d.hash = HashBatches(_ctx._batches.data() + firstBatch, _ctx._batches.data() + _ctx._batches.size(),
                         _ctx._recordedVertices, _ctx._recordedIndices, d.box);
    _drawn.push_back(d);
}

bool RenderSystem::UsesDestroyedTexture(const Kept& kept, std::size_t i) const {
    // An address alone does not prove that two frames used the same texture, since a destroyed
    // one's address can come back. So an old entry that used a destroyed texture counts as changed
    // even if its hash matches.
    if (_destroyedBefore.empty() && _destroyedNow.empty()) return false;
    const std::size_t end = i + 1 < kept.drawn.size() ? kept.drawn[i + 1].firstBatch : kept.batches.size();
    for (std::size_t b = kept.drawn[i].firstBatch; b < end; ++b) {
        SDL_Texture* t = kept.batches[b].texture;
        if (!t) continue;
        if (std::find(_destroyedBefore.begin(), _destroyedBefore.end(), t) != _destroyedBefore.end() ||
            std::find(_destroyedNow.begin(), _destroyedNow.end(), t) != _destroyedNow.end())
            return true;
    }
    return false;
}

// False means that the list is not to be used and the whole picture must be redrawn. That happens
// when drawers were added, removed or put in another order, or when too much changed.
bool RenderSystem::FindChanges(const Kept& kept, std::vector<SDL_Rect>& dirty, const SDL_Rect& bounds) const {
    dirty.clear();
    if (_drawn.size() != kept.drawn.size()) return false;
    for (std::size_t i = 0; i < _drawn.size(); ++i) {
        if (_drawn[i].owner != kept.drawn[i].owner) return false;
        if (UsesDestroyedTexture(kept, i)) {
            // Both boxes are needed: the old one to wipe what was there, the new one to show what
            // is there now.
            AddDirty(dirty, bounds, kept.drawn[i].box, MaxDirty);
            AddDirty(dirty, bounds, _drawn[i].box, MaxDirty);
        } else if (_drawn[i].hash != kept.drawn[i].hash) {
            AddChanges(kept, i, dirty, bounds);
        }
    }
    // Past most of the picture, one pass over all of it is cheaper than many.
    return AreaOf(dirty) * 10 <= static_cast<long long>(bounds.w) * bounds.h * 7;
}

namespace {

// Whether the triangle may be half of an axis-aligned rectangle (which the rasteriser samples
// from its exact corners): two corners share an x and two share a y.
bool AxisAligned(const SDL_Vertex* v, const int* tri) {
    const SDL_FPoint& a = v[tri[0]].position;
    const SDL_FPoint& b = v[tri[1]].position;
    const SDL_FPoint& c = v[tri[2]].position;
    return (a.x == b.x || b.x == c.x || a.x == c.x) && (a.y == b.y || b.y == c.y || a.y == c.y);
}

}  // namespace

// A slanted triangle is drawn from its corners truncated to whole pixels: one that moved by
// less than that (a slow sway) draws the same pixels.
bool RenderSystem::DrawnAlike(const SDL_Vertex* now, const SDL_Vertex* before, const int* tri) {
    // An upright rectangle is sampled from its exact corners, so there even a shift of a fraction
    // of a pixel can show.
    if (AxisAligned(now, tri) || AxisAligned(before, tri)) return false;
    for (int c = 0; c < 3; ++c) {
        const SDL_Vertex& p = now[tri[c]];
        const SDL_Vertex& q = before[tri[c]];
        // A corner going from 10.2 to 10.7 stays on pixel 10, one going from 10.9 to 11.1 does
        // not. Colours and texture coordinates have to match bit for bit, since any change in them
        // can alter the pixels.
        if (SoftRaster::WholePixel(p.position.x) != SoftRaster::WholePixel(q.position.x) ||
            SoftRaster::WholePixel(p.position.y) != SoftRaster::WholePixel(q.position.y) ||
            std::memcmp(&p.color, &q.color, sizeof p.color) != 0 || std::memcmp(&p.tex_coord, &q.tex_coord, sizeof p.tex_coord) != 0)
            return false;
    }
    return true;
}

void RenderSystem::AddChanges(const Kept& kept, std::size_t i, std::vector<SDL_Rect>& dirty, const SDL_Rect& bounds) const {
    const std::size_t nowFirst = _drawn[i].firstBatch, keptFirst = kept.drawn[i].firstBatch;
    const std::size_t nowEnd = i + 1 < _drawn.size() ? _drawn[i + 1].firstBatch : _ctx._batches.size();
    const std::size_t keptEnd = i + 1 < kept.drawn.size() ? kept.drawn[i + 1].firstBatch : kept.batches.size();
    // Triangles can be compared one to one only if both frames have the same batches with the same
    // indices. Lengths are tested before std::equal, which would otherwise read past the shorter
    // list.
    bool alike = nowEnd - nowFirst == keptEnd - keptFirst;
    for (std::size_t k = 0; alike && k < nowEnd - nowFirst; ++k) {
        const DrawContext::Batch& a = _ctx._batches[nowFirst + k];
        const DrawContext::Batch& b = kept.batches[keptFirst + k];
        alike = a.key == b.key && a.texture == b.texture && a.vertexCount == b.vertexCount && a.indexCount == b.indexCount &&
                std::equal(_ctx._recordedIndices.begin() + a.firstIndex, _ctx._recordedIndices.begin() + a.firstIndex + a.indexCount,
                           kept.indices.begin() + b.firstIndex);
    }
    // The shape itself changed, so the whole of both boxes is redrawn.
    if (!alike) {
        AddDirty(dirty, bounds, kept.drawn[i].box, MaxDirty);
        AddDirty(dirty, bounds, _drawn[i].box, MaxDirty);
        return;
    }
    // Each changed triangle apart: parts moving far from each other (a skeleton's limbs) leave
    // the still pixels between them alone.
    for (std::size_t k = 0; k < nowEnd - nowFirst; ++k) {
        const DrawContext::Batch& a = _ctx._batches[nowFirst + k];
        const DrawContext::Batch& b = kept.batches[keptFirst + k];
        const SDL_Vertex* va = &_ctx._recordedVertices[static_cast<std::size_t>(a.firstVertex)];
        const SDL_Vertex* vb = &kept.vertices[static_cast<std::size_t>(b.firstVertex)];
        const int* tri = &_ctx._recordedIndices[static_cast<std::size_t>(a.firstIndex)];
        for (int t = 0; t + 2 < a.indexCount; t += 3) {
            bool same = true;
            // The indices were found equal above, so the same three numbers pick the matching
            // corners in both frames.
            for (int c = 0; c < 3 && same; ++c) same = std::memcmp(&va[tri[t + c]], &vb[tri[t + c]], sizeof(SDL_Vertex)) == 0;
            if (same || DrawnAlike(va, vb, tri + t)) continue;
            // Covers the triangle in its old and new place together. One that moved from x 10 to
            // 20 over to 13 to 23 gives 9 to 24 with the slack.
            PixelBounds changed;
            for (int c = 0; c < 3; ++c) {
                changed.Grow(va[tri[t + c]].position);
                changed.Grow(vb[tri[t + c]].position);
            }
            AddDirty(dirty, bounds, changed.Rect(), MaxDirty);
        }
    }
}

// This frame's record becomes the kept one by swapping, with no copying. The recording lists then
// hold the older frame until BeginRecording and RecordEach clear them, so this must come after the
// last draw that uses them.
void RenderSystem::Keep(Kept& kept) {
    kept.drawn.swap(_drawn);
    kept.batches.swap(_ctx._batches);
    kept.vertices.swap(_ctx._recordedVertices);
    kept.indices.swap(_ctx._recordedIndices);
}

void RenderSystem::RenderWorldKept(const Camera& camera, Color bg, bool copyOut) {
    static_assert(sizeof(SDL_Vertex) % sizeof(std::uint32_t) == 0);
    const int w = Screen::width(), h = Screen::height();
    // The canvas reaches CanvasMargin pixels past the screen on each side. While the camera stays
    // within that, the kept picture is only copied from another place.
    const int cw = w + 2 * CanvasMargin, ch = h + 2 * CanvasMargin;
    const Vector2 eye = camera.viewCentre();
    const float ppu = camera.pixelsPerUnit();
    // Where the screen's top left falls on the canvas, in whole pixels, so what was kept
    // lines up with what is drawn again.
    float dx = static_cast<float>(CanvasMargin) + std::round((eye.x - _canvasEye.x) * ppu);
    float dy = static_cast<float>(CanvasMargin) + std::round((_canvasEye.y - eye.y) * ppu);
    const float reach = static_cast<float>(2 * CanvasMargin);
    bool full = !_canvas || !_canvasKept || _canvasWidth != cw || _canvasHeight != ch || ppu != _canvasPpu ||
                dx < 0 || dy < 0 || dx > reach || dy > reach || !(_keptBackground == bg);
    // These cases also recentre the canvas on the camera, which puts the margin back on all sides.
    // A lost canvas or a new background redraws everything but leaves the eye where it is.
    if (ppu != _canvasPpu || _canvasWidth != cw || _canvasHeight != ch || dx < 0 || dy < 0 || dx > reach || dy > reach) {
        _canvasEye = eye;
        _canvasPpu = ppu;
        dx = dy = static_cast<float>(CanvasMargin);
    }
    if (!_canvas || _canvasWidth != cw || _canvasHeight != ch) {
        if (_canvas) SDL_DestroyTexture(_canvas);
        // Our rasteriser writes opaque ARGB, which a window's XRGB reads alike: the copy to the
        // screen is then a plain copy of rows, no conversion.
        Uint32 format = SDL_PIXELFORMAT_ARGB8888;
        if (_ownRaster && _window && SDL_GetWindowPixelFormat(_window) == SDL_PIXELFORMAT_RGB888)
            format = SDL_PIXELFORMAT_RGB888;
        // Our rasteriser needs a texture it can lock, SDL's drawing needs one that can be a render
        // target.
        _canvas = SDL_CreateTexture(_renderer, format, _ownRaster ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET,
                                    cw, ch);
        _canvasWidth = cw;
        _canvasHeight = ch;
        // Copying the canvas overwrites the screen instead of blending with it.
        if (_canvas) SDL_SetTextureBlendMode(_canvas, SDL_BLENDMODE_NONE);
        full = true;
    }

    // Recorded in canvas pixels around the canvas's eye, so something standing still gives the
    // same vertices and hash while the camera moves. The canvas size makes renderers that test
    // with Touches fill the margins too.
    _ctx.BeginRecording(&camera, _canvasEye, cw, ch);
    SortRenderers();
    int calls = 0;
    std::int64_t triangles = 0;
    RecordEach(_order, [this](Renderer& r) { r.Draw(_ctx); }, calls, triangles);

    // What changed since the kept picture: where a renderer drew before and where it draws now.
    const SDL_Rect canvasRect{0, 0, cw, ch};
    // Not asked when everything is redrawn anyway.
    if (!full) full = !FindChanges(_world, _dirty, canvasRect);
    if (full) {
        _dirty.clear();
        _dirty.push_back(canvasRect);
    }

    const std::size_t end = _ctx._batches.size();
    // Cleared until the drawing below is done; if the canvas cannot be reached, the next frame
    // redraws it whole.
    _canvasKept = false;
    void* canvasPixels = nullptr;
    int canvasPitch = 0;
    const bool own = _canvas && _ownRaster && SDL_LockTexture(_canvas, nullptr, &canvasPixels, &canvasPitch) == 0;
    if (own || (_canvas && !_ownRaster && SDL_SetRenderTarget(_renderer, _canvas) == 0)) {
        const SoftRaster::Image canvasImage{static_cast<std::uint32_t*>(canvasPixels), canvasPitch / 4, cw, ch};
        const std::uint32_t bgArgb = OpaqueArgb(bg);
        // Each rectangle is wiped with the background, then every drawer reaching it is drawn
        // again in order, unchanged ones too, as the wipe took their pixels as well.
        for (const SDL_Rect& r : _dirty) {
            if (own) {
                _raster.Begin(canvasImage, r);
                _raster.Fill(bgArgb);
            } else {
                SDL_RenderSetClipRect(_renderer, &r);
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(_renderer, bg.R8(), bg.G8(), bg.B8(), 255);
                SDL_RenderFillRect(_renderer, &r);
                SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            }
            ForEachRunReaching(r, [&](std::size_t first, std::size_t last) {
                if (own)
                    RasterBatches(canvasImage, first, last, r);
                else
                    _ctx.Submit(first, last, {0, 0}, cw, ch);
            });
        }
        if (own) {
            SDL_UnlockTexture(_canvas);
        } else {
            // The clip goes first, while the canvas is still the target, then drawing goes back to
            // the screen.
            SDL_RenderSetClipRect(_renderer, nullptr);
            SDL_SetRenderTarget(_renderer, nullptr);
        }
        // Both were rounded and are not negative here, so the cast loses nothing.
        _canvasFrom = {static_cast<int>(dx), static_cast<int>(dy)};
        if (copyOut) {
            const SDL_Rect from{_canvasFrom.x, _canvasFrom.y, w, h};
            SDL_RenderCopy(_renderer, _canvas, &from, nullptr);
        }
        _canvasKept = true;
        // Tells RenderKeptScreen whether all of the screen's world pixels are new.
        _worldFull = full;
        Keep(_world);
        _keptBackground = bg;
    } else {
        // No canvas to be had: drawn straight, every frame.
        SDL_SetRenderDrawColor(_renderer, bg.R8(), bg.G8(), bg.B8(), 255);
        SDL_RenderClear(_renderer);
        // A point at (dx, dy) on the canvas is the screen's top left, hence the negative offset.
        _ctx.Submit(0, end, {-dx, -dy}, w, h);
    }
    // Submit counts nothing, so the counts from the recording are put where the callers read them.
    _ctx._drawCalls = calls;
    _ctx._triangles = triangles;
}

// Gives direct access to the pixels the player sees, to be given back with UnlockScreen. False
// sends Render to RenderDirect instead.
bool RenderSystem::LockScreen(SoftRaster::Image& out) {
    SDL_Surface* surface = _mode == Mode::Headless ? _target : _window ? SDL_GetWindowSurface(_window) : nullptr;
    // The rasteriser writes 32-bit ARGB, so just that layout and its twin without alpha will do.
    // The size must match Screen, which the layers are laid out by; the two can differ around a
    // resize.
    if (!surface || surface->format->BytesPerPixel != 4 ||
        (surface->format->format != SDL_PIXELFORMAT_ARGB8888 && surface->format->format != SDL_PIXELFORMAT_RGB888) ||
        surface->w != Screen::width() || surface->h != Screen::height())
        return false;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    _lockedScreen = surface;
    // SDL gives the row length in bytes, the rasteriser counts in pixels.
    out = {static_cast<std::uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
    return true;
}

void RenderSystem::UnlockScreen() {
    if (_lockedScreen && SDL_MUSTLOCK(_lockedScreen)) SDL_UnlockSurface(_lockedScreen);
    _lockedScreen = nullptr;
}

void RenderSystem::RenderKeptScreen(const Camera* camera, Color bg, const SoftRaster::Image& screen) {
    const SDL_Rect screenRect{0, 0, screen.width, screen.height};
    int worldCalls = 0;
    std::int64_t worldTriangles = 0;
    // Another pixel address or size means SDL has made a new surface, in which nothing of the last
    // frame can be relied on.
    bool full = !_screenKept || screen.pixels != _screenPixels || screen.width != _screenWidth || screen.height != _screenHeight;
    if (camera) {
        RenderWorldKept(*camera, bg, false);
        worldCalls = _ctx._drawCalls;
        worldTriangles = _ctx._triangles;
        // Moving the camera shifts every world pixel on the screen, even when the canvas itself
        // did not change.
        full = full || _worldFull || _canvasFrom.x != _screenFrom.x || _canvasFrom.y != _screenFrom.y || !_canvasKept;
    } else {
        // With a camera, a new background already shows up as a full redraw of the world; here it
        // has to be compared.
        full = full || !(_screenBackground == bg);
        // Makes the rectangles below start from a plain fill, and the next frame with a camera
        // redraw the canvas.
        _canvasKept = false;
    }

    _ctx.BeginRecording(camera, camera ? camera->viewCentre() : Vector2{}, screen.width, screen.height);
    int calls = 0;
    std::int64_t triangles = 0;
    RecordEach(_layerOrder, [this](ScreenLayer& layer) { layer.DrawScreen(_ctx); }, calls, triangles);

    _screenDirty.clear();
    if (!full) full = !FindChanges(_screen, _layerDirty, screenRect);
    if (!full) {
        // World changes are in canvas pixels: one at x = 100 with the view starting at 70 lands at
        // 30. AddDirty cuts away what falls in the margin.
        for (SDL_Rect r : _dirty) {
            r.x -= _canvasFrom.x;
            r.y -= _canvasFrom.y;
            AddDirty(_screenDirty, screenRect, r, MaxDirty);
        }
        // World and layer changes share one list, because a changed pixel has to be built again
        // from the bottom up: world first, then the layers over it.
        for (const SDL_Rect& r : _layerDirty) AddDirty(_screenDirty, screenRect, r, MaxDirty);
    } else {
        _screenDirty.push_back(screenRect);
    }

    void* canvasPixels = nullptr;
    int canvasPitch = 0;
    const bool world = _canvasKept && SDL_LockTexture(_canvas, nullptr, &canvasPixels, &canvasPitch) == 0;
    const std::uint32_t bgArgb = OpaqueArgb(bg);
    for (const SDL_Rect& r : _screenDirty) {
        if (world) {
            // The same place on the canvas: down by the view's start plus r.y rows, right by its
            // start plus r.x pixels. Rows are copied one by one because the two pictures have
            // different row lengths.
            const auto* from = static_cast<const std::uint32_t*>(canvasPixels) +
                               static_cast<std::ptrdiff_t>(r.y + _canvasFrom.y) * (canvasPitch / 4) + r.x + _canvasFrom.x;
            std::uint32_t* to = screen.pixels + static_cast<std::ptrdiff_t>(r.y) * screen.pitch + r.x;
            for (int row = 0; row < r.h; ++row)
                std::memcpy(to + static_cast<std::ptrdiff_t>(row) * screen.pitch,
                            from + static_cast<std::ptrdiff_t>(row) * (canvasPitch / 4), static_cast<std::size_t>(r.w) * 4);
        } else {
            _raster.Begin(screen, r);
            _raster.Fill(bgArgb);
        }
        // All layers reaching the rectangle are drawn again, changed or not, as the copy or fill
        // has just covered them.
        ForEachRunReaching(r, [&](std::size_t first, std::size_t last) { RasterBatches(screen, first, last, r); });
    }
    // Unlocked after the last copy, since the source pointer is good only while the lock is held.
    if (world) SDL_UnlockTexture(_canvas);
    // What the screen now shows is remembered for the next frame to compare with; _world was
    // already kept in RenderWorldKept.
    Keep(_screen);
    _screenKept = true;
    _screenPixels = screen.pixels;
    _screenWidth = screen.width;
    _screenHeight = screen.height;
    _screenFrom = _canvasFrom;
    _screenBackground = bg;
    _drawCalls = worldCalls + calls;
    _triangles = worldTriangles + triangles;
}

void RenderSystem::DrawFrame() {
    if (_mode == Mode::None) return;
    Render();
    // The kept screen was written into the window's own surface, so it is shown by updating that
    // surface, not by presenting the renderer.
    if (_mode == Mode::Window && _keptScreenDrawn) {
        // Only what was drawn again goes to the display; a frame that changed nothing sends nothing.
        if (_presentWhole)
            SDL_UpdateWindowSurface(_window);
        else if (!_screenDirty.empty())
            SDL_UpdateWindowSurfaceRects(_window, _screenDirty.data(), static_cast<int>(_screenDirty.size()));
        _presentWhole = false;
    } else if (_mode == Mode::Window) {
        SDL_RenderPresent(_renderer);
    } else if (_renderer) {
        // Headless drawing has nothing to present, but the queued commands must run for the target
        // to hold the frame.
        SDL_RenderFlush(_renderer);
    }
}

namespace {

// The part of a 32-bit raster outside which every pixel is fully transparent, grown by one
// clear pixel on each side (within the raster) so that sampling at its edge blends with the
// same clear pixels as the whole raster did. False when that is the whole raster.
bool VisiblePart(SDL_Surface* surface, SDL_Rect& part) {
    const SDL_PixelFormat* f = surface->format;
    // Without alpha nothing can be clear, and other pixel sizes or surfaces that need a lock are
    // not read here. The caller then keeps the whole raster.
    if (f->BytesPerPixel != 4 || f->Amask == 0 || SDL_MUSTLOCK(surface)) return false;
    const int w = surface->w, h = surface->h;
    auto row = [surface](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch);
    };
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const Uint32* r = row(y);
        int first = 0;
        while (first < w && (r[first] & f->Amask) == 0) ++first;
        if (first == w) continue;
        // Needs no lower bound: the row has a visible pixel, found just above, and the loop stops
        // there at the latest.
        int last = w - 1;
        while ((r[last] & f->Amask) == 0) --last;
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        y0 = std::min(y0, y);
        y1 = y;
    }
    if (x1 < 0) {
        part = {0, 0, 1, 1};  // nothing to see: one clear pixel
        // A raster of one pixel is already as small as it gets, so there is nothing to cut.
        return w * h > 1;
    }
    // In a 100 by 100 raster with art in columns 20 to 59 and rows 30 to 49, the part starts at
    // (19, 29) and is 42 wide and 22 high.
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1);
    y1 = std::min(h - 1, y1 + 1);
    part = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return part.w < w || part.h < h;
}

}  // namespace

SDL_Texture* RenderSystem::TextureOf(const Sprite& sprite, float scale, bool mayCut) {
    // Past twice the screen's longest side a raster only costs memory.
    const int longest = std::max(Screen::width(), Screen::height());
    // A screen 800 long allows rasters up to 1600, one of 400 still allows 1024, and
    // _maxTextureSide caps both.
    sprite.Prepare(scale, std::min(_maxTextureSide, std::max(1024, 2 * longest)), _frame);
    if (sprite.index() >= _textures.size()) _textures.resize(sprite.index() + 1);
    TextureSlot& slot = _textures[sprite.index()];
    // Stays set once anyone has asked for the uncut texture. Otherwise a sprite drawn in both ways
    // would be uploaded again at each change.
    if (!mayCut) slot.whole = true;
    // A cut texture is made again when the whole one is needed, even if the raster is the same.
    // The texture returned can be null after an upload that failed.
    if (slot.version == sprite.rasterVersion() && !(slot.cut && slot.whole)) return slot.texture;
    if (slot.texture) {
        // Triangles waiting for the old texture go out first.
        if (_ctx._texture == slot.texture) _ctx.Detach();
        DestroyTexture(slot.texture);
        slot.texture = nullptr;
    }
    slot.version = sprite.rasterVersion();  // a failed upload is not retried every frame
    slot.cut = false;
    slot.uvScale = {1, 1};
    slot.uvOffset = {};
    SDL_Surface* raster = sprite.surface();
    if (!raster) return nullptr;
    // Clear borders of the art need no texture: our rasteriser clamps to the clear edge.
    SDL_Rect part{0, 0, raster->w, raster->h};
    // Cutting needs the software path, since MakeTexture ignores the part in the other one.
    const bool cut = !slot.whole && _ctx._software && VisiblePart(raster, part);
    slot.texture = MakeTexture(raster, cut ? &part : nullptr);
    if (slot.texture && cut) {
        slot.cut = true;
        const float pw = static_cast<float>(part.w), ph = static_cast<float>(part.h);
        // Maps coordinates of the whole raster onto the cut one as u * scale + offset. With a
        // raster 100 wide and a part 42 wide from x = 19, u = 0.19 gives 0.19 * 100 / 42 - 19 / 42
        // = 0, and u = 0.61 gives 1.
        slot.uvScale = {static_cast<float>(raster->w) / pw, static_cast<float>(raster->h) / ph};
        slot.uvOffset = {-static_cast<float>(part.x) / pw, -static_cast<float>(part.y) / ph};
    }
    if (slot.texture) {
        // The texture has its own copy of the pixels; an SVG can be rasterised again.
        sprite.HandOverRaster();
    }
    return slot.texture;
}

// Keeps one texture per owner. The surface's pixels are not compared, so the version has to change
// with them or the old picture stays.
SDL_Texture* RenderSystem::TextureOf(ObjectId owner, SDL_Surface* surface, std::uint32_t version) {
    SurfaceTexture* slot = nullptr;
    for (SurfaceTexture& t : _surfaceTextures)
        if (t.owner == owner) slot = &t;
    if (!slot) slot = &_surfaceTextures.emplace_back(SurfaceTexture{owner, nullptr, 0, false});
    if (slot->made && slot->version == version) return slot->texture;  // a failure is not retried
    if (slot->texture) {
        // As with sprites, triangles waiting for the old texture leave before it goes.
        if (_ctx._texture == slot->texture) _ctx.Detach();
        DestroyTexture(slot->texture);
    }
    slot->version = version;
    slot->made = true;
    slot->texture = MakeTexture(surface);
    return slot->texture;
}

SDL_Texture* RenderSystem::MakeTexture(SDL_Surface* surface, const SDL_Rect* part) {
    SDL_Texture* texture = nullptr;
    if (_ctx._software) {
        // A streaming texture of the software renderer is a surface it hands out when locked.
        // The pixels are converted straight into the texture: no third copy of a big raster.
        const SDL_Rect all{0, 0, surface->w, surface->h};
        const SDL_Rect& r = part ? *part : all;
        texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, r.w, r.h);
        void* pixels = nullptr;
        int pitch = 0;
        bool filled = false;
        // SDL_ConvertPixels takes no palette, so paletted surfaces go the other way, through a
        // converted copy of the whole surface.
        if (texture && !surface->format->palette && SDL_LockTexture(texture, nullptr, &pixels, &pitch) == 0) {
            if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
            const Uint8* from = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(r.y) * surface->pitch +
                                r.x * surface->format->BytesPerPixel;
            filled = SDL_ConvertPixels(r.w, r.h, surface->format->format, from, surface->pitch,
                                       SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
            if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
            SDL_UnlockTexture(texture);
        } else if (texture) {
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            filled = argb && SDL_UpdateTexture(texture, nullptr,
                                               static_cast<const Uint8*>(argb->pixels) + static_cast<std::ptrdiff_t>(r.y) * argb->pitch + r.x * 4,
                                               argb->pitch) == 0;
            if (argb) SDL_FreeSurface(argb);
        }
        // A texture that could not be filled holds undefined pixels, so none is returned instead.
        if (texture && !filled) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    } else {
        texture = SDL_CreateTextureFromSurface(_renderer, surface);
    }
    if (texture) {
        // Set for both kinds, so sprites blend and scale smoothly whichever renderer draws them.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

void RenderSystem::SetOwnRaster(bool own) {
    if (own == _ownRaster) return;
    _ownRaster = own;
    OnTexturesLost();  // cut textures are for our rasteriser only; the canvas goes as well
}

// Draws recorded batches into a locked picture, within clip. The textures have to be streaming
// ones, as MakeTexture makes for the software path, because their pixels are read through a lock.
void RenderSystem::RasterBatches(const SoftRaster::Image& into, std::size_t first, std::size_t last, const SDL_Rect& clip) {
    _raster.Begin(into, clip);
    const auto& batches = _ctx._batches;
    for (std::size_t b = first; b < last; ++b) {
        const DrawContext::Batch& batch = batches[b];
        SoftRaster::Image image;
        if (batch.texture) {
            void* pixels = nullptr;
            int pitch = 0;
            if (SDL_QueryTexture(batch.texture, nullptr, nullptr, &image.width, &image.height) != 0 ||
                SDL_LockTexture(batch.texture, nullptr, &pixels, &pitch) != 0)
                continue;
            image.pixels = static_cast<std::uint32_t*>(pixels);
            image.pitch = pitch / 4;
        }
        _raster.Draw(batch.texture ? &image : nullptr, &_ctx._recordedVertices[static_cast<std::size_t>(batch.firstVertex)],
                     &_ctx._recordedIndices[static_cast<std::size_t>(batch.firstIndex)], batch.indexCount);
        if (batch.texture) SDL_UnlockTexture(batch.texture);
    }
}

// Owners do not tell the render system when they go (it may be gone first), so their
// textures are swept here, before anything of this frame is drawn.
void RenderSystem::DropDeadSurfaceTextures() {
    // Runs before the recording flag is set, so these textures are destroyed at once, and their
    // addresses are noted for the comparison later in the frame.
    std::erase_if(_surfaceTextures, [this](const SurfaceTexture& t) {
        if (ObjectTable::IsAlive(t.owner)) return false;
        if (t.texture) DestroyTexture(t.texture);
        return true;
    });
}

bool RenderSystem::Screenshot(const std::filesystem::path& file, std::string& error) {
    // In headless mode this may be what makes the target; in window mode it just finds the
    // renderer.
    if (!MakeHeadlessTarget() && !_renderer) {
        error = "cannot take a screenshot: nothing is drawn in this mode";
        return false;
    }
    // Draws a fresh frame, so the picture shows the present state and not the last one presented.
    Render();
    SDL_RenderFlush(_renderer);
    // Drawn but not shown: the next frame shows the whole window.
    _presentWhole = true;
    // A headless frame is already in memory and is written as it is. A window's has to be read
    // back into a surface of its own, which is freed at the end, while _target is not.
    SDL_Surface* image = _target;
    if (_mode == Mode::Window) {
        image = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_ARGB8888);
        if (!image || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, image->pixels, image->pitch) != 0) {
            error = std::string("cannot read the frame back: ") + SDL_GetError();
            if (image) SDL_FreeSurface(image);
            return false;
        }
    }
    bool ok = IMG_SavePNG(image, file.string().c_str()) == 0;
    if (!ok) error = "cannot write " + file.string() + ": " + IMG_GetError();
    if (image != _target) SDL_FreeSurface(image);
    return ok;
}

// Reads what was last drawn and renders nothing itself. Places outside the screen, and modes
// without a renderer, give false and leave out untouched.
bool RenderSystem::ReadPixel(int x, int y, Color& out) {
    if ((!MakeHeadlessTarget() && !_renderer) || x < 0 || y < 0 || x >= Screen::width() || y >= Screen::height())
        return false;
    SDL_RenderFlush(_renderer);
    SDL_Rect rect{x, y, 1, 1};
    Uint32 pixel = 0;
    if (SDL_RenderReadPixels(_renderer, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return false;
    // The pixel is ARGB from the top byte down: 0xFF804020 has alpha 1 and red 128 / 255, about
    // 0.5. The colour is put together in the order red, green, blue, alpha.
    auto channel = [pixel](int shift) { return static_cast<float>((pixel >> shift) & 0xFFu) / 255.0f; };
    out = {channel(16), channel(8), channel(0), channel(24)};
    return true;
}

}  // namespace Platform
