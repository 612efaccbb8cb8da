// The input-action description.
#include "FuzzSupport.h"
#include "platform/inputactions/InputActionDefinition.h"

// A rejected description is as good an outcome as a parsed one, so neither the result nor the
// error is looked at.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Setup();
    std::string error;
    auto definition = Platform::InputActionDefinition::Parse(Fuzz::Text(data, size), error);
    (void)definition;
    return 0;
}
