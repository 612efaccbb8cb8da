/*
 * Keeps two counts per collectible, in memory and in the preference store: how often it was
 * collected and which count was last shown. Reload fills both, Collect raises the first and Show
 * brings the second level with it.
 */
#include "collectibles/Collectible.h"

#include <climits>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/audio/AudioClip.h"

namespace Collectibles {

void Collectible::Reload() {
    // A clip named "cat" gives the keys "cat" and "catLastCount".
    _key = _audioClip ? _audioClip->name() : std::string();
    _lastCountKey = _key.empty() ? std::string() : _key + LastCountSuffix;
    if (_key.empty())
        Platform::Log::Write("content/assets/" + assetId() + ".json: field '_audioClip' is empty, so its counts are not kept");
    _lastCount = ReadCount(_lastCountKey);
    _count = ReadCount(_key);
}

// A value of another type (a text, a float) counts as absent.
int Collectible::ReadCount(const std::string& key) const {
    if (key.empty() || !Platform::PlayerPrefs::HasKey(key)) return 0;
    const int value = Platform::PlayerPrefs::GetInt(key, INT_MIN);
    // Asking with two different defaults tells a stored INT_MIN, returned both times, from a value
    // that is no integer, which returns each default in turn.
    if (value == INT_MIN && Platform::PlayerPrefs::GetInt(key, INT_MAX) == INT_MAX) {
        Platform::Log::Write("content/assets/" + assetId() + ".json: preference '" + key +
                             "' is not an integer; read as 0");
        return 0;
    }
    return value;
}

void Collectible::Store(const std::string& key, int value) const {
    if (!key.empty()) Platform::PlayerPrefs::SetInt(key, value);
}

void Collectible::Collect() {
    ++_count;
    // Stored before the event, so listeners find the new count already saved.
    Store(_key, _count);
    Collecting.Raise(this);
}

void Collectible::Show() {
    _lastCount = _count;
    Store(_lastCountKey, _lastCount);
}

}  // namespace Collectibles
