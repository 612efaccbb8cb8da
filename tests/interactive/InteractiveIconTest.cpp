#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interactive/DropInputTestSupport.h"
#include "interactive/FeedbackTestSupport.h"
#include "interactive/InteractiveIcon.h"
#include "platform/Log.h"

using namespace FeedbackTests;
using DropInputTests::Near;
using Interactive::InteractiveIcon;
using Platform::Vector3;

namespace {

// An icon of scene scale 1 that pops up in 0.25 s and pulses by 1.2 in halves of 0.5 s, with
// a flower turning at 90° a second.
class IconTest : public FeedbackFixture {
protected:
    void SetUp() override {
        FeedbackFixture::SetUp();
        Load(R"({"objects": [
            {"id": "icon", "position": [0, 2, 0], "components": [{"type": "Interactive.InteractiveIcon", "fields": {
                "_startScaleTime": 0.25, "_scaleTime": 0.5, "_scaleValue": 1.2, "_rotationSpeed": 90,
                "_flower": "flower"}}],
             "children": [{"id": "flower"}]}]})");
        Frames(1);
    }
    InteractiveIcon& Icon() { return Get<InteractiveIcon>("icon"); }
    Vector3 Scale() { return Object("icon").transform().localScale(); }
    bool Shown() { return Object("icon").activeInHierarchy(); }
    float FlowerAngle() { return Object("flower").transform().localEulerAngles().z; }
};

Vector3 Uniform(float s) { return {s, s, s}; }

TEST_F(IconTest, PopsUpThenPulsesBetweenTheScaleDividedAndMultiplied) {
    EXPECT_FALSE(Shown()) << "an icon starts hidden";
    Icon().Show();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Near(Scale(), Uniform(0)));

    // Frames counted from the Show; each tween started from a completion begins at the next frame.
    struct Checkpoint {
        int frame;
        float scale;
    };
    const std::vector<Checkpoint> checkpoints = {
        {15, 1}, {45, 1.2f}, {75, 1 / 1.2f}, {105, 1.2f}, {135, 1 / 1.2f}, {165, 1.2f}};
    int frame = 0;
    float previous = 0;
    for (const Checkpoint& c : checkpoints) {
        SCOPED_TRACE("frame " + std::to_string(c.frame));
        while (frame < c.frame) {
            Frames(1);
            ++frame;
            // The pop-up grows steadily and never passes the scene scale.
            if (frame <= 15) {
                EXPECT_GT(Scale().x, previous);
                EXPECT_LE(Scale().x, 1 + 1e-4f);
                previous = Scale().x;
            }
        }
        EXPECT_TRUE(Near(Scale(), Uniform(c.scale), 1e-3f));
    }
    EXPECT_TRUE(Shown());
}

TEST_F(IconTest, HidingShrinksToNothingThenSwitchesTheIconOff) {
    Icon().Show();
    Frames(50);
    Icon().Hide();
    Frames(14);
    EXPECT_TRUE(Shown());
    EXPECT_GT(Scale().x, 0);
    EXPECT_LT(Scale().x, 0.1f);
    Frames(1);
    EXPECT_TRUE(Near(Scale(), Uniform(0)));
    EXPECT_FALSE(Shown());
    Frames(120);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(Near(Scale(), Uniform(0)));
}

TEST_F(IconTest, ShowingWhileItHidesSnapsToNothingAndPopsUpAgain) {
    Icon().Show();
    Frames(40);
    Icon().Hide();
    Frames(6);
    ASSERT_GT(Scale().x, 0.3f);
    Icon().Show();
    EXPECT_TRUE(Near(Scale(), Uniform(0)));
    Frames(15);
    EXPECT_TRUE(Near(Scale(), Uniform(1), 1e-3f));
    // The shrink was cancelled: it does not switch the icon off, and the pulse runs.
    Frames(30);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(Near(Scale(), Uniform(1.2f), 1e-3f));
}

TEST_F(IconTest, TheFlowerSpinsOnlyWhileTheIconShows) {
    Frames(30);
    EXPECT_NEAR(FlowerAngle(), 0, 1e-3f);
    Icon().Show();
    Frames(30);  // half a second at 90° a second
    EXPECT_NEAR(FlowerAngle(), 45, 0.01f);
    Frames(30);
    EXPECT_NEAR(FlowerAngle(), 90, 0.01f);
}

// A pulse factor of 0 or below would divide the scale by nothing: it is named in the log and
// the icon pops up without a pulse.
using IconFields = FeedbackFixture;

TEST_F(IconFields, ABrokenPulseFactorIsNamedAndTheIconStaysAtItsScale) {
    for (const char* factor : {"0", "-1.2"}) {
        SCOPED_TRACE(factor);
        std::vector<std::string> logged;
        Platform::Log::SetSink([&](std::string_view line) { logged.emplace_back(line); });
        Load(std::string(R"({"objects": [{"id": "icon", "name": "Swing Icon", "components": [{"type": "Interactive.InteractiveIcon",
            "fields": {"_startScaleTime": 0.1, "_scaleTime": 0.1, "_scaleValue": )") + factor + "}}]}]}");
        Platform::Log::SetSink({});
        EXPECT_EQ(logged, std::vector<std::string>{"InteractiveIcon on 'Swing Icon': _scaleValue must be above 0, 1 is used"});
        Get<InteractiveIcon>("icon").Show();
        Frames(60);
        EXPECT_TRUE(Near(Object("icon").transform().localScale(), Uniform(1)));
        world.UnloadScenes();
    }
}

}  // namespace
