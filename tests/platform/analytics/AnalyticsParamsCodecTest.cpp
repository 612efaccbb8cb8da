/*
 * Runs a table of parameter sets through EncodeAnalyticsParams and DecodeAnalyticsParams and
 * compares what comes back. Between the two calls nlohmann::json checks the stored text, so the
 * encoder is not judged by its own decoder alone.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsQueue.h"

using namespace Platform;

namespace {

// What the queue stores must read back as the same parameters, in order and typed, whatever
// the text holds; bytes that are not UTF-8 come back as U+FFFD instead of losing the event.
TEST(AnalyticsParamsCodec, ReadsBackWhatItWrote) {
    struct Case {
        const char* what;
        AnalyticsParams in;
        AnalyticsParams out;  // empty: same as in
    };
    const std::string replacement = "\xEF\xBF\xBD";
    // The literals of the last case are split because a hex escape takes in every hex digit after
    // it: "\xFFb" would be one escape. Each stray byte gives one U+FFFD, so C0 80 gives two, ED A0
    // 80 three and F4 90 80 80 four.
    const std::vector<Case> cases = {
        {"every type", AnalyticsParams().Set("t", "Park").Set("i", 1).Set("l", std::int64_t{2}).Set("b", false), {}},
        {"integer limits",
         AnalyticsParams()
             .Set("i0", std::numeric_limits<std::int32_t>::min())
             .Set("i1", std::numeric_limits<std::int32_t>::max())
             .Set("l0", std::numeric_limits<std::int64_t>::min())
             .Set("l1", std::numeric_limits<std::int64_t>::max()),
         {}},
        {"escapes", AnalyticsParams().Set("k\"ey\\", "a \"b\" \\ \n\r\t\b\f \x01\x1f /"), {}},
        {"UTF-8", AnalyticsParams().Set("stage_name", "Caf\xC3\xA9 \xE2\x98\x80 \xF0\x9F\x90\xA6"), {}},
        {"order kept", AnalyticsParams().Set("z", 1).Set("a", 2).Set("m", 3), {}},
        {"nothing", AnalyticsParams(), {}},
        {"broken bytes",
         AnalyticsParams().Set("s", "a\xFF" "b\xC3" "c\xC0\x80" "d\xED\xA0\x80" "e\xF4\x90\x80\x80"),
         AnalyticsParams().Set("s", "a" + replacement + "b" + replacement + "c" + replacement + replacement + "d" +
                                        replacement + replacement + replacement + "e" + replacement + replacement +
                                        replacement + replacement)},
    };
    // One string serves all cases, so the encoder must replace old text; appending would already
    // break the first parse.
    std::string text = "left over from an earlier event";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EncodeAnalyticsParams(c.in, text);
        // With exceptions off, a parse error gives a discarded value instead of throwing.
        EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << text;
        AnalyticsParams back;
        ASSERT_TRUE(DecodeAnalyticsParams(text, back)) << text;
        EXPECT_EQ(back, c.out.empty() ? c.in : c.out) << text;
    }
}

}  // namespace
