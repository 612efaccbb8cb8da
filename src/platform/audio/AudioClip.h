#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_mixer.h>

namespace Platform {

// A sound from the content folder (WAV, or OGG while a device is open), decoded once to the
// device's format. Owned by the AudioClips cache for the process. Its name is the file's
// name without extension: the game keys preferences by it.
class AudioClip {
public:
    // Scene files name a clip by its content path ("sounds/pop.wav"); null is no clip.
    static constexpr std::string_view ResourceKind = "audio clip";
    static const AudioClip* LoadResource(std::string_view path, std::string& error);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return _path; }
    const std::string& name() const { return _name; }
    // Stands in for a sound that is missing or cannot be decoded: no samples, no length.
    bool isPlaceholder() const { return _placeholder; }
    // Seconds at the device's rate.
    double length() const { return _length; }
    // Null for a clip that holds no samples (an OGG read while no device was open).
    Mix_Chunk* chunk() const { return _samples.empty() ? nullptr : &_chunk; }

private:
    friend class AudioClips;
    AudioClip() = default;

    std::string _path;
    std::string _name;
    double _length = 0;
    bool _placeholder = false;
    std::string _why;  // of a placeholder: why the sound could not be loaded
    std::vector<std::uint8_t> _samples;
    // Points into _samples; `allocated` 0, so the mixer never frees it.
    mutable Mix_Chunk _chunk{};
};

class AudioClips {
public:
    // Loads a file once (later calls answer the same clip); nullptr with `error` set when the
    // path is unsafe or the file is missing or no sound (the caller names the path, as the
    // scene loader does).
    static const AudioClip* Load(std::string_view path, std::string& error);
    // The silent clip for a path whose sound could not be loaded (made once, then cached);
    // `why` is what Load said.
    static const AudioClip* Silent(std::string_view path, std::string_view why);
    // The clip's name for a content path: "sounds/pop.wav" is "pop".
    static std::string NameOf(std::string_view path);
};

}  // namespace Platform
