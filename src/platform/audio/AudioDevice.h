#pragma once

#include <cstdint>

#include "platform/Object.h"

namespace Platform {

class AudioClip;

// The process's one audio output: an SDL audio device whose callback mixes our channels
// (AudioChannels) into signed 16-bit stereo at 44.1 kHz; SDL converts for the hardware.
// Without any device the game runs silently: sources still keep their playing state.
class AudioDevice {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;  // interleaved signed 16-bit samples
    static constexpr int MixChannels = 32;

    // `dummyOnly`: use SDL's dummy driver (headless runs and benchmarks make no sound).
    // A real device that does not open falls back to the dummy one; when that fails as well
    // one line is logged and false returned.
    static bool Open(bool dummyOnly);
    // Halts every channel and closes the device; clips stay loaded.
    static void Close();
    static bool isOpen();

    // Mixer channels for the audio system: a channel is owned until released, so a channel
    // that fell silent on the audio thread is never handed out twice. -1 when all are owned
    // or there is no device.
    static int AcquireChannel(ObjectId owner);
    static void ReleaseChannel(int channel, ObjectId owner);
    static bool OwnsChannel(int channel, ObjectId owner);

    // A channel's state, changed under the device's lock (no allocation). Play starts the clip
    // from its beginning, paused or not; false without a device or samples.
    static bool Play(int channel, const AudioClip& clip, bool loop, bool paused);
    static void SetVolume(int channel, int volume);  // 0..128
    static void Pause(int channel);
    static void Resume(int channel);
    // A paused channel still counts as playing; one whose clip ran out does not.
    static bool Playing(int channel);
    static int Volume(int channel);
    static bool Paused(int channel);
};

}  // namespace Platform
