// The publisher settings, as a file, and every reader of them the start runs.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzSupport.h"
#include "platform/PublisherSettings.h"
#include "platform/analytics/AnalyticsClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::Setup();
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // file.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pipit-fuzz-settings-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Load opens it; truncation drops the tail of a longer earlier input.
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                 static_cast<std::streamsize>(size));
    std::string error;
    // The readers run only on settings that loaded, and each key is read as all three types,
    // whatever its value is.
    if (Platform::PublisherSettings::Load(file, error)) {
        Platform::AnalyticsClient::Config config;
        Platform::AnalyticsClient::ConfigFromSettings("/nonexistent", config, error);
        for (const char* key : {"advertising.sdkKey", "parentalGate.minYear", "webLinks.studioSite"}) {
            (void)Platform::PublisherSettings::GetString(key);
            (void)Platform::PublisherSettings::GetInt(key);
            (void)Platform::PublisherSettings::GetDouble(key);
        }
    }
    return 0;
}
