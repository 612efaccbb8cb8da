#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"

namespace Platform {

class Camera;
class RenderSystem;
class Sprite;
class Transform;

// An object's local x, y to drawable pixels: origin + ex * x + ey * y.
struct ScreenMap {
    Vector2 ex, ey, origin;
    Vector2 Apply(Vector2 p) const { return {origin.x + ex.x * p.x + ey.x * p.y, origin.y + ex.y * p.x + ey.y * p.y}; }
};

// What a renderer draws through: triangles in drawable pixels, batched by texture. Plain
// triangles that follow each other share one draw call, as do triangles of one sprite.
class DrawContext {
public:
    // Only while the world is drawn; screen layers may be drawn with no camera at all.
    const Camera& camera() const { return *_camera; }
    float pixelsPerUnit() const { return _ppu; }
    // The world point drawn at the centre of width() x height() (the camera's, or where a
    // cache of the backdrop was laid out).
    Vector2 eye() const { return _eye; }
    int width() const { return _width; }
    int height() const { return _height; }

    ScreenMap MapOf(const Transform& t) const;
    // Whether the local box [min, max] placed by `map` reaches into the drawable.
    bool Touches(const ScreenMap& map, Vector2 min, Vector2 max) const;

    // The triangles that follow are plain colour.
    void UsePlain() { Use(nullptr, nullptr); }
    // The triangles that follow sample the sprite, prepared for `scale` drawable pixels per
    // sprite pixel. False when the sprite cannot be drawn.
    bool UseSprite(const Sprite& sprite, float scale);
    // The triangles that follow sample a surface that `owner` keeps (rendered text). The
    // texture is made again when `version` changes and dropped once the owner is gone.
    // False when it cannot be drawn.
    bool UseSurface(ObjectId owner, SDL_Surface* surface, std::uint32_t version);

    void SetColor(Color c) { _color = {c.R8(), c.G8(), c.B8(), c.A8()}; }
    // Index of the new vertex, for AddTriangle; valid until the next Use call.
    int AddVertex(Vector2 pixel, Vector2 uv = {}) {
        _vertices.push_back({{pixel.x, pixel.y}, _color, {uv.x * _uvScale.x + _uvOffset.x, uv.y * _uvScale.y + _uvOffset.y}});
        return static_cast<int>(_vertices.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) {
        _indices.push_back(a);
        _indices.push_back(b);
        _indices.push_back(c);
    }
    int vertexCount() const { return static_cast<int>(_vertices.size()); }

    // One flushed batch of a recorded frame (software renderer): drawn later, or kept.
    struct Batch {
        const void* key;
        SDL_Texture* texture;
        int textureSide;
        int firstVertex, vertexCount, firstIndex, indexCount;
    };

    // Scratch space for renderers (outlines, paths); kept between frames.
    std::vector<Vector2>& scratch() { return _scratch; }

private:
    friend class RenderSystem;

    void Begin(const Camera* camera, int width, int height);
    // As Begin, laid out around `eye`, and flushes keep their batches instead of drawing.
    void BeginRecording(const Camera* camera, Vector2 eye, int width, int height);
    // Draws recorded batches [first, last) moved by `offset` pixels, clipped to width x height.
    void Submit(std::size_t first, std::size_t last, Vector2 offset, int width, int height);
    void Use(const void* key, SDL_Texture* texture);
    void Flush();
    // Sends what waits, then holds no texture (before one is destroyed).
    void Detach();
    void SubmitForSoftware();
    void AddSafeTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);

    RenderSystem* _system = nullptr;
    SDL_Renderer* _renderer = nullptr;  // null: count, submit nothing
    bool _software = false;             // needs its triangles kept small (see SubmitForSoftware)
    int _textureSide = 0;
    const Camera* _camera = nullptr;
    Vector2 _eye;
    float _ppu = 1;
    int _width = 0, _height = 0;
    const void* _key = nullptr;
    SDL_Texture* _texture = nullptr;
    SDL_Color _color{255, 255, 255, 255};
    // A sprite's texture may hold only the visible part of its raster (see TextureSlot).
    Vector2 _uvScale{1, 1}, _uvOffset;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_Vertex> _safeVertices;
    std::vector<int> _safeIndices;
    std::vector<Vector2> _scratch;
    int _drawCalls = 0;
    std::int64_t _triangles = 0;
    bool _recording = false;
    std::vector<Batch> _batches;
    std::vector<SDL_Vertex> _recordedVertices;
    std::vector<int> _recordedIndices;
};

}  // namespace Platform
