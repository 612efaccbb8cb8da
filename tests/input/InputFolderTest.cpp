/*
 * Drives the static gameplay gate through its open, closed and latched states and checks what it
 * tells its listeners. Send only feeds a pointer event; Frame then takes in what was fed and steps
 * the actions, which is when a press or release reaches the gate. The fixture writes each
 * notification as a letter into one string, so a test reads both their number and their order.
 * Closing the gate notifies at once, without a frame. As the gate's state is static, the fixture
 * resets it before and after its tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/GameTypes.h"
#include "input/InputFolder.h"
#include "platform/Fields.h"
#include "platform/GameObject.h"
#include "platform/InputDevices.h"
#include "platform/World.h"
#include "platform/inputactions/InputActionDefinition.h"
#include "platform/inputactions/InputActions.h"

using namespace Platform;
using Input::InputFolder;

namespace {

using Kind = PointerEvent::Kind;
using Device = PointerEvent::Device;

// A world with the one gate, and what its notifications said: "C" Clicked, "E" ClickEnded.
class Gate : public ::testing::Test {
protected:
    void SetUp() override {
        App::RegisterGameTypes();
        InputDevices::Reset();
        InputFolder::ResetForTests();
        world = std::make_unique<World>();
        gate = world->CreateGameObject("gate")->AddComponent<InputFolder>();
        InputFolder::Clicked.Subscribe(&log, [](void* l) { *static_cast<std::string*>(l) += "C"; });
        InputFolder::ClickEnded.Subscribe(&log, [](void* l) { *static_cast<std::string*>(l) += "E"; });
    }
    void TearDown() override {
        world.reset();
        InputFolder::ResetForTests();
        InputDevices::Reset();
    }

    static void Send(Kind kind, Vector2 at, Device device = Device::Mouse, int finger = 0) {
        PointerEvent e;
        e.kind = kind;
        e.device = device;
        e.finger = finger;
        e.position = at;
        InputDevices::Feed(e);
    }
    static void Frame() {
        InputDevices::BeginFrame();
        InputSystem::Step();
    }

    std::unique_ptr<World> world;
    InputFolder* gate = nullptr;
    std::string log;
};

// Enable opens a closed gate but not a latched one, which of the four operations only
// EnableInfinity opens. The trace prints the values as numbers, so "from 2 Enable" means Latched.
enum class State { Open, Closed, Latched };

void Enter(State s) {
    // EnableInfinity opens the gate from every state, even a latch left by the case before, so the
    // one call that may follow starts from a known point.
    InputFolder::EnableInfinity();
    if (s == State::Closed) InputFolder::Disable();
    if (s == State::Latched) InputFolder::DisableInfinity();
}

State Current() {
    // The latch is asked first, because IsEnable is false for a closed and a latched gate alike.
    if (InputFolder::isLatched()) return State::Latched;
    return InputFolder::IsEnable() ? State::Open : State::Closed;
}

TEST_F(Gate, StateTable) {
    using Op = void (*)();
    struct Case {
        State from;
        const char* op;
        State to;
    };
    const std::pair<const char*, Op> ops[] = {{"Enable", &InputFolder::Enable},
                                              {"Disable", &InputFolder::Disable},
                                              {"EnableInfinity", &InputFolder::EnableInfinity},
                                              {"DisableInfinity", &InputFolder::DisableInfinity}};
    // All three states times all four operations, 12 rows. An operation is looked up in ops by its
    // text, so a misspelt name would run nothing.
    const Case cases[] = {
        {State::Open, "Enable", State::Open},           {State::Open, "Disable", State::Closed},
        {State::Open, "EnableInfinity", State::Open},   {State::Open, "DisableInfinity", State::Latched},
        {State::Closed, "Enable", State::Open},         {State::Closed, "Disable", State::Closed},
        {State::Closed, "EnableInfinity", State::Open}, {State::Closed, "DisableInfinity", State::Latched},
        {State::Latched, "Enable", State::Latched},     {State::Latched, "Disable", State::Latched},
        {State::Latched, "EnableInfinity", State::Open}, {State::Latched, "DisableInfinity", State::Latched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("from ") + std::to_string(static_cast<int>(c.from)) + " " + c.op);
        Enter(c.from);
        // Enter may have closed the gate itself and so logged an E that is not part of the case.
        log.clear();
        for (const auto& [name, op] : ops)
            if (std::string(name) == c.op) op();
        EXPECT_EQ(Current(), c.to);
        // Every close raises the end of a click, in every state, pressed or not.
        const bool closes = std::string(c.op).starts_with("Disable");
        EXPECT_EQ(log, closes ? "E" : "");
        EXPECT_EQ(InputFolder::IsEnable(), c.to == State::Open);
        // The gameplay map follows the gate: only an open gate hears a press.
        log.clear();
        Send(Kind::Down, {10, 10});
        Frame();
        EXPECT_EQ(log.find('C') != std::string::npos, c.to == State::Open);
        // Lets go of the button, so that the next case's Down is a new press.
        Send(Kind::Up, {10, 10});
        Frame();
    }
}

TEST_F(Gate, APressAndItsReleaseRaiseClickedAndClickEnded) {
    Send(Kind::Down, {100, 100});
    Frame();
    EXPECT_EQ(log, "C");
    Send(Kind::Up, {100, 100});
    Frame();
    EXPECT_EQ(log, "CE");
}

TEST_F(Gate, ClosingWhileHeldEndsTheClickAndNoClickFollowsUntilANewPress) {
    Send(Kind::Down, {100, 100});
    Frame();
    InputFolder::Disable();
    // Once from the gate itself, once more as the switched-off map cuts the press.
    EXPECT_EQ(log, "CEE");
    // The button is let go while the gate is shut, so nothing is held when it opens again.
    Send(Kind::Up, {100, 100});
    Frame();
    InputFolder::Enable();
    Frame();
    EXPECT_EQ(log, "CEE") << "nothing for the cut-off press";
    Send(Kind::Down, {120, 100});
    Frame();
    EXPECT_EQ(log, "CEEC");
}

TEST_F(Gate, APressThatBeganWhileClosedIsNoClick) {
    InputFolder::Disable();
    log.clear();
    Send(Kind::Down, {100, 100});
    Frame();
    InputFolder::Enable();
    // Still held and now moving under an open gate: neither this nor the release counts, since the
    // press itself was not heard.
    Send(Kind::Move, {140, 100});
    Frame();
    Send(Kind::Up, {140, 100});
    Frame();
    EXPECT_EQ(log, "");
}

TEST_F(Gate, PositionFollowsTheCursorAndOnlyTheFirstFinger) {
    Send(Kind::Move, {300, 200});
    Frame();
    EXPECT_EQ(InputFolder::GetInputPosition(), (Vector2{300, 200})) << "no button needed";
    Send(Kind::Down, {50, 60}, Device::Touch, 0);
    Frame();
    EXPECT_EQ(InputFolder::GetInputPosition(), (Vector2{50, 60}));
    // Down and move of the second finger fall in one frame, and neither touches the position or
    // the log.
    Send(Kind::Down, {500, 400}, Device::Touch, 1);
    Send(Kind::Move, {520, 420}, Device::Touch, 1);
    Frame();
    EXPECT_EQ(InputFolder::GetInputPosition(), (Vector2{50, 60}));
    EXPECT_EQ(log, "C") << "a second finger starts no click";
}

// A finger whose lift was lost (the app went away meanwhile) must not hold the bird: the
// release of every held pointer ends the click, and the next finger clicks again.
TEST_F(Gate, ALostLiftEndsTheClickAndTheNextFingerClicks) {
    InputFolder::EnableInfinity();
    Send(Kind::Down, {50, 60}, Device::Touch, 0);
    Frame();
    // No Up is ever sent for finger 0; this call ends its hold instead, so the next Down of the
    // same finger is a new press.
    InputDevices::ReleaseAll();
    Frame();
    EXPECT_EQ(log, "CE");
    Send(Kind::Down, {300, 200}, Device::Touch, 0);
    Frame();
    EXPECT_EQ(log, "CEC");
    EXPECT_EQ(InputFolder::GetInputPosition(), (Vector2{300, 200}));
}

TEST_F(Gate, TheSetCarriesTheUIMapSwitchedOff) {
    Input::MainInput set;
    const auto& actions = set.actions();
    // Stops the test on another size, as the loop below indexes names with it. Click stands in the
    // list twice, so actions are matched by place and not by name.
    ASSERT_EQ(actions.size(), 12u);
    const char* names[] = {"Click",  "Position",    "Navigate",    "Submit",     "Cancel",
                           "Point",  "Click",       "ScrollWheel", "MiddleClick", "RightClick",
                           "TrackedDevicePosition", "TrackedDeviceOrientation"};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(actions[i]->name(), names[i]);
        EXPECT_EQ(actions[i]->enabled(), false) << "a new set is off until the gate opens it";
    }
    EXPECT_FALSE(set.UI().enabled());
}

// Every start builds this set: a binding to a control this platform lacks binds nothing and
// only adds noise, so the game binds none.
TEST(MainInputSet, BindsOnlyControlsThePlatformHas) {
    std::string error;
    // A composite binding passes without its path being looked at; the path of each other one must
    // parse to a known control.
    const auto definition = InputActionDefinition::Parse(Input::MainInput::Json, error);
    ASSERT_TRUE(definition) << error;
    for (const auto& map : definition->maps())
        for (const auto& binding : map.bindings)
            EXPECT_TRUE(binding.isComposite || InputControlPath::Parse(binding.path).known())
                << map.name << ": " << binding.path;
}

TEST_F(Gate, SurvivesSceneLoadsAndTheLatchWithIt) {
    EXPECT_EQ(gate->gameObject().sceneHandle(), PersistentScene);
    InputFolder::DisableInfinity();
    // The gate lives in the persistent scene, so the unload leaves the same object behind, and its
    // latch still refuses a plain Enable.
    world->UnloadScenes();
    EXPECT_EQ(InputFolder::live(), gate);
    InputFolder::Enable();
    EXPECT_FALSE(InputFolder::IsEnable());
}

}  // namespace
