#include <SDL.h>
#include <SDL_main.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "app/PrefsCli.h"
#include "platform/Engine.h"

namespace {

int RunGame(std::vector<std::string> args) {
    if (!args.empty() && args[0] == "prefs") {
        args.erase(args.begin());
        return App::RunPrefsCommand(args, std::cout, std::cerr);
    }
    switch (App::RequestOf(args)) {
        case App::Request::Help:
            std::cout << App::Usage();
            return 0;
        case App::Request::Version:
            std::cout << App::VersionLine() << "\n";
            return 0;
        case App::Request::Play:
            break;
    }
    Platform::EngineOptions options;
    std::string error;
    if (!App::ParseOptions(args, options, error)) {
        std::cerr << "pipit: " << error << "\n" << App::Usage();
        return Platform::ExitCodeOf(Platform::StartFailure::Usage);
    }
    App::RegisterGameTypes();
#if defined(__EMSCRIPTEN__)
    // In a page the browser's frame callback runs the engine after main has returned.
    return (new Platform::Engine)->Run(options);
#else
    Platform::Engine engine;
    return engine.Run(options);
#endif
}

}  // namespace

#if defined(__EMSCRIPTEN__)
// A page passes no arguments, and the web toolchain's runtime calls only a main without them.
int main() { return RunGame({}); }
#else
// SDL_main.h renames this where the system starts the app itself (phones).
int main(int argc, char* argv[]) { return RunGame(std::vector<std::string>(argv + 1, argv + argc)); }
#endif
