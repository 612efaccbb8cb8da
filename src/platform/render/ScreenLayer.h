#pragma once

#include <cstdint>
#include <vector>

namespace Platform {

class DrawContext;

// Something drawn over the world in screen space (a UI canvas), after every renderer.
// Layers draw in ascending screenOrder(), ties in the order they were listed.
class ScreenLayer {
public:
    virtual ~ScreenLayer();

    virtual int screenOrder() const = 0;
    // Drawable pixels, origin top left; DrawContext::MapOf is of no use here.
    virtual void DrawScreen(DrawContext& ctx) = 0;

    static const std::vector<ScreenLayer*>& listedLayers() { return Listed(); }
    std::uint64_t listOrder() const { return _listOrder; }

protected:
    ScreenLayer() = default;
    ScreenLayer(const ScreenLayer&) = delete;
    ScreenLayer& operator=(const ScreenLayer&) = delete;
    void ListLayer();
    void UnlistLayer();

private:
    static std::vector<ScreenLayer*>& Listed();
    std::uint64_t _listOrder = 0;
    bool _listed = false;
};

}  // namespace Platform
