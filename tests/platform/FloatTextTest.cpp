/*
 * Runs one set of checks over two implementations of float parsing and printing, held as function
 * pointers in a table, so that both must give the same answers. Parsing is checked against fixed
 * texts, printing against fixed shortest forms, and then the two are joined: a spread of bit
 * patterns is printed and read back. That last test takes the first table entry as its measure of
 * how short a text can be.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "platform/FloatText.h"

using namespace Platform;

namespace {

// Both implementations: the one this build uses, and the C library one that builds on a
// standard library without floating <charconv>.
struct Implementation {
    const char* name;
    std::optional<float> (*parseFloat)(std::string_view);
    std::optional<double> (*parseDouble)(std::string_view);
    // Takes the start and end of a buffer and returns the end of the text written, or nullptr when
    // it does not fit.
    char* (*format)(char*, char*, float);
};

// The order matters: the read-back test uses entry 0 as the reference for length.
const Implementation kImplementations[] = {
    {"build", &ParseFloat, &ParseDouble, &FormatFloat},
    {"portable", &PortableFloatText::ParseFloat, &PortableFloatText::ParseDouble, &PortableFloatText::FormatFloat},
};

std::string Format(const Implementation& impl, float v) {
    char buf[kFloatTextSize];
    char* end = impl.format(buf, buf + sizeof buf, v);
    return end ? std::string(buf, end) : std::string("<none>");
}

float FloatFromBits(std::uint32_t bits) {
    float f;
    // Copying the bytes is the defined way to reinterpret them; reading through a cast pointer
    // would break the aliasing rules. 0x3f800000 becomes 1.0f.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Significant digits of a finite number's text, leading zeros not counted.
int SignificantDigits(const std::string& text) {
    // Stops at the exponent and skips signs and points: "1e-45" has 1 digit, "0.05" has 1 and
    // "16777216" has 8. Zeros after the first other digit do count, so "100" has 3.
    int digits = 0;
    bool leading = true;
    for (char c : text) {
        if (c == 'e' || c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (leading && c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits;
}

TEST(FloatText, ParsesTheWholeTextOrNothing) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* text;
        std::optional<float> want;
    } cases[] = {
        {"0.25", 0.25f},
        {"-2.5e-7", -2.5e-7f},
        {"1E5", 1e5f},
        {"1e+5", 1e5f},
        {"3.", 3.0f},
        {".5", 0.5f},
        {"-0", -0.0f},
        {"16777217", 16777216.0f},  // halfway: rounds to even
        {"0.1", 0.1f},
        {"3.4028235e38", std::numeric_limits<float>::max()},
        {"1e-45", std::numeric_limits<float>::denorm_min()},  // subnormal results are numbers
        {"inf", inf},
        {"-Infinity", -inf},
        {"1e39", std::nullopt},   // too large
        {"1e-50", std::nullopt},  // too small: would be zero
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1,5", std::nullopt},
        {"infx", std::nullopt},
        {"nan(", std::nullopt},
        {"1.5f", std::nullopt},
    };
    for (const Implementation& impl : kImplementations) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(impl.name) + " '" + c.text + "'");
            std::optional<float> got = impl.parseFloat(c.text);
            ASSERT_EQ(got.has_value(), c.want.has_value()) << (got ? *got : 0.0f);
            if (!got) continue;
            EXPECT_EQ(*got, *c.want);
            // -0.0f == 0.0f is true, so the comparison above cannot tell whether the sign of "-0"
            // was kept.
            EXPECT_EQ(std::signbit(*got), std::signbit(*c.want));
        }
        // NaN has a loop of its own because it compares unequal to itself, which would fail the
        // EXPECT_EQ of the table.
        for (const char* text : {"nan", "-NaN", "nan(x_1)"}) {
            SCOPED_TRACE(std::string(impl.name) + " '" + text + "'");
            std::optional<float> got = impl.parseFloat(text);
            ASSERT_TRUE(got);
            EXPECT_TRUE(std::isnan(*got));
        }
        // A text is read in its own length: a following character is no part of it.
        const char buffer[] = "0.59";
        // The view covers "0.5" while the array goes on with 9. An implementation that hands the
        // bare pointer to a C function would read 0.59.
        EXPECT_EQ(impl.parseFloat(std::string_view(buffer, 3)), 0.5f) << impl.name;

        EXPECT_EQ(impl.parseDouble("0.1"), 0.1) << impl.name;
        EXPECT_EQ(impl.parseDouble("1e300"), 1e300) << impl.name;
        // The largest double is about 1.8e308, so this has no finite value and must give nothing
        // rather than infinity.
        EXPECT_FALSE(impl.parseDouble("1e309")) << impl.name;
        EXPECT_FALSE(impl.parseDouble("2.5 ")) << impl.name;
    }
}

TEST(FloatText, PrintsTheShortestTextThatReadsBack) {
    const struct {
        float v;
        const char* want;
    } cases[] = {
        {0.6f, "0.6"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {16777216.0f, "16777216"},
        {123456.7f, "123456.7"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
    };
    for (const Implementation& impl : kImplementations)
        for (const auto& c : cases) EXPECT_EQ(Format(impl, c.v), c.want) << impl.name;

    // "0.125" needs 5 characters, so 3 must yield nullptr and not a shortened number.
    char small[3];
    for (const Implementation& impl : kImplementations)
        EXPECT_EQ(impl.format(small, small + sizeof small, 0.125f), nullptr) << impl.name;
}

TEST(FloatText, EveryPrintedFloatReadsBackExactly) {
    // A spread of bit patterns over every exponent, subnormals and powers of two included.
    for (std::uint32_t bits = 1; bits < 0x7f800000u; bits += 0x7f800000u / 20011u) {
        // The mask clears the 23 fraction bits, which leaves the power of two at the bottom of the
        // same exponent, or zero when bits is a subnormal.
        for (std::uint32_t near : {bits, bits & 0xff800000u}) {
            const float v = FloatFromBits(near);
            const std::string shortest = Format(kImplementations[0], v);
            for (const Implementation& impl : kImplementations) {
                const std::string text = Format(impl, v);
                // Both texts are read by the build's own parser first, then the implementation's
                // parser must agree with it.
                std::optional<float> back = ParseFloat(text);
                ASSERT_TRUE(back && *back == v) << impl.name << " " << text;
                ASSERT_TRUE(back == impl.parseFloat(text)) << impl.name << " " << text;
                // Allows one digit more than the reference, so an implementation may miss the
                // shortest text slightly but cannot simply print many digits.
                ASSERT_LE(SignificantDigits(text), SignificantDigits(shortest) + 1) << impl.name << " " << text;
            }
        }
    }
}

}  // namespace
