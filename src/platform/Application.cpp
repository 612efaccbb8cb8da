#include "platform/Application.h"

#include <SDL.h>

#include "platform/Log.h"

namespace Platform {

bool Application::OpenURL(std::string_view url) {
    s_lastURL = std::string(url);
    if (!s_openEnabled) return true;
    if (SDL_OpenURL(s_lastURL.c_str()) != 0) {
        Log::Write(std::string("Cannot open a link: ") + SDL_GetError());
        return false;
    }
    return true;
}

unsigned Application::PushBackHandler(void* context, BackHandler handler) {
    if (++s_nextBack == 0) ++s_nextBack;
    s_back.push_back({s_nextBack, context, handler});
    return s_nextBack;
}

void Application::RemoveBackHandler(unsigned handle) {
    std::erase_if(s_back, [handle](const BackEntry& b) { return b.handle == handle; });
}

bool Application::PressBack() {
    if (s_back.empty()) return false;
    const BackEntry top = s_back.back();  // the handler may remove itself or push another
    top.handler(top.context);
    return true;
}

}  // namespace Platform
