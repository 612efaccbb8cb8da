/*
 * Turns a content path into a cached clip of 16-bit samples. Load asks the cache first, then reads
 * the whole file and picks a route by its leading bytes: plain 16-bit PCM is used inside the
 * buffer it was read into, and other RIFF/WAVE data is decoded by SDL into a fresh buffer.
 * LoadResource wraps this for callers that want a clip even on failure: it caches a silent
 * placeholder holding the reason and reports it. Load recognises that placeholder later and fails
 * again with the stored reason, without reading the file.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Content.h"

namespace Platform {

namespace {

ContentCache<AudioClip>& TheCache() {
    static ContentCache<AudioClip> cache;
    return cache;
}

// The size test comes first, so a short or empty buffer is never compared.
bool HasMagic(const char* bytes, std::size_t size, const char* magic, std::size_t at = 0) {
    const std::size_t n = std::strlen(magic);
    return size >= at + n && std::memcmp(bytes + at, magic, n) == 0;
}

struct Decoded {
    std::unique_ptr<std::int16_t[]> storage;
    const std::int16_t* samples = nullptr;
    std::size_t count = 0;
    int rate = 0;
    int channels = 1;
};

// Works from the last byte down, so the bytes 44 AC 00 00 (hex) give 44100. The unsigned cast
// stops a byte above 127 from being sign-extended over the rest.
std::uint32_t Little(const char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(p[i]);
    return v;
}

// A file of 16-bit PCM in one or two channels needs no decoding: its samples are used where
// they were read (at `offset`, an even byte). False for anything else, which SDL decodes.
bool PlainPcm16(const char* bytes, std::size_t size, std::size_t& offset, Decoded& out) {
    if constexpr (std::endian::native != std::endian::little) return false;
    bool format = false;
    // Chunks start after the 12 bytes of RIFF, size and WAVE. Offsets are 64-bit so that a huge
    // length in the file cannot wrap them past the size checks.
    for (std::uint64_t at = 12; at + 8 <= size;) {
        const char* chunk = bytes + at;
        const std::uint64_t length = Little(chunk + 4, 4), body = at + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || body + 16 > size) return false;
            const std::uint32_t tag = Little(chunk + 8, 2), channels = Little(chunk + 10, 2);
            const std::uint32_t rate = Little(chunk + 12, 4), align = Little(chunk + 20, 2), bits = Little(chunk + 22, 2);
            if (tag != 1 || bits != 16 || (channels != 1 && channels != 2) || align != channels * 2 || rate == 0 ||
                rate > 1'000'000)
                return false;
            out.rate = static_cast<int>(rate);
            out.channels = static_cast<int>(channels);
            format = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // Samples that come before their format, or that claim to run past the file's end, are
            // left to SDL.
            if (!format || body + length > size) return false;
            offset = static_cast<std::size_t>(body);
            const auto frameBytes = static_cast<std::uint64_t>(out.channels) * 2;
            // Whole frames only: 10 bytes of stereo make 10 / 4 = 2 frames, so 4 samples, and the
            // last 2 bytes are dropped.
            out.count = static_cast<std::size_t>(length / frameBytes * static_cast<std::uint64_t>(out.channels));
            return true;
        }
        // An odd chunk is followed by a pad byte. Skipping it keeps every body at an even offset,
        // which Load needs when it turns the offset into a sample index.
        at = body + length + (length & 1);
    }
    return false;
}

std::unique_ptr<std::int16_t[]> Copy(const void* from, std::size_t count) {
    std::unique_ptr<std::int16_t[]> to(new std::int16_t[count]);
    if (count > 0) std::memcpy(to.get(), from, count * 2);
    return to;
}

// WAV through SDL itself, to 16-bit samples at the file's rate: mono stays mono (a quarter of
// the memory of stereo at the device's rate), more than two channels are mixed down to two.
bool DecodeWav(const char* bytes, std::size_t size, Decoded& out, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw itself, whether or not the load succeeds.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        error = std::string("not a readable WAV sound (") + SDL_GetError() + ")";
        return false;
    }
    out.rate = spec.freq;
    out.channels = spec.channels == 1 ? 1 : 2;
    const auto channels = static_cast<std::size_t>(out.channels);
    if (spec.format == AUDIO_S16SYS && spec.channels == out.channels) {
        // Rounds down to whole frames, since the interleaved samples are later read a frame at a
        // time: 5 samples of stereo become 4.
        out.count = length / 2 - length / 2 % channels;
        out.storage = Copy(buffer, out.count);
        SDL_FreeWAV(buffer);
    } else {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                              static_cast<Uint8>(out.channels), spec.freq) < 0) {
            SDL_FreeWAV(buffer);
            error = std::string("WAV format not supported (") + SDL_GetError() + ")";
            return false;
        }
        // SDL converts in place, so the buffer must hold the source length times len_mult, the
        // most the data can grow on the way. The rate is the same on both sides, so only format
        // and channel count change.
        const std::size_t room = static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult);
        std::vector<std::int16_t> work((room + 1) / 2);
        std::memcpy(work.data(), buffer, length);
        SDL_FreeWAV(buffer);
        cvt.buf = reinterpret_cast<Uint8*>(work.data());
        cvt.len = static_cast<int>(length);
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            error = std::string("WAV cannot be converted (") + SDL_GetError() + ")";
            return false;
        }
        const std::size_t converted = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len) / 2;
        out.count = converted - converted % channels;
        // Copied at its exact size, so the larger work buffer is not kept for the life of the
        // clip.
        out.storage = Copy(work.data(), out.count);
    }
    out.samples = out.storage.get();
    // Load divides by the rate to get the clip's length, so zero must not get through.
    if (out.rate <= 0) {
        error = "not a readable WAV sound (no sample rate)";
        return false;
    }
    return true;
}

}  // namespace

// Only the last extension goes: "sounds/pop.loud.wav" is "pop.loud". Files of the same name in
// different folders share a name.
std::string AudioClips::NameOf(std::string_view path) { return std::filesystem::path(path).stem().string(); }

// Only success is cached here. A failed path is read again on the next call unless Silent has
// stored a placeholder for it.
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

    // Read straight into memory a plain file's samples can stay in, uncleared.
    std::unique_ptr<std::int16_t[]> file;
    std::size_t size = 0;
    std::string readError;
    // Rounded up so that an odd byte count still fits: 3 bytes take 2 elements. Allocating as
    // 16-bit elements gives the alignment the samples need when they are used in place.
    const auto room = [&file](std::size_t n) {
        file.reset(new std::int16_t[(n + 1) / 2]);
        return reinterpret_cast<char*>(file.get());
    };
    if (!Content::ReadInto(path, room, size, readError)) {
        error = readError;  // names the file
        return nullptr;
    }
    const char* bytes = reinterpret_cast<const char*>(file.get());
    // With no buffer there is nothing to compare; a size of zero makes each HasMagic below answer
    // false.
    if (!file) size = 0;
    Decoded decoded;
    std::string decodeError;
    bool ok = false;
    std::size_t offset = 0;
    if (HasMagic(bytes, size, "RIFF") && HasMagic(bytes, size, "WAVE", 8)) {
        ok = PlainPcm16(bytes, size, offset, decoded);
        if (ok) {
            decoded.storage = std::move(file);
            // Moving the pointer leaves the buffer where it was. The offset is in bytes, so
            // samples that start at byte 44 begin at element 22.
            decoded.samples = decoded.storage.get() + offset / 2;
        } else {
            // PlainPcm16 may have filled in rate and channels before giving up, so SDL's route
            // starts from a clean slate.
            decoded = {};
            ok = DecodeWav(bytes, size, decoded, decodeError);
        }
    } else if (HasMagic(bytes, size, "OggS")) {
        decodeError = "not a readable sound (OGG is not decoded by the game; save it as WAV)";
    } else {
        decodeError = "not a WAV or OGG sound";
    }
    if (!ok) {
        error = decodeError;
        return nullptr;
    }

    // The constructor is private and open to AudioClips as a friend, which std::make_unique is
    // not.
    std::unique_ptr<AudioClip> clip(new AudioClip());
    clip->_path = shown;
    clip->_name = NameOf(path);
    clip->_rate = decoded.rate;
    clip->_channels = decoded.channels;
    clip->_storage = std::move(decoded.storage);
    clip->_samples = decoded.samples;
    clip->_count = decoded.count;
    // In seconds: 22050 frames at 44100 Hz last 0.5. Count and channels must be set first, because
    // frames() is worked out from them.
    clip->_length = static_cast<double>(clip->frames()) / clip->_rate;
    return cache.Keep(path, std::move(clip));
}

// Whatever the cache already holds for the path wins, even a real clip or a placeholder with
// another reason. A new placeholder has no frames, so AudioChannels::Play refuses it.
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

// When a placeholder is returned, error still holds Load's reason, so callers must judge by the
// pointer. Every call for a failed path reports again.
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
