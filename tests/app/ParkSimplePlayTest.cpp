#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProcessRunner.h"
#include "TestSupport.h"

using TestSupport::RunProcess;
using nlohmann::json;

namespace {

namespace fs = std::filesystem;

// The real game, headless, in the Park, with the bird put where a case needs it (the real
// content with the Park's bird override changed). At 1280x720 a world unit is 72 pixels.
class ParkSimplePlay : public ::testing::Test {
protected:
    TestSupport::ProcessResult Play(float birdX, float birdY, const std::string& script) {
        fs::copy(PIPIT_SOURCE_CONTENT, dir.path() / "content", fs::copy_options::recursive);
        const fs::path park = dir.path() / "content/scenes/Park.json";
        std::string text = TestSupport::ReadFile(park);
        const std::string from = R"("bird": {"position": [-1.6, -2.4, 0]})";
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << "the Park's bird override moved";
        if (at != std::string::npos)
            text.replace(at, from.size(),
                         R"("bird": {"position": [)" + std::to_string(birdX) + ", " + std::to_string(birdY) + ", 0]}");
        std::ofstream(park, std::ios::binary) << text;
        dir.Write("play.txt", script);
        return RunProcess({PIPIT_BINARY, "--headless", "--scene", "Park", "--content", (dir.path() / "content").string(),
                           "--script", (dir.path() / "play.txt").string(), "--data-dir", (dir.path() / "data").string(),
                           "--seed", "3", "--size", "1280x720"});
    }
    std::string DumpPath(const char* name) const { return (dir.path() / name).string(); }
    json Dump(const char* name) const {
        std::ifstream in(dir.path() / name);
        return json::parse(in, nullptr, false);
    }
    static const json* Find(const json& dump, const std::string& id) {
        for (const json& o : dump["objects"])
            if (o["id"] == id) return &o;
        return nullptr;
    }
    static const json* Component(const json& object, const char* type) {
        for (const json& c : object["components"])
            if (c["class"] == type) return &c;
        return nullptr;
    }

    TestSupport::TempDir dir;
};

// The bird starts on the sandy path: it walks along it and flies once off it.
TEST_F(ParkSimplePlay, TheBirdWalksOnThePathAndFliesOffIt) {
    // The camera looks at (-1.6, -0.75) at the start: (-2, -2.9) on the path is pixel (611, 515),
    // (-2, -5.5) on the grass below is (611, 702).
    auto r = Play(-1.6f, -2.4f,
                  "wait 0.3\n"
                  "expect-animation Bird fly\n"
                  "press 611 515\n"
                  "within 0.3 expect-animation Bird walk\n"
                  "dump " + DumpPath("walking.json") + "\n"
                  "move 611 702\n"
                  "wait 0.4\n"
                  "dump " + DumpPath("flying.json") + "\n"
                  "release\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* name : {"walking.json", "flying.json"}) {
        SCOPED_TRACE(name);
        const json dump = Dump(name);
        const json* bird = Find(dump, "gameplay/bird");
        ASSERT_TRUE(bird);
        EXPECT_EQ((*Component(*bird, "PlayerMover"))["live"]["moving"], true);
        EXPECT_EQ((*Component(*bird, "SkeletonAnimator"))["live"]["animation"],
                  std::string(name) == "walking.json" ? "walk" : "fly");
        EXPECT_EQ((*Component(*bird, "SkeletonAnimator"))["live"]["loop"], true);
    }
}

// Under the apple by the basket, the bird flies up to it: the apple drops, spinning, into
// the basket and is gone; the other apples hang on.
TEST_F(ParkSimplePlay, ATouchedAppleFallsAndIsRemoved) {
    // The camera is 0.8 above the bird: (6.55, 1.3) is pixel (640, 338).
    auto r = Play(6.55f, 0.2f,
                  "wait 0.3\n"
                  "dump " + DumpPath("hanging.json") + "\n"
                  "press 640 338\n"
                  "wait 0.25\n"
                  "dump " + DumpPath("falling.json") + "\n"
                  "release\n"
                  "wait 3\n"
                  "dump " + DumpPath("after.json") + "\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json hanging = Dump("hanging.json"), falling = Dump("falling.json"), after = Dump("after.json");
    const json* before = Find(hanging, "appleTree/apple2");
    const json* during = Find(falling, "appleTree/apple2");
    ASSERT_TRUE(before && during);
    EXPECT_EQ((*Component(*before, "FallInteractive"))["enabled"], false);
    EXPECT_EQ((*Component(*during, "FallInteractive"))["enabled"], true);
    EXPECT_LT((*during)["position"][1].get<float>(), (*before)["position"][1].get<float>() - 0.1f);
    EXPECT_NE((*during)["rotation"][2], (*before)["rotation"][2]);
    EXPECT_FALSE(Find(after, "appleTree/apple2")) << "the apple is still there";
    EXPECT_TRUE(Find(after, "appleTree/apple0") && Find(after, "appleTree/apple1"));
    EXPECT_TRUE(Find(after, "appleTree/basket"));
}

// Over the flower patch the daisies spin and the bush swells; once the bird leaves, they stop
// and the bush is back to its size.
TEST_F(ParkSimplePlay, PassingTheFlowerPatchSpinsItsDaisiesAndStopsThem) {
    // The camera looks at (-17, -0.75): (-17, -4.6) in the patch is pixel (640, 637), (-17, 0)
    // well above it (640, 306).
    auto r = Play(-17.0f, -3.2f,
                  "wait 0.3\n"
                  "dump " + DumpPath("before.json") + "\n"
                  "press 640 637\n"
                  "wait 1\n"
                  "dump " + DumpPath("in1.json") + "\n"
                  "wait 0.2\n"
                  "dump " + DumpPath("in2.json") + "\n"
                  "move 640 306\n"
                  "wait 1.5\n"
                  "dump " + DumpPath("out1.json") + "\n"
                  "wait 0.3\n"
                  "dump " + DumpPath("out2.json") + "\n"
                  "release\n"
                  "quit\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json before = Dump("before.json"), in1 = Dump("in1.json"), in2 = Dump("in2.json"), out1 = Dump("out1.json"),
               out2 = Dump("out2.json");
    auto spinning = [&](const json& d, int i) {
        return (*Component(*Find(d, "flowerPatch/head" + std::to_string(i)), "InfinityRotation"))["enabled"].get<bool>();
    };
    auto angle = [&](const json& d, int i) { return (*Find(d, "flowerPatch/head" + std::to_string(i)))["rotation"][2].get<float>(); };
    auto bush = [&](const json& d) { return (*Find(d, "flowerPatch/bush"))["scale"][0].get<float>(); };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(spinning(before, i));
        EXPECT_TRUE(spinning(in1, i));
        EXPECT_GT(std::fabs(angle(in2, i) - angle(in1, i)), 1.0f);
        EXPECT_FALSE(spinning(out1, i));
        EXPECT_EQ(angle(out2, i), angle(out1, i));
    }
    EXPECT_FLOAT_EQ(bush(before), 1);
    EXPECT_NEAR(bush(in1), 1.25f, 0.01f);
    EXPECT_FLOAT_EQ(bush(out2), 1);
}

}  // namespace
