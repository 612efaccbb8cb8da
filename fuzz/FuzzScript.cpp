// The script runner's parser: every line is read before the first runs.
#include "FuzzSupport.h"
#include "platform/Engine.h"
#include "platform/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Setup();
    static Platform::Engine engine;
    Platform::ScriptRunner runner(engine);
    std::string error;
    (void)runner.LoadText(Fuzz::Text(data, size), error);
    return 0;
}
