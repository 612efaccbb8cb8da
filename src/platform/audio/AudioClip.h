#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A WAV sound from the content folder, decoded once to signed 16-bit samples at the file's own
// rate, mono or interleaved stereo as the file is; the device's mixer resamples while it plays.
// Owned by the AudioClips cache for the process. Its name is the file's name without
// extension: the game keys preferences by it.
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
    double length() const { return _length; }

    int rate() const { return _rate; }
    int channels() const { return _channels; }  // 1 or 2
    std::size_t frames() const { return _count / static_cast<std::size_t>(_channels); }
    const std::int16_t* samples() const { return _samples; }

private:
    friend class AudioClips;
    AudioClip() = default;

    std::string _path;
    std::string _name;
    double _length = 0;
    bool _placeholder = false;
    std::string _why;  // of a placeholder: why the sound could not be loaded
    int _rate = 0;
    int _channels = 1;
    // A plain 16-bit file is kept as read, header and all: the samples start inside it.
    std::unique_ptr<std::int16_t[]> _storage;
    const std::int16_t* _samples = nullptr;
    std::size_t _count = 0;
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
