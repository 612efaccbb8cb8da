/*
 * Mixes small generated WAV clips through AudioChannels and checks the 16-bit output sample by
 * sample. The fixture writes each clip to a temporary content tree, loads it through the
 * AudioClips cache and plays it on a mixer that is driven by hand, with no audio device. Output is
 * interleaved stereo, so left samples sit at even indexes, and each Mix call carries on where the
 * one before stopped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/audio/AudioChannels.h"
#include "platform/audio/AudioClip.h"

using namespace Platform;

namespace {

constexpr int Rate = 44100;

// A 16-bit WAV of exactly these samples (interleaved when `channels` is 2).
std::string WavOf(const std::vector<std::int16_t>& samples, int rate, int channels = 1) {
    return TestSupport::WavOf(std::vector<int>(samples.begin(), samples.end()), rate, channels);
}

// Clips are cached by path for the process, so each test names its own files.
class Mixing : public ::testing::Test {
protected:
    const AudioClip& Clip(const std::string& path, const std::vector<std::int16_t>& samples, int rate = Rate,
                          int channels = 1) {
        content.Write(path, WavOf(samples, rate, channels));
        std::string error;
        const AudioClip* clip = AudioClips::Load(path, error);
        EXPECT_TRUE(clip) << error;
        return *clip;
    }
    const AudioClip& Level(const std::string& path, std::int16_t value, int frames = 1000, int rate = Rate) {
        return Clip(path, std::vector<std::int16_t>(static_cast<std::size_t>(frames), value), rate);
    }
    std::vector<std::int16_t> Mix(int frames) {
        // Two samples a frame, filled with a value no test expects, so that a mixer which leaves
        // samples untouched, even for silence, is caught.
        std::vector<std::int16_t> out(static_cast<std::size_t>(frames) * 2, 12345);
        mixer.Mix(out.data(), frames);
        return out;
    }

    TestSupport::TempContent content;
    AudioChannels mixer{Rate};
};

TEST_F(Mixing, ChannelsSumAndTheSumIsClamped) {
    struct Case {
        std::int16_t a, b;
        int out;
    };
    const Case cases[] = {
        {10000, 5000, 15000}, {10000, -4000, 6000}, {20000, 20000, 32767}, {-20000, -20000, -32768}, {0, 0, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
        // A new tag for each case keeps the cache from returning the clip of an earlier one.
        const std::string tag = "mix/sum" + std::to_string(n++);
        ASSERT_TRUE(mixer.Play(0, Level(tag + "a.wav", c.a), false));
        ASSERT_TRUE(mixer.Play(5, Level(tag + "b.wav", c.b), false));
        // The clips last 1000 frames and only 600 are mixed; the next case's Play on the same
        // channels replaces what is left.
        for (std::int16_t s : Mix(600)) ASSERT_EQ(s, c.out);
    }
    mixer.HaltAll();
    for (std::int16_t s : Mix(300)) ASSERT_EQ(s, 0);  // nothing playing writes silence
}

TEST_F(Mixing, VolumeScalesAChannel) {
    const AudioClip& clip = Level("mix/volume.wav", 16000, 5000);
    struct Case {
        int volume, out;
    };
    // 128 is full volume: 64 gives 16000 * 64 / 128 = 8000. Values outside 0 to 128 are clamped,
    // so 500 plays as 128 and -3 as silence.
    const Case cases[] = {{128, 16000}, {64, 8000}, {32, 4000}, {0, 0}, {500, 16000}, {-3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        mixer.SetVolume(3, c.volume);
        ASSERT_TRUE(mixer.Play(3, clip, false));
        EXPECT_EQ(mixer.Volume(3), std::clamp(c.volume, 0, 128));
        for (std::int16_t s : Mix(200)) ASSERT_EQ(s, c.out);
    }
}

TEST_F(Mixing, AClipAtHalfTheRatePlaysForTwiceTheFramesThenEnds) {
    const AudioClip& clip = Level("mix/half.wav", 1000, 50, Rate / 2);
    EXPECT_NEAR(clip.length(), 50.0 / (Rate / 2), 1e-9);
    ASSERT_TRUE(mixer.Play(0, clip, false));
    const auto out = Mix(150);
    // 50 frames at half the rate fill 100 output frames, which is 200 samples; the rest must be
    // zero.
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], i < 200 ? 1000 : 0) << "sample " << i;
    EXPECT_FALSE(mixer.Playing(0));
    // In between two frames of the file the mix is halfway; stereo files keep their sides apart.
    const AudioClip& steps = Clip("mix/steps.wav", {0, 100, 1000, 3000, -1000, -1000}, Rate / 2, 2);
    ASSERT_TRUE(mixer.Play(1, steps, false));
    // The clip has three stereo frames: (0, 100), (1000, 3000) and (-1000, -1000). Each output
    // frame moves half a file frame, so the second is (500, 1550) and the fourth (0, 1000). The
    // sixth has no next frame to blend with and repeats the last one.
    const std::vector<std::int16_t> expected = {0, 100, 500, 1550, 1000, 3000, 0, 1000, -1000, -1000, -1000, -1000};
    EXPECT_EQ(Mix(6), expected);
}

// A loop goes from its last frame straight to its first: no silent frame, no step at the seam.
TEST_F(Mixing, ALoopWrapsWithoutAGap) {
    std::vector<std::int16_t> ramp(100);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(100 * i);
    ASSERT_TRUE(mixer.Play(0, Clip("mix/ramp.wav", ramp), true));
    const auto out = Mix(350);
    // The ramp climbs from 0 to 9900, so frame 99 must give 9900 and frame 100 give 0 again; a
    // repeated or silent frame would shift everything after it.
    for (std::size_t f = 0; f < 350; ++f) ASSERT_EQ(out[2 * f], 100 * static_cast<int>(f % 100)) << "frame " << f;
    EXPECT_TRUE(mixer.Playing(0));

    // Four whole periods of a tone at half the rate, looped: the seam is as smooth as the rest.
    std::vector<std::int16_t> tone(220);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = static_cast<std::int16_t>(std::lround(20000 * std::sin(2 * std::numbers::pi * 4 * i / 220.0)));
    ASSERT_TRUE(mixer.Play(1, Clip("mix/tone.wav", tone, Rate / 2), true));
    // The ramp still loops on channel 0 and would be added to the tone.
    mixer.Halt(0);
    // 220 file frames make 440 output frames, so three rounds have seams at frames 440 and 880.
    const auto looped = Mix(440 * 3);
    int withinFirst = 0, anywhere = 0;
    for (std::size_t f = 1; f < looped.size() / 2; ++f) {
        const int step = std::abs(looped[2 * f] - looped[2 * f - 2]);
        if (f < 440) withinFirst = std::max(withinFirst, step);
        anywhere = std::max(anywhere, step);
    }
    EXPECT_GT(withinFirst, 0);
    // The tone's largest output step is about 1142. Holding the last file frame instead of
    // blending it with the first would put a step of about 2280 at the seam; the 2 allows for
    // rounding.
    EXPECT_LE(anywhere, withinFirst + 2);
}

TEST_F(Mixing, PauseHoldsThePlaceAndHaltEnds) {
    std::vector<std::int16_t> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i);
    ASSERT_TRUE(mixer.Play(7, Clip("mix/pause.wav", ramp), false));
    // Index 18 is the left sample of frame 9, and the ramp's value is its frame number.
    EXPECT_EQ(Mix(10)[18], 9);
    mixer.Pause(7);
    EXPECT_TRUE(mixer.Paused(7));
    EXPECT_TRUE(mixer.Playing(7));  // paused is still playing
    for (std::int16_t s : Mix(50)) ASSERT_EQ(s, 0);
    mixer.Resume(7);
    EXPECT_FALSE(mixer.Paused(7));
    // The 50 silent frames mixed during the pause did not move the position: frames 0 to 9 were
    // heard, so 10 comes next.
    EXPECT_EQ(Mix(1)[0], 10);  // on from where it stood
    mixer.Halt(7);
    EXPECT_FALSE(mixer.Playing(7));
    for (std::int16_t s : Mix(50)) ASSERT_EQ(s, 0);
    // Playing again starts over; a paused start stays silent until resumed.
    ASSERT_TRUE(mixer.Play(7, Clip("mix/pause.wav", ramp), false, true));
    for (std::int16_t s : Mix(20)) ASSERT_EQ(s, 0);
    mixer.Resume(7);
    // Index 2 is the left sample of frame 1, so the start is at frame 0 and the 20 frames mixed
    // while paused used up nothing.
    EXPECT_EQ(Mix(2)[2], 1);
}

TEST_F(Mixing, NothingPlaysWithoutSamplesOrOnAChannelOutOfRange) {
    const AudioClip& clip = Level("mix/any.wav", 1000);
    EXPECT_FALSE(mixer.Play(-1, clip, false));
    // Channels run from 0 to Count - 1, so Count is the first one past the end.
    EXPECT_FALSE(mixer.Play(AudioChannels::Count, clip, false));
    EXPECT_FALSE(mixer.Playing(AudioChannels::Count));
    const AudioClip* silent = AudioClips::Silent("mix/none.wav", "is missing");
    ASSERT_TRUE(silent);
    // A clip without samples is refused even when looped, and the channel does not count as
    // playing.
    EXPECT_FALSE(mixer.Play(0, *silent, true));
    EXPECT_FALSE(mixer.Playing(0));
}

}  // namespace
