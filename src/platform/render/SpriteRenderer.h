#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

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
};

}  // namespace Platform
