/*
 * Keeps the shared list of screen layers: each listing takes a new, higher order number, repeated
 * calls change nothing, and the destructor takes the layer off the list.
 */
#include "platform/render/ScreenLayer.h"

#include <algorithm>

namespace Platform {

namespace {
std::uint64_t g_listCounter = 0;
}

std::vector<ScreenLayer*>& ScreenLayer::Listed() {
    static std::vector<ScreenLayer*> layers;
    return layers;
}

void ScreenLayer::ListLayer() {
    if (_listed) return;
    _listOrder = ++g_listCounter;
    Listed().push_back(this);
    _listed = true;
}

void ScreenLayer::UnlistLayer() {
    if (!_listed) return;
    std::erase(Listed(), this);
    _listed = false;
}

ScreenLayer::~ScreenLayer() { UnlistLayer(); }

}  // namespace Platform
