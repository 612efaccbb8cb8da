#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SoftRaster.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace Platform {

class Renderer;
class ScreenLayer;
class Sprite;

// Draws the enabled renderers with the main camera, then the screen layers (UI) over
// them. Owns the window (if any), the SDL renderer and every texture made from sprites
// and from surfaces that components keep (rendered text).
class RenderSystem {
public:
    enum class Mode { None, Null, Headless, Window };

    RenderSystem();
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // A resizable, high-DPI window with an accelerated, vsynced renderer, or the software
    // renderer when there is none. False with `error` set when there is no display.
    bool InitWindow(const char* title, int width, int height, std::string& error);
    // No window: the software renderer draws into a surface (for screenshots).
    bool InitHeadless(int width, int height, std::string& error);
    // No SDL at all: frames build and count their triangles and submit nothing.
    void InitNull(int width, int height);

    Mode mode() const { return _mode; }
    // The software renderer's kept picture is drawn by our own rasteriser; false hands its
    // triangles to SDL's instead (to compare the two).
    void SetOwnRaster(bool own);
    bool ownRaster() const { return _ownRaster; }
    bool vsync() const { return _vsync; }

    // Clears with the main camera's background, draws, presents (in a window).
    void DrawFrame();
    // Draws a frame and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& file, std::string& error);
    // The drawn colour at a drawable pixel of the last frame; false in null mode or outside.
    bool ReadPixel(int x, int y, Color& out);

    void OnWindowResized();
    // The graphics device was reset (a phone back from the background, a driver restart):
    // every texture is made again from its sprite's raster.
    void OnTexturesLost();
    // Low memory: every texture goes, and the rasters of SVG art not drawn lately; each is made
    // again when next drawn.
    struct Dropped {
        int textures = 0;
        int rasters = 0;
    };
    Dropped DropCaches();
    int textureCount() const;
    // Bytes of pixels held in textures made from sprites and surfaces (the canvas apart).
    std::size_t textureBytes() const;
    Vector2 DrawableSize() const;

    // Of the last frame: one SDL_RenderGeometry call is one draw call.
    int drawCalls() const { return _drawCalls; }
    std::int64_t triangles() const { return _triangles; }

    SDL_Window* window() const { return _window; }
    SDL_Renderer* sdlRenderer() const { return _renderer; }

private:
    friend class DrawContext;

    struct TextureSlot {
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        // A texture cut to the raster's visible part: the sprite's 0..1 coordinates map to
        // u * uvScale + uvOffset of it.
        Vector2 uvScale{1, 1}, uvOffset;
        bool cut = false;
        bool whole = false;  // also drawn by SDL's own routines, which take only 0..1: never cut
    };
    struct SurfaceTexture {
        ObjectId owner;
        SDL_Texture* texture = nullptr;
        std::uint32_t version = 0;
        bool made = false;
    };

    // What one renderer drew in a recorded frame: its batches, a hash of them and the
    // pixels they can reach.
    struct Drawn {
        const Renderer* renderer;
        std::uint64_t hash;
        std::size_t firstBatch;
        SDL_Rect box;
    };

    void Release();
    // Headless: the target and its renderer at the first draw; false if there is none.
    bool MakeHeadlessTarget();
    void Render();
    // The software renderer's world. The picture is kept on a canvas a margin wider than
    // the screen; each frame redraws only the rectangles where a renderer drew something
    // else than in the frame before (all renderers there, clipped), then copies the screen's
    // part. A zoom, a screen or texture change, a renderer coming or going, or the camera
    // leaving the margin redraws it whole.
    void RenderWorldKept(const Camera& camera, Color background);
    void AddDirty(SDL_Rect rect);
    // Where renderer `i` drew something else than the kept picture shows: the triangles that
    // moved or changed colour when it drew the same triangles, else all of it, before and now.
    void AddChanges(std::size_t i);
    void DropCanvas();
    // Draws the recorded batches [first, last) into the locked canvas, clipped to `clip`.
    void RasterBatches(std::size_t first, std::size_t last, const SDL_Rect& clip);
    // A texture of the surface's pixels (of `part` of them if given); in software, one whose
    // pixels the rasteriser can read.
    SDL_Texture* MakeTexture(SDL_Surface* surface, const SDL_Rect* part = nullptr);
    void DestroyTexture(SDL_Texture* texture);
    void UpdateScreen();
    // `mayCut`: only our rasteriser draws with it, which clamps at the texture's edges.
    SDL_Texture* TextureOf(const Sprite& sprite, float scale, bool mayCut);
    SDL_Texture* TextureOf(ObjectId owner, SDL_Surface* surface, std::uint32_t version);
    void DropDeadSurfaceTextures();

    Mode _mode = Mode::None;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _target = nullptr;  // headless
    bool _ownsVideo = false;
    bool _vsync = false;
    int _maxTextureSide = 4096;
    int _nullWidth = 0, _nullHeight = 0;  // null and headless
    bool _headlessFailed = false;
    std::uint64_t _frame = 0;
    int _drawCalls = 0;
    std::int64_t _triangles = 0;
    std::vector<Renderer*> _order;
    std::vector<TextureSlot> _textures;  // by sprite index
    std::vector<SurfaceTexture> _surfaceTextures;
    std::vector<ScreenLayer*> _layerOrder;
    DrawContext _ctx;

    // The kept picture (software renderer only).
    static constexpr int CanvasMargin = 32;
    static constexpr std::size_t MaxDirty = 24;
    SDL_Texture* _canvas = nullptr;
    int _canvasWidth = 0, _canvasHeight = 0;
    Vector2 _canvasEye;  // the world point at the canvas's centre
    float _canvasPpu = 0;
    bool _canvasKept = false;
    bool _ownRaster = true;
    SoftRaster _raster;
    SoftRaster::Image _canvasImage;  // while locked
    std::uint64_t _keptTextures = 0;
    Color _keptBackground;
    std::vector<Drawn> _kept;   // what the canvas shows, in draw order
    std::vector<DrawContext::Batch> _keptBatches;  // and the batches it was drawn from
    std::vector<SDL_Vertex> _keptVertices;
    std::vector<int> _keptIndices;
    std::vector<Drawn> _drawn;  // this frame's
    std::vector<SDL_Rect> _dirty;
    std::uint64_t _textureChanges = 0;  // any texture made or destroyed
    bool _recordingFrame = false;
    std::vector<SDL_Texture*> _doomed;  // destroyed once the recorded frame is drawn
};

}  // namespace Platform
