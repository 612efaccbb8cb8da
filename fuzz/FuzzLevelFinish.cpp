// The stored level finish, read back at the next start, and written again.
#include "FuzzSupport.h"
#include "analytics/OnQuitLevelFinishSender.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Setup();
    Analytics::OnQuitLevelFinishSender::Params params;
    if (Analytics::OnQuitLevelFinishSender::Parse(Fuzz::Text(data, size), params)) {
        const std::string again = Analytics::OnQuitLevelFinishSender::ToText(params);
        Analytics::OnQuitLevelFinishSender::Params back;
        if (!Analytics::OnQuitLevelFinishSender::Parse(again, back)) __builtin_trap();  // what it writes it reads
    }
    return 0;
}
