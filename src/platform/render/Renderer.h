#pragma once

#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class DrawContext;

// Something drawn by the render system. Drawn in ascending sortingOrder; equal orders in
// the order the renderers were enabled (a renderer enabled later is drawn over).
class Renderer : public Component {
public:
    int sortingOrder = 0;
    Color color;  // tint; alpha is used

    static void Describe(auto& t) {
        t.Field("sortingOrder", &Renderer::sortingOrder);
        t.Field("color", &Renderer::color);
    }

    // Every enabled renderer on an active object, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers() { return Enabled(); }
    // Increases with each enable: the tie-break of the draw order.
    std::uint64_t enableOrder() const { return _enableOrder; }

    // Called by the render system for each frame the renderer is drawn in.
    virtual void Draw(DrawContext& ctx) = 0;

    ~Renderer() override;

protected:
    Renderer() = default;
    // A subclass that overrides these must call them.
    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<Renderer*>& Enabled();
    void Unlist();

    std::uint64_t _enableOrder = 0;
    bool _listed = false;
};

}  // namespace Platform
