#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Content.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

using namespace Platform;

namespace {

constexpr int FullScale = 32767;

// The loudest sample, as a share of full scale, over `count` frames from `first`.
double PeakOf(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t count) {
    const std::size_t channels = AudioDevice::Channels;
    int peak = 0;
    for (std::size_t i = first * channels; i < std::min(samples.size(), (first + count) * channels); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return static_cast<double>(peak) / FullScale;
}

// Every shipped sound decodes through the game's own loader and is short, audible, never
// clipped, and free of clicks: it may strike fast but not instantly, and it dies away.
TEST(Sounds, EveryShippedSoundIsShortCleanAndClickFree) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    const auto folder = std::filesystem::path(PIPIT_SOURCE_CONTENT) / "sounds";
    bool any = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        const std::string path = "sounds/" + entry.path().filename().string();
        SCOPED_TRACE(path);
        any = true;

        std::string error;
        const AudioClip* clip = AudioClips::Load(path, error);
        ASSERT_TRUE(clip) << error;
        ASSERT_TRUE(clip->chunk());
        EXPECT_GE(clip->length(), 0.1);
        EXPECT_LE(clip->length(), 2.0);

        std::vector<std::int16_t> samples(clip->chunk()->alen / sizeof(std::int16_t));
        std::memcpy(samples.data(), clip->chunk()->abuf, samples.size() * sizeof(std::int16_t));
        const std::size_t frames = samples.size() / AudioDevice::Channels;
        const auto ms = [](double n) { return static_cast<std::size_t>(n * AudioDevice::Frequency / 1000); };

        const double peak = PeakOf(samples, 0, frames);
        EXPECT_LT(peak, 1.0) << "clips";
        EXPECT_GT(peak, 0.1) << "hardly audible";
        // A rise over a few milliseconds is still well below this after one; a bare step is not.
        EXPECT_LT(PeakOf(samples, 0, ms(1)), 0.1) << "clicks at the start";
        EXPECT_LT(PeakOf(samples, frames - ms(5), ms(5)), 0.05) << "cut off at the end";
    }
    EXPECT_TRUE(any) << "no sounds in " << folder;
}

}  // namespace
