// Skeleton files (bones, slots, skins, animations).
#include "FuzzSupport.h"
#include "platform/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Setup();
    std::string error;
    // Malformed text is an expected input here, so neither the returned skeleton nor the error
    // text is checked.
    auto skeleton = Platform::SkeletonData::FromText(Fuzz::Text(data, size), "skeletons/fuzz.json", error);
    (void)skeleton;
    return 0;
}
