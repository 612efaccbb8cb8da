#pragma once

#include <string>
#include <string_view>

namespace UI {

// A scene text as it is meant: "settings:KEY" is the publisher setting KEY (a text), anything
// else the text itself. A missing or non-text setting is empty, with one log line naming the
// settings file and the key, and `who` (the component asking).
std::string SettingText(std::string_view text, std::string_view who);

}  // namespace UI
