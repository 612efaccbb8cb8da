/*
 * Resolves a text that may point into the publisher settings; plain text comes back as a copy
 * without a lookup.
 */
#include "ui/SettingText.h"

#include "platform/Log.h"
#include "platform/PublisherSettings.h"

namespace UI {

std::string SettingText(std::string_view text, std::string_view who) {
    constexpr std::string_view prefix = "settings:";
    // The prefix must match exactly at the start: "settings:store.pageUrl" looks up
    // "store.pageUrl", while a leading space or a capital S makes it plain text.
    if (!text.starts_with(prefix)) return std::string(text);
    const std::string_view key = text.substr(prefix.size());
    if (Platform::PublisherSettings::KindOf(key) == Platform::PublisherSettings::Kind::Text)
        return Platform::PublisherSettings::GetString(key);
    const auto& file = Platform::PublisherSettings::File();
    Platform::Log::Write((file.empty() ? std::string("publisher settings") : file.string()) + ": " + std::string(key) +
                         ": missing or not a text (asked for by " + std::string(who) + ")");
    return {};
}

}  // namespace UI
