/*
 * Mixes every channel that has samples and is not paused into interleaved stereo, reading each
 * clip's samples in place. Play points a channel at a clip and works out its step per output
 * frame; Mix then lets MixInto add each channel into a 32-bit block, which it scales down and
 * clamps. A null samples pointer marks a silent channel: Halt sets it, and so does MixInto when a
 * one-shot runs out. Samples are neither copied nor owned here, so a clip must outlive its
 * playing.
 */
#include "platform/audio/AudioChannels.h"

#include <algorithm>

#include "platform/audio/AudioClip.h"

namespace Platform {

namespace {
constexpr int Block = 256;  // frames summed at a time, on the audio thread's stack
}

AudioChannels::Channel* AudioChannels::At(int channel) {
    return channel >= 0 && channel < Count ? &_channels[static_cast<std::size_t>(channel)] : nullptr;
}

const AudioChannels::Channel* AudioChannels::At(int channel) const {
    return channel >= 0 && channel < Count ? &_channels[static_cast<std::size_t>(channel)] : nullptr;
}

bool AudioChannels::Play(int channel, const AudioClip& clip, bool loop, bool paused) {
    Channel* c = At(channel);
    const std::size_t frames = clip.frames();
    // The frame limit keeps the clip's end, frames shifted left by 32, inside 64 bits.
    if (!c || frames == 0 || frames > UINT32_MAX || clip.rate() <= 0 || _rate <= 0) return false;
    c->samples = clip.samples();
    c->frames = static_cast<std::uint32_t>(frames);
    c->channels = clip.channels();
    c->position = 0;
    // Clip frames per output frame with 32 fraction bits: a 22050 Hz clip on a 44100 Hz output
    // steps by 0.5, stored as 2147483648.
    c->step = (static_cast<std::uint64_t>(clip.rate()) << 32) / static_cast<std::uint64_t>(_rate);
    c->loop = loop;
    c->paused = paused;
    return true;
}

void AudioChannels::Halt(int channel) {
    // The paused flag and volume stay as they were, so Paused can still answer true after a halt.
    if (Channel* c = At(channel)) c->samples = nullptr;
}

void AudioChannels::HaltAll() {
    for (Channel& c : _channels) c.samples = nullptr;
}

void AudioChannels::Pause(int channel) {
    if (Channel* c = At(channel)) c->paused = true;
}

void AudioChannels::Resume(int channel) {
    if (Channel* c = At(channel)) c->paused = false;
}

void AudioChannels::SetVolume(int channel, int volume) {
    if (Channel* c = At(channel)) c->volume = std::clamp(volume, 0, MaxVolume);
}

bool AudioChannels::Playing(int channel) const {
    const Channel* c = At(channel);
    return c && c->samples;
}

bool AudioChannels::Paused(int channel) const {
    const Channel* c = At(channel);
    return c && c->paused;
}

int AudioChannels::Volume(int channel) const {
    const Channel* c = At(channel);
    return c ? c->volume : 0;
}

// Linear between a frame and the next; a loop's last frame leads into its first, so the seam
// has no step, and a one-shot's last frame holds.
void AudioChannels::MixInto(Channel& c, std::int32_t* sum, int frames) {
    const std::uint64_t end = static_cast<std::uint64_t>(c.frames) << 32;
    const std::int16_t* s = c.samples;
    const int n = c.channels;
    for (int f = 0; f < frames; ++f) {
        // The end is noticed only when a further frame is wanted, so a one-shot ending exactly
        // with a call to Mix still counts as playing until the next.
        if (c.position >= end) {
            if (!c.loop) {
                c.samples = nullptr;
                return;
            }
            // The remainder keeps the fraction past the seam, and copes with a step longer than
            // the whole clip.
            c.position %= end;
        }
        const auto i = static_cast<std::uint32_t>(c.position >> 32);
        const std::uint32_t next = i + 1 < c.frames ? i + 1 : (c.loop ? 0 : i);
        const auto frac = static_cast<std::int64_t>((c.position >> 16) & 0xFFFF);
        for (int ch = 0; ch < 2; ++ch) {
            const int k = n == 1 ? 0 : ch;
            const std::int64_t a = s[static_cast<std::size_t>(i) * n + k];
            const std::int64_t b = s[static_cast<std::size_t>(next) * n + k];
            const std::int64_t v = a + (((b - a) * frac) >> 16);
            // Volume is not divided out yet: 32 full channels reach at most 32 * 32768 * 128 =
            // 134217728, which fits 32 bits.
            sum[2 * f + ch] += static_cast<std::int32_t>(v * c.volume);
        }
        c.position += c.step;
    }
}

void AudioChannels::Mix(std::int16_t* out, int frames) {
    std::int32_t sum[2 * Block];
    while (frames > 0) {
        const int n = std::min(frames, Block);
        std::fill_n(sum, 2 * n, 0);
        for (Channel& c : _channels)
            if (c.samples && !c.paused) MixInto(c, sum, n);  // a silent channel still runs out
        for (int i = 0; i < 2 * n; ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(sum[i] / MaxVolume, -32768, 32767));
        out += 2 * n;
        frames -= n;
    }
}

}  // namespace Platform
