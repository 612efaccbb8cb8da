/*
 * Feeds made-up pointer events to InputDevices and checks the mouse and touch state that results.
 * Events wait after Feed until BeginFrame applies them, so a test feeds, begins a frame and only
 * then reads buttons, positions or the frame's event list. The state is static and shared between
 * tests, which is why each one starts with Reset. The later tests cover finger slots and the
 * release of held pointers when a lift goes missing or ReleaseAll is called.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/InputDevices.h"

using namespace Platform;

namespace {

// Leaves y at 0, so the tests tell positions apart by x alone. Without the last two arguments the
// event belongs to the mouse.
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
    // Nothing was fed in between, so this frame only has to clear the one-frame flags of the last
    // one.
    InputDevices::BeginFrame();
    EXPECT_FALSE(InputDevices::mouse().button.wasPressedThisFrame);
}

TEST(InputDevices, FingersAreTheirOwnDevices) {
    InputDevices::Reset();
    InputDevices::Feed(Ev(PointerEvent::Kind::Down, 5, PointerEvent::Device::Touch, 1));
    InputDevices::BeginFrame();
    // A press by finger 1 must stay in slot 1 and not move down into the empty slot 0.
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
    // The switch is global and Reset is not relied on to restore it; later tests need several
    // fingers. The checks above are EXPECTs, so this line runs even when they fail.
    Application::SetMultiTouchEnabled(true);
}

TEST(InputDevices, AStallKeepsTheNewestPositionAndEveryPress) {
    InputDevices::Reset();
    InputDevices::Feed(Ev(PointerEvent::Kind::Down, 0));
    for (int i = 1; i < 1000; ++i) {
        InputDevices::Feed(Ev(PointerEvent::Kind::Move, static_cast<float>(i)));
        // Nine touch moves, at 100 to 900, are mixed in so that the mouse moves do not form one
        // unbroken run. Their x of 0 must not end up as the mouse position.
        if (i % 100 == 0) InputDevices::Feed(Ev(PointerEvent::Kind::Move, 0, PointerEvent::Device::Touch));
    }
    InputDevices::Feed(Ev(PointerEvent::Kind::Up, 1000));
    InputDevices::BeginFrame();
    // 1000 is the position of the Up event, the last one fed for the mouse.
    EXPECT_EQ(InputDevices::mouse().position.x, 1000);
    EXPECT_TRUE(InputDevices::mouse().button.wasPressedThisFrame);
    EXPECT_TRUE(InputDevices::mouse().button.wasReleasedThisFrame);
}

// Finger 3 went down and its lift was lost; then something happens, then finger 5 goes down.
// Whatever recovers must leave finger 5 as the first touch, with finger 3's press ended.
TEST(InputDevices, ALostLiftDoesNotMakeTheNextFingerASecondOne) {
    using K = PointerEvent::Kind;
    const struct {
        const char* name;
        bool releaseAll;        // focus lost, app paused
        // Includes the arriving finger; -1 means that the count is not known.
        int systemFingersDown;  // what the system counts when finger 5 arrives
        int slotOf5;
    } cases[] = {
        {"focus lost", true, -1, 0},
        {"the system holds only the new finger", false, 1, 0},
        {"the system holds none (a quick tap)", false, 0, 0},
        {"the system cannot tell", false, -1, 1},
        {"finger 3 is really still down", false, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InputDevices::Reset();
        // Maps the system's finger id 3 to a slot, the small index that touch() and the events
        // use. FindFinger gives the slot of an id later, or -1 when it has none.
        const int slotOf3 = InputDevices::AcquireFinger(3, 1);
        ASSERT_EQ(slotOf3, 0);
        InputDevices::Feed(Ev(K::Down, 10, PointerEvent::Device::Touch, slotOf3));
        InputDevices::Feed(Ev(K::Down, 7));  // a mouse held meanwhile is no finger's business
        InputDevices::BeginFrame();
        if (c.releaseAll) InputDevices::ReleaseAll();
        // A count of 1 can only be finger 5 itself, so finger 3 must be gone and slot 0 is free
        // again. A count of 2 leaves room for finger 3, so 5 gets slot 1, and so does an unknown
        // count, where nothing proves the lift.
        const int slotOf5 = InputDevices::AcquireFinger(5, c.systemFingersDown);
        EXPECT_EQ(slotOf5, c.slotOf5);
        InputDevices::Feed(Ev(K::Down, 50, PointerEvent::Device::Touch, slotOf5));
        InputDevices::BeginFrame();
        EXPECT_TRUE(InputDevices::touch(c.slotOf5).button.isPressed);
        EXPECT_EQ(InputDevices::touch(c.slotOf5).position.x, 50);
        EXPECT_EQ(InputDevices::FindFinger(5), c.slotOf5);
        // Only ReleaseAll may end the mouse press; recovering a lost finger has to leave it alone.
        EXPECT_EQ(InputDevices::mouse().button.isPressed, !c.releaseAll);
        if (c.slotOf5 == 0) {
            // The lift came first, where the finger was last seen, so the actions see an end.
            std::vector<std::pair<K, float>> touches;
            for (const PointerEvent& e : InputDevices::FrameEvents())
                if (e.device == PointerEvent::Device::Touch) touches.emplace_back(e.kind, e.position.x);
            // Both events fall in one frame and their order counts: the Up at 10 has to precede
            // the Down at 50, or the new press would be ended by the old finger's lift.
            EXPECT_EQ(touches, (std::vector<std::pair<K, float>>{{K::Up, 10.0f}, {K::Down, 50.0f}}));
            EXPECT_TRUE(InputDevices::touch(0).button.wasReleasedThisFrame);
            EXPECT_EQ(InputDevices::FindFinger(3), -1);
        }
    }
    InputDevices::Reset();
}

TEST(InputDevices, ReleaseAllEndsWhatIsHeldOrWaitingAndNothingElse) {
    using K = PointerEvent::Kind;
    using D = PointerEvent::Device;
    InputDevices::Reset();
    InputDevices::Feed(Ev(K::Down, 1));
    InputDevices::Feed(Ev(K::Down, 2, D::Touch, 0));
    InputDevices::Feed(Ev(K::Down, 3, D::Touch, 1));
    InputDevices::Feed(Ev(K::Up, 3, D::Touch, 1));
    InputDevices::BeginFrame();
    InputDevices::Feed(Ev(K::Move, 4));
    InputDevices::Feed(Ev(K::Down, 5, D::Touch, 2));  // not applied yet
    // At this point the mouse and touch 0 are held, touch 1 has been lifted, and the press of
    // touch 2 is still waiting to be applied.
    InputDevices::ReleaseAll();
    InputDevices::ReleaseAll();  // twice is once
    InputDevices::BeginFrame();
    std::vector<std::pair<D, int>> ups;
    for (const PointerEvent& e : InputDevices::FrameEvents())
        if (e.kind == K::Up) ups.emplace_back(e.device, e.finger);
    // Touch 1 is absent because its own Up belonged to the previous frame. Touch 2 is present
    // although its press was still waiting, and the second ReleaseAll adds no further entries.
    EXPECT_EQ(ups, (std::vector<std::pair<D, int>>{{D::Mouse, 0}, {D::Touch, 0}, {D::Touch, 2}}));
    EXPECT_FALSE(InputDevices::mouse().button.isPressed);
    // The move to 4 was waiting when ReleaseAll came, so the release must not discard it or go
    // back to 1.
    EXPECT_EQ(InputDevices::mouse().position.x, 4);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(InputDevices::touch(i).button.isPressed) << "touch " << i;
    InputDevices::Reset();
}

}  // namespace
