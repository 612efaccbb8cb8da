// The baseline of the start and memory rows: an SDL program that opens a software renderer,
// presents once and quits. `--window` opens a window first (any video driver, even dummy);
// without it the renderer draws into a surface, as the game's headless mode does.
// Prints its peak resident memory in KiB.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>

#include "PeakMemory.h"

int main(int argc, char** argv) {
    const bool window = argc > 1 && std::strcmp(argv[1], "--window") == 0;
    if (SDL_Init(window ? SDL_INIT_VIDEO : SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) return 1;
    SDL_Window* w = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        w = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
        if (w) renderer = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::printf("0 %ld\n", PeakKb());
    std::fflush(stdout);
    std::_Exit(0);  // like the game's child: the teardown is not part of the start
}
