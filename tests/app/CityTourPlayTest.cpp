#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;

namespace {

constexpr double CellWidth = 16;

// The real game, headless, from its first scene: the run's first visit of the City, then the
// whole street flown both ways with a held finger, the state dumped along the way.
class CityTour : public ::testing::Test {
protected:
    TestSupport::ProcessResult Play(const std::string& script, const std::string& size) {
        dir.Write("play.txt", script);
        std::filesystem::remove_all(dir.path() / "data");
        return RunProcess({PIPIT_BINARY, "--headless", "--script", (dir.path() / "play.txt").string(), "--data-dir",
                           (dir.path() / "data").string(), "--seed", "5", "--size", size});
    }
    std::string File(const char* name) const { return (dir.path() / name).string(); }
    nlohmann::json Dump(const char* name) const {
        std::ifstream in(dir.path() / name);
        return nlohmann::json::parse(in);
    }

    static const nlohmann::json* Object(const nlohmann::json& state, const std::string& id) {
        for (const auto& o : state["objects"])
            if (o.value("id", "") == id) return &o;
        return nullptr;
    }
    static double X(const nlohmann::json& state, const std::string& id) {
        const nlohmann::json* o = Object(state, id);
        return o ? (*o)["position"][0].get<double>() : 1e9;
    }
    static double Framing(const nlohmann::json& state, const char* axis) {
        for (const auto& c : (*Object(state, "gameplay/followCamera"))["components"])
            if (c["class"] == "FramingBody") return c["fields"][axis].get<double>();
        return -1;
    }
    static std::string Cell(int i) { return "backdrop/roofCell" + std::to_string(i); }
    // What part of the camera's view no rooftop cell covers, in world units.
    static double RooftopGap(const nlohmann::json& state, double aspect) {
        const double camera = state["camera"]["position"][0].get<double>();
        const double half = state["camera"]["orthographicSize"].get<double>() * aspect;
        std::vector<std::pair<double, double>> cells;
        for (int i = 0; Object(state, Cell(i)); ++i) cells.push_back({X(state, Cell(i)) - CellWidth / 2, X(state, Cell(i)) + CellWidth / 2});
        std::sort(cells.begin(), cells.end());
        double gap = 0, reached = camera - half;
        for (const auto& [lo, hi] : cells) {
            if (lo > reached) gap += std::min(lo, camera + half) - reached;
            reached = std::max(reached, hi);
            if (reached >= camera + half) break;
        }
        return gap + std::max(0.0, camera + half - reached);
    }
    // Cloud x relative to its layer, which follows the camera.
    static std::vector<double> Clouds(const nlohmann::json& state) {
        std::vector<double> xs;
        const double layer = X(state, "backdrop/skyClouds");
        for (int i = 0; Object(state, "backdrop/cloud" + std::to_string(i)); ++i) xs.push_back(X(state, "backdrop/cloud" + std::to_string(i)) - layer);
        return xs;
    }

    void Tour(const std::string& size, double aspect);

    TestSupport::TempDir dir;
};

// At 16:9 and at a long phone's 19.5:9, where the camera shows most of the street's width.
TEST_F(CityTour, AFreshRunPlaysTheIntroThenTheWholeStreetFliesBothWays) {
    const struct {
        const char* size;
        double aspect;
    } screens[] = {{"1280x720", 1280.0 / 720.0}, {"1560x720", 1560.0 / 720.0}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.size);
        Tour(screen.size, screen.aspect);
    }
}

void CityTour::Tour(const std::string& size, double aspect) {
    std::string script =
        "within 7 expect-scene City\n"
        "within 0.2 expect-camera-size 3.6 0.01\n"
        "expect-animation Bird fly\n"
        "wait 0.5\n"
        "expect-no-event level_start\n"
        // The first tap plays the bird's intro and does not move it; a second one changes nothing.
        "tap 640 660\n"
        "within 0.2 expect-animation Bird intro\n"
        "wait 0.3\n"
        "tap 640 660\n"
        "expect-animation Bird intro\n"
        "expect-no-event level_start\n"
        "within 3 expect-event level_start level_name=City\n"
        "within 1 expect-camera-size 5 0.01\n"
        // The rate-us screen greets an unrated run; put it away as a child would.
        "click \"Rate Close\"\n"
        "within 0.5 expect-active \"Rate Us\" false\n"
        "dump " + File("start.json") + "\n"
        // Up toward the rooftops: the high zone lowers the bird on the screen.
        "tap-object zoneHighEnd\n"
        "within 6 expect-near Bird 4.5 0.3 0.6\n"
        "wait 0.5\n"
        "dump " + File("high.json") + "\n"
        // Down to the pavement and west, through the Museum's zones.
        "tap-object zoneMuseumOutStart\n"
        "within 6 expect-near Bird -3.5 -2 0.6\n"
        "tap-object zoneMuseumInEnd\n"
        "within 6 expect-near Bird -9 -2 0.6\n"
        "wait 0.5\n"
        "dump " + File("museum.json") + "\n"
        // The whole street with a held finger, to the west end and on to the east end.
        "press 30 620\n"
        "wait 14\n"
        "dump " + File("west.json") + "\n"
        "move " + std::to_string(static_cast<int>(720 * aspect) - 30) + " 620\n"
        "wait 30\n"
        "dump " + File("east.json") + "\n"
        "release\n"
        "quit\n";
    auto r = Play(script, size);
    ASSERT_EQ(r.exitCode, 0) << r.err;

    const nlohmann::json start = Dump("start.json"), museum = Dump("museum.json"), west = Dump("west.json"),
                         east = Dump("east.json"), high = Dump("high.json");
    EXPECT_LT(X(west, "gameplay/bird"), -32) << "the bird reached the west end";
    EXPECT_GT(X(east, "gameplay/bird"), 32) << "and the east end";

    const std::pair<const char*, const nlohmann::json*> views[] = {
        {"start", &start}, {"museum", &museum}, {"west", &west}, {"east", &east}, {"high", &high}};
    for (const auto& [name, state] : views) {
        SCOPED_TRACE(name);
        EXPECT_LT(RooftopGap(*state, aspect), 1e-3) << "the rooftop strip fills the view";
    }
    // The strip extended both ways: a cell stands further out at each end than any at the start.
    double startMin = 1e9, startMax = -1e9, westMin = 1e9, eastMax = -1e9;
    for (int i = 0; Object(start, Cell(i)); ++i) {
        const std::string id = Cell(i);
        startMin = std::min(startMin, X(start, id));
        startMax = std::max(startMax, X(start, id));
        westMin = std::min(westMin, X(west, id));
        eastMax = std::max(eastMax, X(east, id));
    }
    EXPECT_LT(westMin, startMin - CellWidth);
    EXPECT_GT(eastMax, startMax + CellWidth);

    EXPECT_NEAR(Framing(start, "screenY"), 0.58, 1e-4) << "the intro's framing is undone";
    EXPECT_NEAR(Framing(museum, "screenX"), 0.42, 0.01) << "the Museum's zone slides the bird left on the screen";
    EXPECT_NEAR(Framing(east, "screenX"), 0.5, 0.002) << "and the next zone slides it back";
    EXPECT_GT(Framing(high, "screenY"), 0.64) << "high up, the bird sits lower on the screen";
    EXPECT_NEAR(Framing(museum, "screenY"), 0.58, 0.005) << "back down, the framing is the scene's again (within a frame's flight)";

    // Clouds drift right relative to their layer, and at least one wrapped back to the left.
    const std::vector<double> before = Clouds(start), after = Clouds(east);
    ASSERT_EQ(before.size(), after.size());
    ASSERT_FALSE(before.empty());
    int wrapped = 0;
    for (std::size_t i = 0; i < before.size(); ++i) wrapped += after[i] < before[i] ? 1 : 0;
    EXPECT_GE(wrapped, 1);
}

}  // namespace
