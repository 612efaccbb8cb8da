#include <gtest/gtest.h>

#include <string>

#include "PlayRun.h"

namespace {

class MenuPlay : public PlayRun {
protected:
    // The boot into the City and the intro's tap; the rate-us screen of an unrated run is up.
    static constexpr const char* IntoTheCityRateUsUp = "set-clock 2026-12-26T10:00:00+01:00\n"
                                                       "within 7 expect-scene City\n"
                                                       "wait 0.5\ntap 640 660\n"
                                                       "within 4 expect-event level_start level_name=City\n"
                                                       "within 2 expect-gate open\n";
};

// The real game, headless, in the City: the settings, the sound switch and the links behind
// the parental gate, then the bird is free again.
TEST_F(MenuPlay, SettingsSoundAndGatedLinksFromTheCity) {
    const auto r = Play(std::string(IntoTheCityRateUsUp) +
              "click \"Rate Close\"\n"
              "within 0.5 expect-active \"Rate Us\" false\n"
              "click \"Settings Button\"\n"
              "within 0.5 expect-gate latched\n"
              "click \"Sound Button\"\n"
              "wait 0.1\n"
              "click \"Studio Site Link\"\n"
              "within 0.5 expect-active \"Parental Gate\" true\n"
              "expect-no-url\n"
              "click \"Gate Key 1\"\nclick \"Gate Key 9\"\nclick \"Gate Key 8\"\nclick \"Gate Key 5\"\n"
              "within 0.5 expect-url https://pipit.example/\n"
              "expect-active \"Parental Gate\" false\n"
              "click \"Privacy Policy Link\"\n"
              "within 0.5 expect-active \"Parental Gate\" true\n"
              "click \"Gate Key 2\"\nclick \"Gate Key 0\"\nclick \"Gate Key 1\"\nclick \"Gate Key 0\"\n"
              "within 0.5 expect-active \"Parental Gate\" false\n"
              "expect-no-url\n"
              "expect-gate latched\n"
              // While the settings are open a held press moves nothing.
              "press 1000 450\nwait 0.5\nrelease\n"
              "expect-near Bird 4.5 -1.9 0.01\n"
              "click \"Settings Close\"\n"
              "within 0.5 expect-gate open\n"
              "expect-active \"Settings Panel\" false\n"
              "expect-event settings music=false\n"
              "press 1000 450\n"
              "within 3 expect-near Bird 8.49 -1.34 0.2\n"
              "release\n"
              "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The rate-us screen is modal: a press beside its board, held, leaves the bird where it is;
// once closed, the same kind of press moves it.
TEST_F(MenuPlay, RateUsBackgroundKeepsTapsFromTheBird) {
    const auto r = Play(std::string(IntoTheCityRateUsUp) +
              "expect-active \"Rate Us\" true\n"
              "press 100 450\nwait 0.5\nrelease\n"
              "expect-near Bird 4.5 -1.9 0.01\n"
              "within 0.5 expect-gate open\n"
              "click \"Rate Close\"\n"
              "within 0.5 expect-active \"Rate Us\" false\n"
              "press 1000 450\n"
              "within 3 expect-near Bird 8.49 -1.34 0.2\n"
              "release\n"
              "quit\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
