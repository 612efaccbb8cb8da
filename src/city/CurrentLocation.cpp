/*
 * Keeps the last location in the preference store as a one-digit text. SetLocation writes the
 * digit chosen by TextOf, and GetLocation reads it back through Parse, which takes whole numbers
 * from 0 to 7. Nothing is cached, so each read reflects the store.
 */
#include "city/CurrentLocation.h"

#include <charconv>
#include <string>

#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

namespace City {

const char* CurrentLocation::TextOf(Locations location) {
    static constexpr const char* Texts[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
    // A negative value becomes a huge unsigned one, so a single comparison catches both ends.
    // Anything outside 0 to 7 is written as "7".
    const auto i = static_cast<unsigned>(location);
    return i < 8 ? Texts[i] : Texts[7];
}

bool CurrentLocation::Parse(std::string_view text, Locations& out) {
    // JSON allows white space around a number.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
        text.remove_suffix(1);
    int value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "3x" and "3.5" both stop after the 3 and are refused.
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty() || value < 0 || value > 7) {
        out = Locations::None;
        return false;
    }
    out = static_cast<Locations>(value);
    return true;
}

void CurrentLocation::SetLocation(Locations location) { Platform::PlayerPrefs::SetString(Key, TextOf(location)); }

Locations CurrentLocation::GetLocation() const {
    if (!Platform::PlayerPrefs::HasKey(Key)) return Locations::None;
    const std::string text = Platform::PlayerPrefs::GetString(Key);
    Locations location;
    if (!Parse(text, location))
        Platform::Log::Write("CurrentLocation: preference '" + std::string(Key) + "' holds '" + text +
                             "', not a location number; read as None");
    // After a failed Parse this is None.
    return location;
}

}  // namespace City
