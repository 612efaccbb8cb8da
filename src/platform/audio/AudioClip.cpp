#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/Content.h"
#include "platform/Log.h"
#include "platform/audio/AudioDevice.h"

namespace Platform {

namespace {

ContentCache<AudioClip>& TheCache() {
    static ContentCache<AudioClip> cache;
    return cache;
}

constexpr int BytesPerFrame = AudioDevice::Channels * 2;

bool HasMagic(const std::string& bytes, const char* magic, std::size_t at = 0) {
    std::size_t n = std::strlen(magic);
    return bytes.size() >= at + n && bytes.compare(at, n, magic) == 0;
}

// WAV through SDL itself, so it reads the same whether or not a device is open.
bool DecodeWav(const std::string& bytes, std::vector<std::uint8_t>& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("not a readable WAV sound (") + SDL_GetError() + ")";
        return false;
    }
    // The game's own sounds are 16-bit mono at half the device's rate: doubled into both
    // channels here, with a midpoint between samples, at a fraction of the general
    // converter's cost (a start-up loads every sound of the scene).
    if (spec.format == AUDIO_S16SYS && spec.channels == 1 && spec.freq * 2 == AudioDevice::Frequency &&
        AudioDevice::Channels == 2) {
        const std::size_t n = length / 2;
        auto in = [buffer](std::size_t i) {  // read in place: SDL's buffer need not be aligned
            std::int16_t v;
            std::memcpy(&v, buffer + 2 * i, 2);
            return v;
        };
        out.resize(n * 8);
        auto* o = reinterpret_cast<std::int16_t*>(out.data());
        for (std::size_t i = 0; i < n; ++i) {
            const std::int16_t a = in(i);
            const std::int16_t b = i + 1 < n ? in(i + 1) : a;
            const auto mid = static_cast<std::int16_t>((static_cast<int>(a) + static_cast<int>(b)) / 2);
            o[4 * i] = o[4 * i + 1] = a;
            o[4 * i + 2] = o[4 * i + 3] = mid;
        }
        SDL_FreeWAV(buffer);
        return true;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, AudioDevice::Channels,
                          AudioDevice::Frequency) < 0) {
        SDL_FreeWAV(buffer);
        error = std::string("WAV format not supported (") + SDL_GetError() + ")";
        return false;
    }
    out.assign(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult), 0);
    std::memcpy(out.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = out.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        error = std::string("WAV cannot be converted (") + SDL_GetError() + ")";
        return false;
    }
    out.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    return true;
}

// Other formats need the mixer's decoders, which convert to the open device's format.
bool DecodeWithMixer(const std::string& bytes, std::vector<std::uint8_t>& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) {
        error = std::string("not a readable sound (") + Mix_GetError() + ")";
        return false;
    }
    out.assign(chunk->abuf, chunk->abuf + chunk->alen);
    Mix_FreeChunk(chunk);
    return true;
}

}  // namespace

std::string AudioClips::NameOf(std::string_view path) { return std::filesystem::path(path).stem().string(); }

const AudioClip* AudioClips::Load(std::string_view path, std::string& error) {
    const std::string shown(path);
    auto& cache = TheCache();
    const AudioClip* found = nullptr;
    if (!cache.Find(path, found, error)) return nullptr;
    if (found) {
        if (!found->_placeholder) return found;
        error = found->_why;
        return nullptr;
    }

    std::string bytes, readError;
    if (!Content::ReadText(path, bytes, readError)) {
        error = readError;  // names the file
        return nullptr;
    }
    std::vector<std::uint8_t> samples;
    std::string decodeError;
    bool wav = HasMagic(bytes, "RIFF") && HasMagic(bytes, "WAVE", 8);
    bool ogg = HasMagic(bytes, "OggS");
    bool decoded;
    if (wav) {
        decoded = DecodeWav(bytes, samples, decodeError);
    } else if (!ogg) {
        decoded = false;
        decodeError = "not a WAV or OGG sound";
    } else if (AudioDevice::isOpen()) {
        decoded = DecodeWithMixer(bytes, samples, decodeError);
    } else {
        // Silent and of no length: the game runs on without sound.
        decoded = true;
        Log::Write("audio: " + shown + " cannot be decoded without an audio device; it stays silent");
    }
    if (!decoded) {
        error = decodeError;
        return nullptr;
    }
    samples.resize(samples.size() - samples.size() % BytesPerFrame);

    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_path = shown;
    clip->_name = NameOf(path);
    clip->_samples = std::move(samples);
    clip->_length = static_cast<double>(clip->_samples.size() / BytesPerFrame) / AudioDevice::Frequency;
    clip->_chunk.allocated = 0;
    clip->_chunk.abuf = clip->_samples.data();
    clip->_chunk.alen = static_cast<Uint32>(clip->_samples.size());
    clip->_chunk.volume = MIX_MAX_VOLUME;
    return cache.Keep(path, std::move(clip));
}

const AudioClip* AudioClips::Silent(std::string_view path, std::string_view why) {
    auto& cache = TheCache();
    const AudioClip* found = nullptr;
    std::string error;
    if (!cache.Find(path, found, error)) return nullptr;
    if (found) return found;
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_path = std::string(path);
    clip->_name = NameOf(path);
    clip->_placeholder = true;
    clip->_why = std::string(why);
    return cache.Keep(path, std::move(clip));
}

const AudioClip* AudioClip::LoadResource(std::string_view path, std::string& error) {
    if (const AudioClip* clip = AudioClips::Load(path, error)) return clip;
    if (!Content::IsSafeRelative(path)) return nullptr;  // a path out of the folder is a broken file
    const AudioClip* silent = AudioClips::Silent(path, error);
    MissingContent::Report(ResourceKind, path,
                           Content::Present(path) ? "cannot be read (" + error + "), plays nothing"
                                                  : std::string("is missing, plays nothing"));
    return silent;
}

}  // namespace Platform
