#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "platform/Content.h"

namespace Platform {

namespace {

ContentCache<AudioClip>& TheCache() {
    static ContentCache<AudioClip> cache;
    return cache;
}

bool HasMagic(const std::string& bytes, const char* magic, std::size_t at = 0) {
    std::size_t n = std::strlen(magic);
    return bytes.size() >= at + n && bytes.compare(at, n, magic) == 0;
}

struct Decoded {
    std::vector<std::int16_t> samples;
    int rate = 0;
    int channels = 1;
};

// WAV through SDL itself, to 16-bit samples at the file's rate: mono stays mono (a quarter of
// the memory of stereo at the device's rate), more than two channels are mixed down to two.
bool DecodeWav(const std::string& bytes, Decoded& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("not a readable WAV sound (") + SDL_GetError() + ")";
        return false;
    }
    out.rate = spec.freq;
    out.channels = spec.channels == 1 ? 1 : 2;
    if (spec.format == AUDIO_S16SYS && spec.channels == out.channels) {
        out.samples.resize(length / 2);
        std::memcpy(out.samples.data(), buffer, out.samples.size() * 2);
        SDL_FreeWAV(buffer);
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                              static_cast<Uint8>(out.channels), spec.freq) < 0) {
            SDL_FreeWAV(buffer);
            error = std::string("WAV format not supported (") + SDL_GetError() + ")";
            return false;
        }
        const std::size_t room = static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult);
        out.samples.resize((room + 1) / 2);
        std::memcpy(out.samples.data(), buffer, length);
        SDL_FreeWAV(buffer);
        cvt.buf = reinterpret_cast<Uint8*>(out.samples.data());
        cvt.len = static_cast<int>(length);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            error = std::string("WAV cannot be converted (") + SDL_GetError() + ")";
            return false;
        }
        out.samples.resize(static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / 2);
    }
    out.samples.resize(out.samples.size() - out.samples.size() % static_cast<std::size_t>(out.channels));
    out.samples.shrink_to_fit();
    if (out.rate <= 0) {
        error = "not a readable WAV sound (no sample rate)";
        return false;
    }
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
    Decoded decoded;
    std::string decodeError;
    bool ok = false;
    if (HasMagic(bytes, "RIFF") && HasMagic(bytes, "WAVE", 8))
        ok = DecodeWav(bytes, decoded, decodeError);
    else if (HasMagic(bytes, "OggS"))
        decodeError = "not a readable sound (OGG is not decoded by the game; save it as WAV)";
    else
        decodeError = "not a WAV or OGG sound";
    if (!ok) {
        error = decodeError;
        return nullptr;
    }

    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_path = shown;
    clip->_name = NameOf(path);
    clip->_rate = decoded.rate;
    clip->_channels = decoded.channels;
    clip->_samples = std::move(decoded.samples);
    clip->_length = static_cast<double>(clip->frames()) / clip->_rate;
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
