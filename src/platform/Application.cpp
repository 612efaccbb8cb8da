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

}  // namespace Platform
