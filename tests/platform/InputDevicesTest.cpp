#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/InputDevices.h"

using namespace Platform;

namespace {

PointerEvent Ev(PointerEvent::Kind k, float x, PointerEvent::Device d = PointerEvent::Device::Mouse, int finger = 0) {
    PointerEvent e;
    e.kind = k;
    e.device = d;
    e.finger = finger;
    e.position = {x, 0};
    return e;
}

TEST(InputDevices, PressAndReleaseInOneFrameAreBothSeen) {
    InputDevices::Reset();
    InputDevices::Feed(Ev(PointerEvent::Kind::Down, 1));
    InputDevices::Feed(Ev(PointerEvent::Kind::Up, 2));
    InputDevices::BeginFrame();
    const auto& m = InputDevices::mouse();
    EXPECT_TRUE(m.button.wasPressedThisFrame);
    EXPECT_TRUE(m.button.wasReleasedThisFrame);
    EXPECT_FALSE(m.button.isPressed);
    InputDevices::BeginFrame();
    EXPECT_FALSE(InputDevices::mouse().button.wasPressedThisFrame);
}

TEST(InputDevices, FingersAreTheirOwnDevices) {
    InputDevices::Reset();
    InputDevices::Feed(Ev(PointerEvent::Kind::Down, 5, PointerEvent::Device::Touch, 1));
    InputDevices::BeginFrame();
    EXPECT_FALSE(InputDevices::touch(0).button.isPressed);
    EXPECT_TRUE(InputDevices::touch(1).button.isPressed);
    EXPECT_FALSE(InputDevices::mouse().button.isPressed);
}

TEST(InputDevices, WithMultiTouchOffOnlyTheFirstFingerCounts) {
    InputDevices::Reset();
    Application::SetMultiTouchEnabled(false);
    InputDevices::Feed(Ev(PointerEvent::Kind::Down, 1, PointerEvent::Device::Touch, 0));
    InputDevices::Feed(Ev(PointerEvent::Kind::Down, 9, PointerEvent::Device::Touch, 1));
    InputDevices::BeginFrame();
    EXPECT_TRUE(InputDevices::touch(0).button.isPressed);
    EXPECT_FALSE(InputDevices::touch(1).button.isPressed);
    Application::SetMultiTouchEnabled(true);
}

TEST(InputDevices, AStallKeepsTheNewestPositionAndEveryPress) {
    InputDevices::Reset();
    InputDevices::Feed(Ev(PointerEvent::Kind::Down, 0));
    for (int i = 1; i < 1000; ++i) {
        InputDevices::Feed(Ev(PointerEvent::Kind::Move, static_cast<float>(i)));
        if (i % 100 == 0) InputDevices::Feed(Ev(PointerEvent::Kind::Move, 0, PointerEvent::Device::Touch));
    }
    InputDevices::Feed(Ev(PointerEvent::Kind::Up, 1000));
    InputDevices::BeginFrame();
    EXPECT_EQ(InputDevices::mouse().position.x, 1000);
    EXPECT_TRUE(InputDevices::mouse().button.wasPressedThisFrame);
    EXPECT_TRUE(InputDevices::mouse().button.wasReleasedThisFrame);
}

}  // namespace
