#pragma once

#include <cstdint>

#include "platform/Object.h"

namespace Platform {

// The process's one audio output (SDL_mixer). Every clip is decoded to the format the device
// is opened with, so the device is held to it and SDL converts for the hardware.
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
};

}  // namespace Platform
