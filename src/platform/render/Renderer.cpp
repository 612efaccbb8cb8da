#include "platform/render/Renderer.h"

#include <algorithm>

namespace Platform {

namespace {
std::uint64_t g_enableCounter = 0;
}

std::vector<Renderer*>& Renderer::Enabled() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

void Renderer::OnEnable() {
    if (_listed) return;
    _enableOrder = ++g_enableCounter;
    Enabled().push_back(this);
    _listed = true;
}

void Renderer::OnDisable() { Unlist(); }

void Renderer::Unlist() {
    if (!_listed) return;
    std::erase(Enabled(), this);
    _listed = false;
}

// A world always disables before it frees; this covers a renderer freed without that.
Renderer::~Renderer() { Unlist(); }

}  // namespace Platform
