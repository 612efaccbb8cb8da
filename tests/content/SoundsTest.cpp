#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "platform/Content.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

using namespace Platform;

namespace {

constexpr int FullScale = 32767;

// The loudest sample, as a share of full scale, over `count` frames from `first`.
double PeakOf(const std::vector<std::int16_t>& samples, std::size_t first, std::size_t count, std::size_t channels) {
    int peak = 0;
    for (std::size_t i = first * channels; i < std::min(samples.size(), (first + count) * channels); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    return static_cast<double>(peak) / FullScale;
}

// The mean square of the signal weighted as hearing is (a high-pass at 38 Hz, +4 dB above
// about 1.7 kHz) over its loudest 400 ms, in steps of 100 ms, in dB; a full-scale 997 Hz sine
// reads -3.
double Loudness(const std::vector<double>& mono, double rate) {
    struct Biquad {
        double b0, b1, b2, a1, a2;
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        double Step(double x) {
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = x, y2 = y1, y1 = y;
            return y;
        }
    };
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    q = 0.5003270373238773;
    a0 = 1 + k / q + k * k;
    Biquad highpass{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};

    const auto window = static_cast<std::size_t>(0.4 * rate), hop = static_cast<std::size_t>(0.1 * rate);
    std::vector<double> squares(std::max(mono.size(), window), 0.0);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        const double w = highpass.Step(shelf.Step(mono[i]));
        squares[i] = w * w;
    }
    double best = 0;
    for (std::size_t first = 0; first + window <= squares.size(); first += hop) {
        double sum = 0;
        for (std::size_t i = first; i < first + window; ++i) sum += squares[i];
        best = std::max(best, sum / static_cast<double>(window));
    }
    return -0.691 + 10 * std::log10(std::max(best, 1e-20));
}

// The longest stretch, in seconds, over which one high partial (above 1.5 kHz) carries most of
// the sound's energy at one pitch (within 3 % of where it began, in 46 ms frames) while the sound
// is near its loudest: a steady whistle or beep, shrill on a small speaker.
double SteadyHighTone(const std::vector<double>& mono, double rate) {
    constexpr std::size_t N = 1024;
    const std::size_t hop = N / 4;
    const auto fft = [](std::vector<std::complex<double>>& a) {
        for (std::size_t i = 1, j = 0; i < a.size(); ++i) {
            std::size_t bit = a.size() >> 1;
            for (; j & bit; bit >>= 1) j ^= bit;
            j ^= bit;
            if (i < j) std::swap(a[i], a[j]);
        }
        for (std::size_t len = 2; len <= a.size(); len <<= 1) {
            const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
            for (std::size_t i = 0; i < a.size(); i += len) {
                std::complex<double> wk = 1;
                for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                    const auto u = a[i + k], v = a[i + k + len / 2] * wk;
                    a[i + k] = u + v;
                    a[i + k + len / 2] = u - v;
                }
            }
        }
    };
    struct Frame {
        double frequency, share, energy;
    };
    std::vector<Frame> frames;
    std::vector<std::complex<double>> bins(N);
    for (std::size_t first = 0; first + N <= mono.size(); first += hop) {
        for (std::size_t i = 0; i < N; ++i)
            bins[i] = mono[first + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / N));
        fft(bins);
        double total = 1e-20;
        std::size_t peak = 2;
        for (std::size_t k = 0; k < N / 2; ++k) {
            total += std::norm(bins[k]);
            if (k >= 2 && k < N / 2 - 2 && std::norm(bins[k]) > std::norm(bins[peak])) peak = k;
        }
        double around = 0;
        for (std::size_t k = peak - 2; k <= peak + 2; ++k) around += std::norm(bins[k]);
        frames.push_back({static_cast<double>(peak) * rate / N, around / total, 10 * std::log10(total)});
    }
    double loudest = -1e9;
    for (const Frame& f : frames) loudest = std::max(loudest, f.energy);
    std::size_t run = 0, longest = 0;
    double pitch = 0;  // where the stretch began
    for (const Frame& f : frames) {
        const bool strong = f.frequency > 1500 && f.share > 0.6 && f.energy > loudest - 12;
        if (strong && run > 0 && std::abs(f.frequency - pitch) < 0.03 * pitch) {
            ++run;
        } else {
            run = strong ? 1 : 0;
            pitch = f.frequency;
        }
        longest = std::max(longest, run - std::min<std::size_t>(run, 1));
    }
    return static_cast<double>(longest * hop) / rate;
}

TEST(Sounds, SteadyHighToneFindsABeepButNotAGlide) {
    const double rate = AudioDevice::Frequency / 2.0;
    std::vector<double> beep(static_cast<std::size_t>(rate * 0.6)), glide(beep.size());
    double phase = 0;
    for (std::size_t i = 0; i < beep.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        beep[i] = 0.5 * std::sin(2 * std::numbers::pi * 2500 * t);
        phase += 2 * std::numbers::pi * (1500 + 3000 * t) / rate;  // up an octave and more
        glide[i] = 0.5 * std::sin(phase);
    }
    EXPECT_GT(SteadyHighTone(beep, rate), 0.4);
    EXPECT_LT(SteadyHighTone(glide, rate), 0.1);
}

TEST(Sounds, LoudnessOfAFullScaleSineIsMinusThree) {
    const double rate = AudioDevice::Frequency;
    std::vector<double> sine(static_cast<std::size_t>(rate));
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = std::sin(2 * std::numbers::pi * 997 * static_cast<double>(i) / rate);
    EXPECT_NEAR(Loudness(sine, rate), -3.01, 0.1);
    // Heard as quieter than its peak says: a low hum.
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = std::sin(2 * std::numbers::pi * 40 * static_cast<double>(i) / rate);
    EXPECT_LT(Loudness(sine, rate), -5);
}

// On a phone speaker one sound must not drown the next: every shipped sound sits at about
// the same loudness, none reaches full scale and none holds a shrill steady tone.
TEST(Sounds, EveryShippedSoundIsAboutEquallyLoudAndNoneWhistles) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    std::map<std::string, double> loudness;
    const auto folder = std::filesystem::path(PIPIT_SOURCE_CONTENT) / "sounds";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        const std::string path = "sounds/" + std::filesystem::relative(entry.path(), folder).generic_string();
        std::string error;
        const AudioClip* clip = AudioClips::Load(path, error);
        ASSERT_TRUE(clip && clip->frames() > 0) << path << ": " << error;
        const auto channels = static_cast<std::size_t>(clip->channels());
        const std::size_t frames = clip->frames();
        const std::vector<std::int16_t> samples(clip->samples(), clip->samples() + frames * channels);
        std::vector<double> mono(frames);
        for (std::size_t f = 0; f < frames; ++f) {
            double sum = 0;
            for (std::size_t c = 0; c < channels; ++c) sum += samples[f * channels + c];
            mono[f] = sum / static_cast<double>(channels) / 32768.0;
        }
        // At the rate the sound is made at, so a frame spans what it spans there.
        loudness[path] = Loudness(mono, clip->rate());
        EXPECT_LT(SteadyHighTone(mono, clip->rate()), 0.25) << path << ": a steady high tone";
        EXPECT_LE(PeakOf(samples, 0, frames, channels), 0.9) << path << ": above -1 dBFS";
    }
    ASSERT_FALSE(loudness.empty());
    std::vector<double> levels;
    for (const auto& [path, level] : loudness) levels.push_back(level);
    std::nth_element(levels.begin(), levels.begin() + static_cast<std::ptrdiff_t>(levels.size() / 2), levels.end());
    const double median = levels[levels.size() / 2];
    for (const auto& [path, level] : loudness) EXPECT_NEAR(level, median, 1.5) << path;
}

// Every shipped sound decodes through the game's own loader and is short, audible, never
// clipped, and free of clicks: it may strike fast but not instantly, and it dies away.
TEST(Sounds, EveryShippedSoundIsShortCleanAndClickFree) {
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    const auto folder = std::filesystem::path(PIPIT_SOURCE_CONTENT) / "sounds";
    bool any = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        const std::string path = "sounds/" + std::filesystem::relative(entry.path(), folder).generic_string();
        SCOPED_TRACE(path);
        any = true;

        std::string error;
        const AudioClip* clip = AudioClips::Load(path, error);
        ASSERT_TRUE(clip) << error;
        ASSERT_TRUE(clip->frames() > 0);
        EXPECT_GE(clip->length(), 0.1);
        EXPECT_LE(clip->length(), 2.0);

        const auto channels = static_cast<std::size_t>(clip->channels());
        const std::size_t frames = clip->frames();
        const std::vector<std::int16_t> samples(clip->samples(), clip->samples() + frames * channels);
        const int rate = clip->rate();
        const auto ms = [rate](double n) { return static_cast<std::size_t>(n * rate / 1000); };

        const double peak = PeakOf(samples, 0, frames, channels);
        EXPECT_LT(peak, 1.0) << "clips";
        EXPECT_GT(peak, 0.1) << "hardly audible";
        // A rise over a few milliseconds is still well below this after one; a bare step is not.
        EXPECT_LT(PeakOf(samples, 0, ms(1), channels), 0.1) << "clicks at the start";
        EXPECT_LT(PeakOf(samples, frames - ms(5), ms(5), channels), 0.05) << "cut off at the end";
    }
    EXPECT_TRUE(any) << "no sounds in " << folder;
}

}  // namespace
