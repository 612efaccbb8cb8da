/*
 * Checks folders that act on a transform or the camera instead of playing a skeleton animation: a
 * slide, a bounce and a zoom back. The tests step frame by frame and read the position, scale or
 * lens size as it changes, not just at the end. Ended is counted as well, because the first two
 * must raise it once per run and the zoom must not raise it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "FolderTestSupport.h"
#include "animation/EffectFolders.h"
#include "camera/CameraZoom.h"
#include "platform/Transform.h"
#include "platform/followcamera/VirtualCamera.h"

using namespace FolderTest;
using Interactive::Animation::AnimationFolder;

namespace {

constexpr double Frame60 = 1.0 / 60;

class EffectFolders : public Fixture {};

TEST_F(EffectFolders, MoveSlidesRightThenLeftAtTheCyclingSpeedAndRestsBetweenRuns) {
    Load(FolderObject("MoveAnimationFolder", R"("_time": 2, "_speed": 1, "_timeScale": [1, 2])", false));
    auto& folder = Get<AnimationFolder>();
    Platform::Transform& t = Object("folder").transform();
    Listen(folder);
    // Loaded disabled and not yet animated, the folder must leave its object in place.
    RunTo(0.5);
    EXPECT_EQ(t.position().x, 0);

    struct Run {
        float distance;
        double seconds;
    };
    // The scale divides the time and multiplies the speed, so the distance stays at 2: scale 1
    // gives 2 seconds at speed 1, scale 2 gives 1 second at speed 2. The third run starts the list
    // over, to the right again.
    const Run runs[] = {{2, 2}, {-2, 1}, {2, 2}};
    for (const Run& r : runs) {
        SCOPED_TRACE(r.distance / r.seconds);
        const float startX = t.position().x;
        Animate(folder);
        EXPECT_TRUE(folder.enabled());
        while (EndedSince().empty() && Since() < 5) Frame();
        ASSERT_EQ(EndedSince().size(), 1u);
        // The last frame may overshoot by one step.
        EXPECT_GE(EndedSince()[0], r.seconds - 1e-3);
        EXPECT_LE(EndedSince()[0], r.seconds + Frame60 + 1e-3);
        const float moved = t.position().x - startX;
        // At speed 2 one frame too many moves the object 2/60, which sets the tolerance.
        EXPECT_NEAR(moved, r.distance, 2 * Frame60 + 1e-3);
        EXPECT_EQ(moved > 0, r.distance > 0);
        EXPECT_EQ(t.position().y, 0);
        EXPECT_FALSE(folder.enabled());
        const float endX = t.position().x;
        RunTo(Since() + 0.5);
        EXPECT_EQ(t.position().x, endX);
        EXPECT_EQ(EndedSince().size(), 1u);
    }
}

TEST_F(EffectFolders, BouncePunchesEveryAxisByItsScaleThenSettlesAndEnds) {
    Load(FolderObject("BounceAnimationFolder", ""));
    auto& folder = Get<AnimationFolder>();
    Platform::Transform& t = Object("folder").transform();
    Listen(folder);
    Animate(folder);
    float widest = 0;
    int turns = 0;
    float last = 0;
    // The 2 second limit keeps a folder that fails to end from hanging the test.
    while (EndedSince().empty() && Since() < 2) {
        Frame();
        const Platform::Vector3 s = t.localScale();
        EXPECT_EQ(s.x, s.y);
        EXPECT_EQ(s.y, s.z);
        const float d = s.x - 1;
        widest = std::max(widest, std::abs(d));
        // A turn is a change of sign against the last deviation that was not zero, so 0.03, 0,
        // -0.02 counts as one turn.
        if (d * last < 0) ++turns;
        if (d != 0) last = d;
    }
    ASSERT_EQ(EndedSince().size(), 1u);
    EXPECT_NEAR(EndedSince()[0], 0.5, Frame60 + 1e-3);
    EXPECT_LE(widest, 0.1f + 1e-4f);
    EXPECT_GT(widest, 0.05f);
    EXPECT_GE(turns, 4);  // four vibrations swing past the start and back
    EXPECT_EQ(t.localScale().x, 1);
    RunTo(1.5);
    EXPECT_EQ(EndedSince().size(), 1u);
}

TEST_F(EffectFolders, RezoomGivesTheCameraItsStartSizeBackAfterItsDelayAndNeverEnds) {
    Load(R"({"id": "cam", "name": "Camera", "components": [
                {"type": "Platform.VirtualCamera", "fields": {"lens": {"orthographicSize": 5}}},
                {"type": "CameraSystems.CameraZoom", "fields": {"_virtualCamera": "cam", "_animationTime": 0.5}}]},
            )" + FolderObject("RezoomAnimationFolder", R"("_time": 1)"));
    auto& lens = Get<Platform::VirtualCamera>("cam").lens;
    // A time of 0 applies the size at once, which gives the folder something to undo.
    CameraSystems::CameraZoom::Zoom(3, 0);
    ASSERT_EQ(lens.orthographicSize, 3);
    auto& folder = Get<AnimationFolder>();
    Listen(folder);
    logged.clear();
    Animate(folder);
    RunTo(1 - Frame60);
    EXPECT_EQ(lens.orthographicSize, 3);
    EXPECT_TRUE(logged.empty());
    RunTo(1);
    EXPECT_EQ(logged, std::vector<std::string>{"Rezoome"});
    EXPECT_GT(lens.orthographicSize, 3);
    // From 3 to 5 in 0.5 seconds is 30 frames, about 0.07 each if even. Staying below 3.2 shows
    // the size glides and does not jump.
    EXPECT_LT(lens.orthographicSize, 3.2f);
    RunTo(2);
    EXPECT_EQ(lens.orthographicSize, 5);
    RunTo(4);
    EXPECT_TRUE(EndedSince().empty());
    EXPECT_EQ(logged.size(), 1u);
}

}  // namespace
