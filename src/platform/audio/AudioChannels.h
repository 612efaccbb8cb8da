#pragma once

#include <array>
#include <cstdint>

namespace Platform {

class AudioClip;

// The mixing of a fixed set of channels into interleaved signed 16-bit stereo at one output
// rate. Each channel plays a clip from its beginning, once or looped, at a volume 0..128,
// resampling linearly from the clip's rate; the sum is clamped. No allocation and no lock:
// the device calls Mix on its audio thread while it holds the device lock, and the main
// thread changes channels under that lock.
class AudioChannels {
public:
    static constexpr int Count = 32;
    static constexpr int MaxVolume = 128;

    explicit AudioChannels(int outputRate) : _rate(outputRate) {}

    // False for a channel out of range or a clip without samples. The channel keeps its volume.
    bool Play(int channel, const AudioClip& clip, bool loop, bool paused = false);
    void Halt(int channel);
    void HaltAll();
    void Pause(int channel);
    void Resume(int channel);
    void SetVolume(int channel, int volume);  // clamped to 0..128

    // A paused channel still plays; a clip that ran out does not.
    bool Playing(int channel) const;
    bool Paused(int channel) const;
    int Volume(int channel) const;

    // Writes `frames` stereo frames (2 * frames samples), advancing every channel that plays.
    void Mix(std::int16_t* out, int frames);

private:
    struct Channel {
        const std::int16_t* samples = nullptr;  // null: silent
        std::uint32_t frames = 0;
        int channels = 1;
        std::uint64_t position = 0;  // in clip frames, 32.32 fixed point
        std::uint64_t step = 0;      // clip frames per output frame, 32.32
        int volume = MaxVolume;
        bool loop = false;
        bool paused = false;
    };

    static void MixInto(Channel& c, std::int32_t* sum, int frames);
    Channel* At(int channel);
    const Channel* At(int channel) const;

    std::array<Channel, Count> _channels{};
    int _rate;
};

}  // namespace Platform
