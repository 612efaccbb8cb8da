// Scene and prefab files: the loader builds the objects and never adopts them.
#include "FuzzSupport.h"
#include "platform/SceneLoader.h"
#include "platform/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Setup();
    Platform::World world;
    auto result = Platform::SceneLoader::LoadSceneText(world, Fuzz::Text(data, size), "content/scenes/Fuzz.json");
    (void)result;
    return 0;
}
