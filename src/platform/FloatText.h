#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace Platform {

// Floating numbers as decimal text, the same under every locale and standard library: the
// decimal point is '.', and the whole text must be the number (an optional '-', digits with
// an optional fraction and exponent, or inf, infinity, nan). A value too large or too small
// for the type is nothing.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Room for any float FormatFloat writes, sign and exponent included.
inline constexpr std::size_t kFloatTextSize = 24;

// Writes the shortest decimal that reads back to exactly `v` ("0.6", "1e-45", "inf") into
// [first, last); returns its end, or nullptr when it does not fit.
char* FormatFloat(char* first, char* last, float v);

// The same on the C library alone, for standard libraries without floating <charconv>
// (older libc++); always built, so that it is tested everywhere.
namespace PortableFloatText {
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
char* FormatFloat(char* first, char* last, float v);
}  // namespace PortableFloatText

}  // namespace Platform
