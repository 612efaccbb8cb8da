#pragma once

#include <SDL.h>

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
    // The picture is drawn on the processor (SDL's software renderer and ours).
    bool drawsOnTheProcessor() const { return _renderer && _ctx._software; }

    // Clears with the main camera's background, draws, presents (in a window).
    void DrawFrame();
    // Draws a frame and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& file, std::string& error);
    // The drawn colour at a drawable pixel of the last frame; false in null mode or outside.
    bool ReadPixel(int x, int y, Color& out);

    void OnWindowResized();
    // The window's pixels were lost on the display (uncovered): the next frame shows all of them.
    void OnExposed() { _presentWhole = true; }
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
    // Screen pixels the last frame drew again (all of them unless the screen is kept).
    std::int64_t redrawnPixels() const { return _redrawnPixels; }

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

    // What one renderer or screen layer drew in a recorded frame: its batches, a hash of them
    // and the pixels they can reach.
    struct Drawn {
        const void* owner;
        std::uint64_t hash;
        std::size_t firstBatch;
        SDL_Rect box;
    };
    // A picture kept between frames (the world's canvas, the screen layers over it) and the
    // batches it was drawn from.
    struct Kept {
        std::vector<Drawn> drawn;  // in draw order
        std::vector<DrawContext::Batch> batches;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    void Release();
    // Headless: the target and its renderer at the first draw; false if there is none.
    bool MakeHeadlessTarget();
    void Render();
    // Every other case: the world (kept on the canvas by SDL's or our triangles, or drawn
    // straight), then the screen layers through SDL's renderer.
    void RenderDirect(Camera* camera, Color background);
    // `_order`: the enabled renderers in drawing order.
    void SortRenderers();
    // The software renderer's world. The picture is kept on a canvas a margin wider than
    // the screen; each frame redraws only the rectangles where a renderer drew something
    // else than in the frame before (all renderers there, clipped), then copies the screen's
    // part. A zoom, a screen change, a renderer coming or going, or the camera leaving the
    // margin redraws it whole.
    // `copyOut` false: the screen's part is left on the canvas for RenderKeptScreen.
    void RenderWorldKept(const Camera& camera, Color background, bool copyOut);
    // The software renderer with our rasteriser: the world's canvas, then the screen layers
    // recorded and kept as the world is, drawn straight into the screen's pixels where either
    // changed; `_screenDirty` is what was drawn again.
    void RenderKeptScreen(const Camera* camera, Color background, const SoftRaster::Image& screen);
    // The screen's pixels to draw into (the headless surface or the window's); false if they
    // cannot be drawn as the canvas is.
    bool LockScreen(SoftRaster::Image& out);
    void UnlockScreen();
    // Records what each of `drawers` draws into `_drawn`, then ends the recording; its draw
    // calls and triangles are counted as if drawn in one go.
    template <class Drawers, class DrawOne>
    void RecordEach(const Drawers& drawers, DrawOne&& drawOne, int& calls, std::int64_t& triangles);
    void EndRecording(int& calls, std::int64_t& triangles);
    // Runs of `_drawn` entries that reach into `clip`, each as their batches [first, last), so
    // each run is as few calls as can be.
    template <class Draw>
    void ForEachRunReaching(const SDL_Rect& clip, Draw&& draw);
    // Flushes what `owner` drew since `firstBatch` and notes it in `_drawn`.
    void NoteDrawn(const void* owner, std::size_t firstBatch);
    // Where this frame's `_drawn` differs from `kept`; false when all of it must be drawn again.
    bool FindChanges(const Kept& kept, std::vector<SDL_Rect>& dirty, const SDL_Rect& bounds) const;
    // Where entry `i` drew something else than the kept picture shows: the triangles that
    // moved or changed colour when it drew the same triangles, else all of it, before and now.
    void AddChanges(const Kept& kept, std::size_t i, std::vector<SDL_Rect>& dirty, const SDL_Rect& bounds) const;
    bool UsesDestroyedTexture(const Kept& kept, std::size_t i) const;
    static bool DrawnAlike(const SDL_Vertex* now, const SDL_Vertex* before, const int* tri);
    // This frame's batches become the kept picture's.
    void Keep(Kept& kept);
    void DropCanvas();
    // Draws this frame's batches [first, last) into `into`, clipped to `clip`.
    void RasterBatches(const SoftRaster::Image& into, std::size_t first, std::size_t last, const SDL_Rect& clip);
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
    std::int64_t _redrawnPixels = 0;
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
    Color _keptBackground;
    Kept _world;                // what the canvas shows
    std::vector<Drawn> _drawn;  // this frame's, of the world and then of the screen layers
    std::vector<SDL_Rect> _dirty;  // of the canvas, this frame
    bool _worldFull = false;       // the canvas was drawn whole this frame
    SDL_Point _canvasFrom{0, 0};   // the screen's top left on the canvas
    // The screen's pixels as last drawn by RenderKeptScreen.
    Kept _screen;
    bool _screenKept = false;
    bool _keptScreenDrawn = false;  // this frame went that way
    std::uint32_t* _screenPixels = nullptr;
    int _screenWidth = 0, _screenHeight = 0;
    SDL_Point _screenFrom{0, 0};
    Color _screenBackground;
    std::vector<SDL_Rect> _layerDirty;
    std::vector<SDL_Rect> _screenDirty;
    bool _presentWhole = true;
    SDL_Surface* _lockedScreen = nullptr;
    // Textures destroyed since the previous frame's recording began: a new one may reuse the
    // address, so batches that name one are drawn again.
    std::vector<SDL_Texture*> _destroyedBefore, _destroyedNow;
    bool _recordingFrame = false;
    std::vector<SDL_Texture*> _doomed;  // destroyed once the recorded frame is drawn
};

}  // namespace Platform
