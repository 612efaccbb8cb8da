#include <iostream>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "app/Options.h"
#include "app/PrefsCli.h"
#include "platform/Engine.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (!args.empty() && args[0] == "prefs") {
        args.erase(args.begin());
        return App::RunPrefsCommand(args, std::cout, std::cerr);
    }
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << App::Usage();
        return 0;
    }
    Platform::EngineOptions options;
    std::string error;
    if (!App::ParseOptions(args, options, error)) {
        std::cerr << "pipit: " << error << "\n" << App::Usage();
        return 2;
    }
    App::RegisterGameTypes();
    Platform::Engine engine;
    return engine.Run(options);
}
