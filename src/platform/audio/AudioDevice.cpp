/*
 * Opens the process's SDL audio output and shares its mixer channels out among owning objects.
 * Open starts the device paused, resets the mixer and the owner table, then lets SDL call Callback
 * on its own thread to fill buffers from g_channels. A caller acquires a channel, uses its index
 * for Play, SetVolume and the rest, and releases it with the same owner id. Once the device runs,
 * g_channels is shared with the audio thread and needs Locked; the callback does not see g_owners,
 * so that table takes no lock.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>

#include <array>
#include <string>

#include "platform/Log.h"
#include "platform/audio/AudioChannels.h"

namespace Platform {

static_assert(AudioChannels::Count == AudioDevice::MixChannels);

namespace {

SDL_AudioDeviceID g_device = 0;
bool g_subsystem = false;
AudioChannels g_channels(AudioDevice::Frequency);
std::array<ObjectId, AudioDevice::MixChannels> g_owners{};

void Callback(void*, Uint8* stream, int bytes) {
    // One stereo frame is 2 bytes times 2 channels, so a 4096-byte buffer asks for 1024 frames.
    g_channels.Mix(reinterpret_cast<std::int16_t*>(stream), bytes / (2 * AudioDevice::Channels));
}

// Holds the device's lock: the callback does not run meanwhile.
class Locked {
public:
    // Without a device there is no callback to keep out, so the lock does nothing and the calls
    // still reach g_channels.
    Locked() { if (g_device) SDL_LockAudioDevice(g_device); }
    ~Locked() { if (g_device) SDL_UnlockAudioDevice(g_device); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
};

// `dummy`: SDL's driver that plays into nothing, chosen over whatever the environment names.
bool TryOpen(bool dummy, std::string& error) {
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioDevice::Frequency;
    want.format = AUDIO_S16SYS;
    want.channels = AudioDevice::Channels;
    // 1024 frames at 44.1 kHz are about 23 ms of sound per callback.
    want.samples = 1024;
    want.callback = Callback;
    // No changes allowed: SDL converts to the hardware, so the mix has one known format.
    SDL_AudioSpec got{};
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, 0);
    if (!g_device) {
        error = SDL_GetError();
        // Undo the init, so that the dummy attempt after a failed real one initialises the
        // subsystem afresh and can pick its driver then.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_subsystem = true;
    return true;
}

}  // namespace

bool AudioDevice::Open(bool dummyOnly) {
    if (g_device) return true;
    std::string error;
    bool opened = !dummyOnly && TryOpen(false, error);
    if (!opened) opened = TryOpen(true, error);
    if (!opened) {
        Log::Write("audio: no device (" + error + "), the game runs silently");
        return false;
    }
    g_channels = AudioChannels(Frequency);  // opened paused: no callback yet
    g_owners.fill({});
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void AudioDevice::Close() {
    if (g_device) {
        SDL_CloseAudioDevice(g_device);  // stops the callback first
        g_device = 0;
        g_channels.HaltAll();
    }
    if (g_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_subsystem = false;
    }
    // Drops the dummy override, so that a later Open can try the real driver again.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    g_owners.fill({});
}

bool AudioDevice::isOpen() { return g_device != 0; }

int AudioDevice::AcquireChannel(ObjectId owner) {
    if (!g_device) return -1;
    for (int i = 0; i < MixChannels; ++i) {
        ObjectId& o = g_owners[static_cast<std::size_t>(i)];
        // A slot is free when it has no owner or its owner died without releasing it; in the
        // second case its sound may still be running and is halted first.
        if (!o || !ObjectTable::IsAlive(o)) {
            if (o) {
                Locked lock;
                g_channels.Halt(i);
            }
            o = owner;
            return i;
        }
    }
    return -1;
}

void AudioDevice::ReleaseChannel(int channel, ObjectId owner) {
    if (!OwnsChannel(channel, owner)) return;
    {
        Locked lock;
        g_channels.Halt(channel);
    }
    g_owners[static_cast<std::size_t>(channel)] = {};
}

bool AudioDevice::OwnsChannel(int channel, ObjectId owner) {
    // The range test comes before the table lookup, so a channel of -1 simply gives false.
    return g_device && channel >= 0 && channel < MixChannels && g_owners[static_cast<std::size_t>(channel)] == owner;
}

bool AudioDevice::Play(int channel, const AudioClip& clip, bool loop, bool paused) {
    if (!g_device) return false;
    Locked lock;
    return g_channels.Play(channel, clip, loop, paused);
}

void AudioDevice::SetVolume(int channel, int volume) {
    Locked lock;
    g_channels.SetVolume(channel, volume);
}

void AudioDevice::Pause(int channel) {
    Locked lock;
    g_channels.Pause(channel);
}

void AudioDevice::Resume(int channel) {
    Locked lock;
    g_channels.Resume(channel);
}

bool AudioDevice::Playing(int channel) {
    Locked lock;
    return g_channels.Playing(channel);
}

int AudioDevice::Volume(int channel) {
    Locked lock;
    return g_channels.Volume(channel);
}

bool AudioDevice::Paused(int channel) {
    Locked lock;
    return g_channels.Paused(channel);
}

}  // namespace Platform
