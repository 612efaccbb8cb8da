#pragma once

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"

namespace Platform {

// Places the active children of its rectangle in cells of one size, row by row from the top
// left. Inactive children take no cell, so showing another set of children (a page) fills
// the grid from its first cell. Each child's anchors go to the top left and its size to the
// cell; its pivot and scale are kept. Laid out when enabled and at every late step, after
// the frame's clicks, routines and tweens have shown or hidden children.
class GridLayout final : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    // Kept clear inside the rectangle: x at the left and right, y at the top and bottom.
    Vector2 padding;
    // Cells per row; 0 fits as many as the width holds (at least one).
    int columns = 0;

    static void Describe(auto& t) {
        t.Field("cellSize", &GridLayout::cellSize);
        t.Field("spacing", &GridLayout::spacing);
        t.Field("padding", &GridLayout::padding);
        t.Field("columns", &GridLayout::columns);
    }

    void Arrange();

protected:
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace Platform
