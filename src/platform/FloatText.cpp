#include "platform/FloatText.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <system_error>

namespace Platform {

namespace {

// strtod and snprintf follow the thread's locale (a ',' decimal point in some); they run
// under "C" for the call, whatever a library linked into the game may have set.
class CLocaleScope {
public:
    CLocaleScope() {
        static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
        if (c) _previous = uselocale(c);
    }
    ~CLocaleScope() {
        if (_previous) uselocale(_previous);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t _previous{};
};

bool SameLetters(std::string_view text, std::string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] | 0x20) != lower[i]) return false;
    return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The grammar std::from_chars reads in its general format, over the whole text: strtod
// alone would also take spaces, '+', hexadecimal and a number followed by anything.
bool IsDecimalNumber(std::string_view s) {
    if (!s.empty() && s.front() == '-') s.remove_prefix(1);
    if (SameLetters(s, "inf") || SameLetters(s, "infinity")) return true;
    if (s.size() >= 3 && SameLetters(s.substr(0, 3), "nan")) {
        s.remove_prefix(3);
        if (s.empty()) return true;
        if (s.size() < 2 || s.front() != '(' || s.back() != ')') return false;
        for (char c : s.substr(1, s.size() - 2))
            if (!IsDigit(c) && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z') && c != '_') return false;
        return true;
    }
    std::size_t i = 0, digits = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    if (i < s.size() && s[i] == '.')
        for (++i; i < s.size() && IsDigit(s[i]); ++i) ++digits;
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t exponentStart = i;
        while (i < s.size() && IsDigit(s[i])) ++i;
        if (i == exponentStart) return false;
    }
    return i == s.size();
}

template <class T>
std::optional<T> ParseWithC(std::string_view text) {
    if (!IsDecimalNumber(text)) return std::nullopt;
    std::string terminated(text);
    CLocaleScope scope;
    char* end = nullptr;
    errno = 0;
    T v;
    if constexpr (std::is_same_v<T, float>)
        v = std::strtof(terminated.c_str(), &end);
    else
        v = std::strtod(terminated.c_str(), &end);
    // ERANGE comes with subnormal results too; those are numbers.
    if (errno == ERANGE && (v == 0 || std::isinf(v))) return std::nullopt;
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    return v;
}

char* CopyOut(char* first, char* last, const char* text, std::size_t n) {
    if (n > static_cast<std::size_t>(last - first)) return nullptr;
    std::memcpy(first, text, n);
    return first + n;
}

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
template <class T>
std::optional<T> ParseWithCharconv(std::string_view text) {
    T v{};
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, v);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return v;
}
#endif

}  // namespace

namespace PortableFloatText {

std::optional<float> ParseFloat(std::string_view text) { return ParseWithC<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWithC<double>(text); }

// The fewest significant digits, from 1 to 9 (9 always read back), that read back to v.
// Where a power of two leaves the interval of v lopsided this may be one digit more than
// the shortest; it always reads back exactly.
char* FormatFloat(char* first, char* last, float v) {
    if (std::isnan(v)) return CopyOut(first, last, "nan", 3);
    if (std::isinf(v)) return v < 0 ? CopyOut(first, last, "-inf", 4) : CopyOut(first, last, "inf", 3);
    char buf[kFloatTextSize];
    int n = 0;
    CLocaleScope scope;
    for (int precision = 1; precision <= 9; ++precision) {
        n = std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(v));
        if (std::strtof(buf, nullptr) == v) break;
    }
    if (n <= 0) return nullptr;
    return CopyOut(first, last, buf, static_cast<std::size_t>(n));
}

}  // namespace PortableFloatText

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L

std::optional<float> ParseFloat(std::string_view text) { return ParseWithCharconv<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return ParseWithCharconv<double>(text); }

char* FormatFloat(char* first, char* last, float v) {
    auto [end, ec] = std::to_chars(first, last, v);
    return ec == std::errc() ? end : nullptr;
}

#else

std::optional<float> ParseFloat(std::string_view text) { return PortableFloatText::ParseFloat(text); }
std::optional<double> ParseDouble(std::string_view text) { return PortableFloatText::ParseDouble(text); }
char* FormatFloat(char* first, char* last, float v) { return PortableFloatText::FormatFloat(first, last, v); }

#endif

}  // namespace Platform
