#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "PlayRun.h"

namespace {

// The real game, headless. The bird comes into the Playground by its exit at the west end,
// next to the tyre swing, with the roundabout and the seesaw further east.
class PlaygroundPlay : public PlayRun {};

std::string Stage(const std::string& stage, int count, int all) {
    return " level_name=Playground stage_name=" + stage + " stage_count=" + std::to_string(count) +
           " stage_count_all=" + std::to_string(all) + "\n";
}

// From the City through the Playground's door, three plays (the first earns a sticker that
// flies to the journal button), and out again: the bird is back at the Playground's entrance.
TEST_F(PlaygroundPlay, AVisitFromTheCityPlaysThreeThingsAndEndsAtTheEntrance) {
    auto r = Play(std::string(IntoTheCity) + "wait 0.3\n" + ThroughTheDoor("Playground") +
                  "wait 0.3\n"
                  "tap-object \"Tyre Swing\"\n"
                  "within 5 expect-event stage_start" + Stage("Tyre_Swing", 1, 1) +
                  "within 8 expect-event stage_finish" + Stage("Tyre_Swing", 1, 1) +
                  "within 2 expect-active \"Flying Sticker\" true\n"
                  "within 4 expect-gate open\n"
                  "tap-object Roundabout\n"
                  "within 6 expect-event stage_start" + Stage("Roundabout", 1, 2) +
                  "within 8 expect-event stage_finish" + Stage("Roundabout", 1, 2) +
                  "within 4 expect-gate open\n"
                  "tap-object Seesaw\n"
                  "within 6 expect-event stage_start" + Stage("Seesaw", 1, 3) +
                  "within 8 expect-event stage_finish" + Stage("Seesaw", 1, 3) +
                  "within 4 expect-gate open\n"
                  "click exit/exitButton\n"
                  "within 3 expect-scene City\n"
                  "expect-event level_finish level_name=Playground\n"
                  "within 1 expect-event level_start level_name=City\n"
                  "within 0.2 expect-near Bird 9 -2.3 0.05\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto prefs = Prefs("int");
    int earned = 0;
    for (const char* sticker : {"sneaker", "cap", "medal", "whistle", "lollipop", "bouncyball", "icecream"})
        earned += std::atoi(prefs[std::string("sticker_playground_") + sticker].c_str());
    EXPECT_EQ(earned, 3) << "one sticker for each play";
    EXPECT_EQ(prefs["sticker_playground_sneaker"], "1") << "the tyre swing's first";
}

// Every thing the bird walks to (and the spring whale), east to the end and back: each plays
// when tapped, the bird never ends up standing in a neighbour's trigger, the zip line carries
// it there and back, and the climbing frame's perches take turns.
TEST_F(PlaygroundPlay, ATourOfThePlayground) {
    const std::vector<std::string> tour = {
        "Tyre Swing", "Spring Whale", "Roundabout", "Seesaw", "Climbing Frame", "Trampoline", "Zip Line Seat",
        "Chimes", "Basketball Hoop", "Zip Line Seat", "Trampoline", "Climbing Frame", "Seesaw", "Climbing Frame",
        "Seesaw", "Tyre Swing"};
    std::string script = "wait 0.3\n";
    std::map<std::string, int> visits;
    int all = 0;
    for (const std::string& name : tour) {
        std::string stage = name == "Zip Line Seat" ? "Zip_Line" : name;
        std::replace(stage.begin(), stage.end(), ' ', '_');
        const std::string counts = Stage(stage, ++visits[name], ++all);
        script += "tap-object \"" + name + "\"\n";
        script += "within 10 expect-event stage_start" + counts;
        script += "within 20 expect-event stage_finish" + counts;
        script += "within 5 expect-gate open\n";
    }
    auto r = Play(script + "quit\n", "Playground");
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

bool HasObject(const nlohmann::json& objects, const std::string& name) {
    for (const auto& o : objects)
        if (o.value("name", "") == name || (o.contains("children") && HasObject(o["children"], name))) return true;
    return false;
}

// The spring whale rocks and settles back by itself, and a touched leaf drops from the autumn
// tree and is gone once it lands, while the others hang on.
TEST_F(PlaygroundPlay, TheWhaleRocksAndALeafFalls) {
    const std::string dump = (dir.path() / "after.json").string();
    auto r = Play("wait 0.3\n"
                  "tap-object \"Spring Whale\"\n"
                  "within 5 expect-animation \"Spring Whale\" rock\n"
                  "within 4 expect-animation \"Spring Whale\" idle\n"
                  "expect-gate open\n"
                  "tap-object \"Leaf 0\"\n"
                  "wait 6\n"
                  "dump " + dump + "\n"
                  "quit\n", "Playground");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(dump);
    const auto state = nlohmann::json::parse(in);
    EXPECT_FALSE(HasObject(state["objects"], "Leaf 0")) << "the leaf is still there";
    EXPECT_TRUE(HasObject(state["objects"], "Leaf 1") && HasObject(state["objects"], "Leaf 3"));
    EXPECT_TRUE(HasObject(state["objects"], "Leaf Pile"));
}

}  // namespace
