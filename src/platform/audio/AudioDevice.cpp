#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <string>

#include "platform/Log.h"

namespace Platform {

namespace {

bool g_open = false;
bool g_subsystem = false;
std::array<ObjectId, AudioDevice::MixChannels> g_owners{};

// `dummy`: SDL's driver that plays into nothing, chosen over whatever the environment names.
bool TryOpen(bool dummy, std::string& error) {
    if (dummy) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // No changes allowed: SDL converts to the hardware, and our clips stay valid.
    if (Mix_OpenAudioDevice(AudioDevice::Frequency, AUDIO_S16SYS, AudioDevice::Channels, 1024, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_subsystem = true;
    return true;
}

}  // namespace

bool AudioDevice::Open(bool dummyOnly) {
    if (g_open) return true;
    std::string error;
    bool opened = !dummyOnly && TryOpen(false, error);
    if (!opened) opened = TryOpen(true, error);
    if (!opened) {
        Log::Write("audio: no device (" + error + "), the game runs silently");
        return false;
    }
    Mix_AllocateChannels(MixChannels);
    g_owners.fill({});
    g_open = true;
    return true;
}

void AudioDevice::Close() {
    if (g_open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        g_open = false;
    }
    if (g_subsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_subsystem = false;
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    g_owners.fill({});
}

bool AudioDevice::isOpen() { return g_open; }

int AudioDevice::AcquireChannel(ObjectId owner) {
    if (!g_open) return -1;
    for (int i = 0; i < MixChannels; ++i) {
        ObjectId& o = g_owners[static_cast<std::size_t>(i)];
        if (!o || !ObjectTable::IsAlive(o)) {
            if (o) Mix_HaltChannel(i);
            o = owner;
            return i;
        }
    }
    return -1;
}

void AudioDevice::ReleaseChannel(int channel, ObjectId owner) {
    if (!OwnsChannel(channel, owner)) return;
    Mix_HaltChannel(channel);
    g_owners[static_cast<std::size_t>(channel)] = {};
}

bool AudioDevice::OwnsChannel(int channel, ObjectId owner) {
    return g_open && channel >= 0 && channel < MixChannels && g_owners[static_cast<std::size_t>(channel)] == owner;
}

}  // namespace Platform
