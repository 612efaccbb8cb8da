/*
 * Turns the order of a parent's children into grid cells, writing anchors, size and position into
 * each child's RectTransform, from which later layout queries work out its rectangle.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/RectTransform.h"

namespace Platform {

void GridLayout::Arrange() {
    UIRect own;
    if (!RectTransform::LayoutRectOf(gameObject(), own)) return;
    int perRow = columns;
    if (perRow <= 0) {
        const float step = cellSize.x + spacing.x;
        // The last cell in a row has no gap after it, so one spacing is added back: width 340,
        // cells 100, spacing 20 and no padding give 360 / 120 = 3 per row, not 2.
        const float room = own.size().x - 2 * padding.x + spacing.x;
        perRow = step > 0 ? static_cast<int>(std::floor(room / step)) : 1;
    }
    perRow = std::max(perRow, 1);
    int index = 0;
    for (Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        if (!object.activeSelf() || object.isBeingDestroyed()) continue;
        auto* rt = object.GetComponent<RectTransform>();
        if (!rt) continue;
        const int column = index % perRow, row = index / perRow;
        ++index;
        const float left = padding.x + static_cast<float>(column) * (cellSize.x + spacing.x);
        const float top = padding.y + static_cast<float>(row) * (cellSize.y + spacing.y);
        rt->anchorMin = rt->anchorMax = {0, 1};
        rt->sizeDelta = cellSize;
        // Positions the pivot, not a corner, with y up: a centred pivot in a 100-high cell at top
        // 100 gets y -150.
        rt->anchoredPosition = {left + cellSize.x * rt->pivot.x, -top - cellSize.y * (1 - rt->pivot.y)};
    }
}

}  // namespace Platform
