#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

// An axis-aligned box in world units.
struct Bounds2 {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
};

// Draws a sprite centred on the object: sprite pixels / pixelsPerUnit world units, times
// the transform's scale.
class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;

    static void Describe(auto& t) {
        Renderer::Describe(t);
        t.Field("sprite", &SpriteRenderer::sprite);
        t.Field("flipX", &SpriteRenderer::flipX);
        t.Field("flipY", &SpriteRenderer::flipY);
    }

    void Draw(DrawContext& ctx) override;

    // The world box around the drawn quad (turns and scale of the whole hierarchy included);
    // an empty box at the object's position without a sprite.
    Bounds2 worldBounds() const;
};

}  // namespace Platform
