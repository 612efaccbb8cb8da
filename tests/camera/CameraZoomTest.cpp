/*
 * Checks how the static zoom calls change a virtual camera's lens over time. Each test uses a
 * small JSON scene with a camera and a CameraZoom that refers to it, calls Zoom or Rezoome, and
 * reads the size back from the lens. Frames have a fixed length, so the expected sizes are plain
 * fractions of the zoom. The count of running routines shows whether a finished zoom has left the
 * world's scheduler.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestSupport.h"
#include "app/GameTypes.h"
#include "camera/CameraZoom.h"
#include "platform/GameObject.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/followcamera/VirtualCamera.h"

using namespace Platform;
using CameraSystems::CameraZoom;

namespace {

// A scene camera of start size 5 and a zoom of 0.4 s, stepped in frames of 0.1 s so the
// linear steps are quarters.
class Zoom : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        Time::Reset();
        world = std::make_unique<World>();
        auto r = SceneLoader::LoadSceneText(*world, R"({"objects": [
            {"id": "vcam", "components": [{"type": "VirtualCamera", "fields": {"lens": {"orthographicSize": 5}}}]},
            {"id": "zoom", "components": [{"type": "CameraZoom", "fields": {"_virtualCamera": "vcam", "_animationTime": 0.4}}]}
        ]})", "zoom.json");
        ASSERT_TRUE(r.ok()) << r.error;
        world->Adopt(std::move(r.objects), world->activeScene());
        camera = world->FindObjectOfType<VirtualCamera>();
        ASSERT_NE(camera, nullptr);
        // A frame of zero length runs the adopted objects once while game time stands still.
        Frame(0);
    }
    void Frame(double dt = 0.1) { TestSupport::StepFrame(*world, dt); }
    float Size() const { return camera->lens.orthographicSize; }

    std::unique_ptr<World> world;
    VirtualCamera* camera = nullptr;
};

TEST_F(Zoom, GlidesLinearlyAndLandsOnTheTarget) {
    EXPECT_FLOAT_EQ(CameraZoom::startLength(), 5);
    Time::BeginFrame(0.1);  // the call's own frame: its first step runs inside the call
    world->BeginFrame();
    // Going from 5 to 3 in four steps of 0.1 s changes the size by 0.5 a step: 4.5 inside the
    // call, then 4, 3.5 and 3. The two further 3s show that it stays on the target.
    CameraZoom::Zoom(3);
    EXPECT_FLOAT_EQ(Size(), 4.5f);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        world->RunRoutinesAndInvokes();
        Frame();
        seen.push_back(Size());
    }
    EXPECT_EQ(seen, (std::vector<float>{4, 3.5f, 3, 3, 3}));
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(Zoom, ADurationOfZeroLandsInTheFirstStep) {
    CameraZoom::Zoom(2, 0);
    EXPECT_FLOAT_EQ(Size(), 2);
    Frame();
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(Zoom, TwoRoutinesBothWriteAndTheLastToEndWins) {
    CameraZoom::Zoom(3);  // 5 -> 3 over 0.4 s
    Frame();
    const float reached = Size();
    CameraZoom::Rezoome();  // starts from where the first had got to, ends last
    // Eight frames are 0.8 s, enough for both zooms of 0.4 s, the second of which began one frame
    // later.
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_LT(reached, 5.0f);
    EXPECT_FLOAT_EQ(Size(), 5);
    EXPECT_EQ(world->routines().RunningCount(), 0u);
}

TEST_F(Zoom, AZoomToTheCurrentSizeStillRunsAndOverwritesOtherLensChanges) {
    CameraZoom::Zoom(5);
    camera->lens.orthographicSize = 9;  // changed elsewhere
    Frame();
    EXPECT_FLOAT_EQ(Size(), 5) << "the whole stored lens is written each step";
    EXPECT_EQ(world->routines().RunningCount(), 1u);
}

TEST_F(Zoom, RezoomeGoesBackToTheStartOfTheNewestZoom) {
    // Leaves the first camera at 2, a size that nothing below asks for, so a stray write to it
    // would show.
    CameraZoom::Zoom(2, 0);
    auto r = SceneLoader::LoadSceneText(*world, R"({"objects": [
        {"id": "vcam2", "components": [{"type": "VirtualCamera", "fields": {"lens": {"orthographicSize": 7}}}]},
        {"id": "zoom2", "components": [{"type": "CameraZoom", "fields": {"_virtualCamera": "vcam2", "_animationTime": 0}}]}
    ]})", "second.json");
    ASSERT_TRUE(r.ok()) << r.error;
    world->Adopt(std::move(r.objects), world->activeScene());
    EXPECT_FLOAT_EQ(CameraZoom::startLength(), 7);
    // The second CameraZoom has an animation time of 0, so both calls land at once and no frame is
    // stepped between them.
    CameraZoom::Zoom(4);
    CameraZoom::Rezoome();
    VirtualCamera* second = world->FindBySceneId("vcam2")->GetComponent<VirtualCamera>();
    EXPECT_FLOAT_EQ(second->lens.orthographicSize, 7);
    EXPECT_FLOAT_EQ(Size(), 2) << "the first camera is no longer zoomed";
}

}  // namespace
