#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayRun.h"

namespace {

// The real game, headless, in the Cafe: a visit from the City and back, and a round of the
// things to play with.
class CafePlay : public PlayRun {
protected:
    std::string File(const char* name) const { return (dir.path() / name).string(); }
    nlohmann::json DumpedPrefs(const char* dump) const {
        std::ifstream in(dir.path() / dump);
        return nlohmann::json::parse(in)["prefs"];
    }
};

// One play with a thing: the tap, its stage reported from start to finish, the gate open again.
std::string Stage(const std::string& name, int count, int all) {
    std::string stage = name;
    for (char& c : stage)
        if (c == ' ') c = '_';
    const std::string counts =
        " stage_name=" + stage + " stage_count=" + std::to_string(count) + " stage_count_all=" + std::to_string(all) + "\n";
    return "tap-object \"" + name + "\"\n" + "within 10 expect-event stage_start level_name=Cafe" + counts +
           "within 20 expect-event stage_finish level_name=Cafe" + counts + "within 5 expect-gate open\n";
}

// From the City's west end into the Cafe, three things played (each hands out the first of
// its stickers), out through the way back: the bird stands at the Cafe's entrance.
TEST_F(CafePlay, AVisitFromTheCityEndsAtTheCafeEntrance) {
    auto r = Play(std::string(IntoTheCity) +
                  "click \"Rate Close\"\n"
                  "within 0.5 expect-active \"Rate Us\" false\n"
                  // the Cafe is the first door at the street's west end
                  "press 30 560\n"
                  "within 16 expect-active enterButtonCafe true\n"
                  "release\n"
                  "tap-object spawnCafe\n"
                  "within 4 expect-active enterButtonCafe true\n"
                  "wait 0.5\n"
                  "click enterButtonCafe\n"
                  "within 3 expect-scene Cafe\n"
                  "expect-event level_finish level_name=City\n"
                  "within 1 expect-event level_start level_name=Cafe\n"
                  "wait 0.3\n" +
                      Stage("Fridge", 1, 1) + Stage("Oven", 1, 2) + Stage("Coffee Machine", 1, 3) +
                      "wait 1.5\n"
                      "dump " + File("cafe.json") + "\n"
                      "click exit/exitButton\n"
                      "within 0.2 expect-gate closed\n"
                      "within 3 expect-scene City\n"
                      "expect-event level_finish level_name=Cafe\n"
                      "within 1 expect-event level_start level_name=City\n"
                      "within 0.2 expect-near Bird -27 -2.3 0.05\n"
                      "within 1 expect-active enterButtonCafe true\n"
                      "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const nlohmann::json prefs = DumpedPrefs("cafe.json");
    for (const char* sticker : {"sticker_cafe_icecream", "sticker_cafe_cookie", "sticker_cafe_coffee"})
        EXPECT_EQ(prefs.value(sticker, 0), 1) << sticker;
}

// Every thing the bird walks up to, neighbour after neighbour and back, some twice (the
// next trick, the next side, a faster whirl); the oven bakes only once a visit; the popper
// pops at a touch and stays popped.
TEST_F(CafePlay, ARoundOfTheCafe) {
    const std::vector<std::string> tour = {"Fridge", "Oven", "Coffee Machine", "Till", "Cake Stand", "Blender",
                                           "Teapot", "Stool", "Teapot", "Blender", "Cake Stand", "Mouse",
                                           "Till", "Coffee Machine", "Dessert Trolley", "Fridge", "Dessert Trolley"};
    std::string script = "wait 0.3\n";
    std::map<std::string, int> visits;
    int all = 0;
    for (const std::string& name : tour) script += Stage(name, ++visits[name], ++all);
    script += "tap-object Oven\n"
              "wait 4\n"
              "expect-no-event stage_start\n"
              "tap-object \"Party Popper\"\n"
              "within 3 expect-animation \"Party Popper\" pop\n"
              "within 4 expect-animation \"Party Popper\" popped\n"
              "quit\n";
    auto r = Play(script, "Cafe");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

}  // namespace
