// The stored date text of the last rating, read as the rate-us screen reads it.
#include <string>

#include "FuzzSupport.h"
#include "platform/Clock.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Setup();
    std::string text(Fuzz::Text(data, size));
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    Platform::LocalDateTime when;
    if (Platform::LocalDateTime::ParseIso8601(text, when)) {
        Platform::LocalDateTime back;
        if (!Platform::LocalDateTime::ParseIso8601(when.ToIso8601(), back) || back.utcSeconds != when.utcSeconds ||
            back.offsetMinutes != when.offsetMinutes)
            __builtin_trap();  // what it writes it reads
    }
    return 0;
}
