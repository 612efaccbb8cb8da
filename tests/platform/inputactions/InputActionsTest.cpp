/*
 * Feeds made-up pointer events to the input action system and checks what listeners hear and what
 * actions read. Feed puts an event in the queue of InputDevices and Frame runs one step that
 * brings the queue to the enabled maps, so several events fed before one Frame arrive together, in
 * order. Recorder turns notifications into a line of words, and Player runs a short script against
 * a set, which lets many cases be rows of script and expected log. Device state and the count of
 * live sets belong to the whole process, so tests that feed events reset the devices first. Other
 * tests check control paths, composites, error messages and content loading.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "platform/InputDevices.h"
#include "platform/Log.h"
#include "platform/inputactions/InputActions.h"


using namespace Platform;

namespace {

using Ctx = InputAction::CallbackContext;
using PK = PointerEvent::Kind;
using PD = PointerEvent::Device;

// A file that can't be opened gives an empty string rather than a failure here. Build then reports
// it, since FromJson refuses empty text as invalid JSON.
std::string Fixture() {
    std::ifstream in(std::string(PIPIT_TEST_DATA) + "/inputactions/GameInput.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A failed build is recorded with the reason and returns null, but does not stop the test. A
// caller that would dereference the result blindly should put an ASSERT_TRUE after it.
std::unique_ptr<InputActionAsset> Build(const std::string& json) {
    std::string error;
    auto asset = InputActionAsset::FromJson(json, error);
    EXPECT_TRUE(asset) << error;
    return asset;
}

// Fills in the four fields these tests vary and leaves the rest of the event at its defaults. No
// listener runs here; the event waits for the next Frame.
void Feed(PK kind, PD device, int finger, Vector2 at) {
    PointerEvent e;
    e.kind = kind;
    e.device = device;
    e.finger = finger;
    e.position = at;
    InputDevices::Feed(e);
}

// One turn of the game loop as the actions see it. Listeners have run by the time this returns, so
// logs and values can be checked straight away.
void Frame() {
    InputDevices::BeginFrame();
    InputSystem::Step();
}

// Writes each notification as a word: S started, P1/P0 performed with the value on/off,
// C canceled; `prefix` tells two sets apart.
struct Recorder {
    // Grows until it is cleared by hand, so a test that checks it twice must clear it in between.
    std::string log;
    std::string prefix;

    // Subscribes by address: the recorder must stay where it is, neither moved nor copied, for as
    // long as the action may still notify it.
    void Listen(InputAction& a) {
        a.started.Subscribe(this, &Recorder::OnStarted);
        a.performed.Subscribe(this, &Recorder::OnPerformed);
        a.canceled.Subscribe(this, &Recorder::OnCanceled);
    }
    // Puts a space before each word but the first, so expected logs have none at either end. Marks
    // such as "|" or "off" pass prefixed = false, because they belong to the script and not to one
    // of the sets.
    void Add(std::string_view word, bool prefixed = true) {
        if (!log.empty()) log += ' ';
        if (prefixed) log += prefix;
        log += word;
    }
    static void OnStarted(void* self, const Ctx&) { static_cast<Recorder*>(self)->Add("S"); }
    // The digit comes from the value at the moment of the call, which is how a performed sent by a
    // release (P0) is told from one sent by a press (P1).
    static void OnPerformed(void* self, const Ctx& c) { static_cast<Recorder*>(self)->Add(c.ReadValueAsButton() ? "P1" : "P0"); }
    static void OnCanceled(void* self, const Ctx&) { static_cast<Recorder*>(self)->Add("C"); }
};

// A line of play, ';'-separated: "md X Y", "mm X Y", "mu" (the mouse), "td F X Y",
// "tm F X Y", "tu F" (finger F), "|" (a frame: the queued events reach the actions),
// "off", "on" (the gameplay map), "mask GROUP". Frames and switches are written to the log.
class Player {
public:
    // Keeps references, so both the set and the recorder must outlive the player.
    Player(InputActionAsset& asset, Recorder& rec) : _asset(asset), _rec(rec) {}

    // Splits at ';' and reads each piece with >>, which skips the blanks around it. "md 1 1; |"
    // thus becomes a mouse press at (1,1) and then a frame. An empty piece in the middle counts as
    // an unknown op and fails the test.
    void Play(const std::string& script) {
        std::stringstream lines(script);
        std::string line;
        while (std::getline(lines, line, ';')) {
            std::istringstream in(line);
            std::string op;
            in >> op;
            float x = 0, y = 0;
            int f = 0;
            // Looked up again for each piece and dereferenced unchecked, so scripts need a set
            // that holds a map of this name.
            InputActionMap& map = *_asset.FindActionMap("GameplayInput");
            if (op == "md" || op == "mm") {
                in >> x >> y;
                // Remembered so that "mu" needs no coordinates: the button comes up where the
                // mouse was last put.
                _mouse = {x, y};
                Feed(op == "md" ? PK::Down : PK::Move, PD::Mouse, 0, _mouse);
            } else if (op == "mu") {
                Feed(PK::Up, PD::Mouse, 0, _mouse);
            } else if (op == "td" || op == "tm") {
                in >> f >> x >> y;
                // The finger number indexes the array unchecked and must lie between 0 and
                // MaxTouches - 1. The stored place serves "tu": after "td 0 10 20; tu 0" the
                // finger lifts at (10,20).
                _fingers[static_cast<std::size_t>(f)] = {x, y};
                Feed(op == "td" ? PK::Down : PK::Move, PD::Touch, f, {x, y});
            } else if (op == "tu") {
                in >> f;
                Feed(PK::Up, PD::Touch, f, _fingers[static_cast<std::size_t>(f)]);
            } else if (op == "|") {
                Frame();
                // Written after the step, so what a frame causes stands to the left of its bar:
                // "md 1 1; |" logs "S P1 |".
                _rec.Add("|", false);
            } else if (op == "off" || op == "on") {
                // Written before the switch, because Disable sends the cancel from inside the
                // call. A press cut short therefore reads "off C", which shows that the end came
                // at once and did not wait for a frame.
                _rec.Add(op, false);
                op == "off" ? map.Disable() : map.Enable();
            } else if (op == "mask") {
                std::string group;
                in >> group;
                // Logged ahead of the call for the same reason as the switches: a press ended by
                // the new mask reads "mask C".
                _rec.Add("mask", false);
                _asset.SetBindingMask(group);
            } else {
                // Without this a misspelt op would do nothing, and a case that expects silence
                // would pass for the wrong reason.
                ADD_FAILURE() << "unknown op '" << op << "'";
            }
        }
    }

private:
    InputActionAsset& _asset;
    Recorder& _rec;
    Vector2 _mouse;
    std::array<Vector2, InputDevices::MaxTouches> _fingers{};
};

// Holds a set built anew from the JSON fixture, with the gameplay map on and the UI map left off.
// The table tests also call SetUp themselves, once per row, so that no press or cursor place
// carries over from one row to the next.
class InputActions : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the set is built and switched on, since an action that is switched on takes
        // up the cursor's current place, as the "on again" position case shows.
        InputDevices::Reset();
        asset = Build(Fixture());
        ASSERT_TRUE(asset);
        asset->FindActionMap("GameplayInput")->Enable();
        click = asset->FindAction("GameplayInput/Click");
        position = asset->FindAction("GameplayInput/Position");
        // Called by hand inside a loop, a failed assertion leaves SetUp only, not the test that
        // called it.
        ASSERT_TRUE(click && position);
    }
    // Runs even when an assertion ends the test early, so a button left held cannot reach the next
    // test.
    void TearDown() override { InputDevices::Reset(); }

    std::unique_ptr<InputActionAsset> asset;
    // Points into asset, as position does; both stop being valid when the set is disposed or
    // destroyed, until SetUp finds them again.
    InputAction* click = nullptr;
    InputAction* position = nullptr;
};

// Plays the same busy round several times and expects the allocation count of the later rounds to
// be zero. Two sets are live, with listeners on both the gameplay and the UI actions, so delivery
// to several sets is measured too.
TEST_F(InputActions, SteadyFramesDoNotAllocate) {
#if !PIPIT_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitiser's hooks";
#else
    const bool installed = TestSupport::InstallAllocationCounter();
    ASSERT_TRUE(installed);
    auto second = Build(Fixture());
    second->Enable();
    int heard = 0;
    // Captures nothing, so it converts to the plain function pointer Subscribe takes; the counter
    // travels in the void* instead.
    auto count = [](void* n, const Ctx&) { ++*static_cast<int*>(n); };
    for (InputAction* a : {click, position, second->FindAction("UI/Point"), second->FindAction("UI/Click")}) {
        a->started.Subscribe(&heard, count);
        a->performed.Subscribe(&heard, count);
        a->canceled.Subscribe(&heard, count);
    }
    InputActionMap& map = *asset->FindActionMap("GameplayInput");
    auto play = [&](int i) {
        // Changes with the round, so the position action gets a new value and really notifies.
        // With the same places each time, a value that did not change would stay silent.
        const float x = static_cast<float>(i);
        Feed(PK::Down, PD::Mouse, 0, {x, 1});
        Feed(PK::Move, PD::Mouse, 0, {x + 1, 2});
        Feed(PK::Down, PD::Touch, 0, {x, 3});
        Feed(PK::Down, PD::Touch, 1, {x, 4});
        Frame();
        // Switched off while the mouse and fingers are down, to bring the cancel path into the
        // measured rounds. The second set is not switched and goes through its releases in full.
        map.Disable();
        map.Enable();
        Feed(PK::Up, PD::Mouse, 0, {x, 1});
        Feed(PK::Up, PD::Touch, 0, {x, 3});
        Feed(PK::Up, PD::Touch, 1, {x, 4});
        Frame();
    };
    // A round outside the count, in which buffers may still grow to the size this play needs.
    play(0);
    TestSupport::StartCountingAllocations();
    for (int i = 1; i < 4; ++i) play(i);
    // The count ends before the expectations, whose own allocations would otherwise spoil it.
    const int allocations = TestSupport::StopCountingAllocations();
    EXPECT_EQ(allocations, 0);
    // Guards against an empty success: zero allocations would prove nothing if no listener had
    // been called. The warm-up round adds to this number as well.
    EXPECT_GT(heard, 0);
#endif
}

// One row: the action listened to, the script for Player and the exact log it must give.
struct SequenceCase {
    const char* what;
    const char* action;
    const char* script;
    const char* expected;
};

// The fixture's Click performs on the press and again on the release, so a whole press reads S P1
// P0 C. A press cut off by a switch or a mask gives C with no P0, and its later release is silent.
TEST_F(InputActions, PressSequencesGiveStartAndEndInOrder) {
    // Two taps in one frame show the tracing: down, up and down before the bar give "S P1 P0 C S
    // P1 |", and the last release in the next frame adds "P0 C |". Quick taps are thus neither
    // merged nor lost. For Position, pressing and releasing at an unchanged (10,20) logs nothing,
    // and the move to (11,20) gives one more P1.
    const SequenceCase cases[] = {
        {"mouse press, then release", "Click", "md 1 1; |; mu; |", "S P1 | P0 C |"},
        {"press and release within one frame", "Click", "md 1 1; mu; |", "S P1 P0 C |"},
        {"first finger", "Click", "td 0 1 1; |; tu 0; |", "S P1 | P0 C |"},
        {"two taps within one frame", "Click", "td 0 1 1; tu 0; td 0 2 2; |; tu 0; |", "S P1 P0 C S P1 | P0 C |"},
        {"a second finger neither starts nor ends a click", "Click",
         "td 1 5 5; |; tu 1; |; td 0 1 1; |; td 1 6 6; tu 1; |; tu 0; |", "| | S P1 | | P0 C |"},
        {"mouse and finger at once are one press until both let go", "Click", "md 1 1; |; td 0 2 2; |; mu; |; tu 0; |",
         "S P1 | | | P0 C |"},
        {"moves are no press", "Click", "mm 3 3; |; tm 0 4 4; |", "| |"},
        {"switched off mid-press: the end comes at once, the release says nothing", "Click", "md 1 1; |; off; |; mu; |",
         "S P1 | off C | |"},
        {"after switching back on a held press stays unseen until a new one", "Click",
         "td 0 1 1; |; off; on; |; tu 0; |; td 0 1 1; |", "S P1 | off C on | | S P1 |"},
        {"a press begun while off does not start when switched on mid-press", "Click",
         "off; md 1 1; |; on; |; mm 5 5; |; mu; |; md 1 1; |", "off | on | | | S P1 |"},
        {"a press queued before switching back on counts", "Click", "md 1 1; off; on; |", "off on S P1 |"},
        {"switching off with nothing held says nothing", "Click", "off; on; |", "off on |"},
        {"the Mobile group ignores the mouse", "Click", "mask Mobile; md 1 1; |; mu; td 0 1 1; |", "mask | S P1 |"},
        {"a new binding mask ends a press in progress", "Click", "md 1 1; |; mask Mobile; |; mu; |", "S P1 | mask C | |"},
        {"a value starts on its first change and performs on each", "Position", "mm 10 20; |; md 10 20; mu; |; mm 11 20; |",
         "S P1 | | P1 |"},
        {"a value in progress is canceled when switched off", "Position", "td 0 3 4; |; off; on; tm 0 5 5; |",
         "S P1 | off C on S P1 |"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Replaces the set with a new one and clears the devices, so rows can be added or
        // reordered freely.
        SetUp();
        Recorder rec;
        rec.Listen(*asset->FindAction(std::string("GameplayInput/") + c.action));
        Player(*asset, rec).Play(c.script);
        EXPECT_EQ(rec.log, c.expected);
        // Drops the set while the recorder it points to still exists; rec goes out of scope right
        // after.
        asset.reset();
    }
}

struct PositionCase {
    const char* what;
    const char* script;
    Vector2 expected;
};

// Reads the value after the script instead of listening. The rows settle which pointer counts: the
// mouse and the first finger share the action and the last of them to move wins, while a second
// finger changes nothing.
TEST_F(InputActions, PositionReadsFollowTheCursorAndTheFirstFingerOnly) {
    const PositionCase cases[] = {
        {"the cursor with no button held", "mm 10 20; |", {10, 20}},
        {"the first finger as it moves", "td 0 10 20; tm 0 30 40; |", {30, 40}},
        {"a second finger moves nothing", "td 0 10 20; |; td 1 70 80; tm 1 90 90; |", {10, 20}},
        {"where the first finger let go", "td 0 10 20; tu 0; |", {10, 20}},
        {"the pointer that moved last", "mm 10 20; td 0 5 6; |", {5, 6}},
        {"zero while switched off", "mm 10 20; |; off", {0, 0}},
        {"on again: where the cursor is now, before it moves", "mm 10 20; |; off; mm 50 60; |; on", {50, 60}},
        {"the Mobile group ignores the cursor", "mask Mobile; td 0 5 6; |; mm 1 1; |", {5, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Recorder rec;
        Player(*asset, rec).Play(c.script);
        // Read with no frame after the last op. In the "on again" row Enable alone must therefore
        // give (50,60), the place the cursor reached while the map was off.
        Vector2 v = asset->FindAction("GameplayInput/Position")->ReadValue<Vector2>();
        EXPECT_EQ(v.x, c.expected.x);
        EXPECT_EQ(v.y, c.expected.y);
        asset.reset();
    }
}

// Events must be worked through one at a time, each bringing the position up to date before the
// click it causes is announced. Applying the whole frame's moves first would make the first press
// read (50,50) instead of (5,5).
TEST_F(InputActions, APressListenerReadsWhereThePressIs) {
    struct Reader {
        InputAction* position;
        std::vector<Vector2> seen;
        // Asks another action for its value from inside a notification, as a real click handler
        // does to find out where the click landed.
        static void OnStart(void* self, const Ctx&) {
            auto* r = static_cast<Reader*>(self);
            r->seen.push_back(r->position->ReadValue<Vector2>());
        }
    } reader{position, {}};
    click->started.Subscribe(&reader, &Reader::OnStart);
    Feed(PK::Move, PD::Mouse, 0, {1, 1});
    Feed(PK::Down, PD::Mouse, 0, {5, 5});
    Feed(PK::Move, PD::Mouse, 0, {50, 50});
    Feed(PK::Up, PD::Mouse, 0, {50, 50});
    // The mouse let go one event earlier, so this finger begins a second press, which makes two
    // starts in one frame.
    Feed(PK::Down, PD::Touch, 0, {7, 8});
    Frame();
    // Must stop the test on a wrong count, as the next lines index both elements.
    ASSERT_EQ(reader.seen.size(), 2u);
    EXPECT_EQ(reader.seen[0], (Vector2{5, 5}));
    EXPECT_EQ(reader.seen[1], (Vector2{7, 8}));
    // The finger is still down after the frame, so the press that began with it is still in
    // progress.
    EXPECT_TRUE(click->IsPressed());
    EXPECT_EQ(click->ReadValue<float>(), 1.0f);
}

// A listener that, once, at the given notification, does something to the set.
struct Actor {
    // Off ends a press with a cancel, and OffOn does the same before switching on again. Dispose
    // empties the set but leaves the object alive, while Destroy frees the object in the middle of
    // its own notification.
    enum class Do { Off, OffOn, Dispose, Destroy };
    // The address of the test's own pointer, not of the set, so Destroy can free the set and the
    // test can then see null there.
    std::unique_ptr<InputActionAsset>* owner;
    std::string when;  // "S", "P1", "P0", "C"
    Do what;
    bool done = false;

    void Listen(InputAction& a) {
        a.started.Subscribe(this, [](void* s, const Ctx&) { static_cast<Actor*>(s)->At("S"); });
        a.performed.Subscribe(this, [](void* s, const Ctx& c) { static_cast<Actor*>(s)->At(c.ReadValueAsButton() ? "P1" : "P0"); });
        a.canceled.Subscribe(this, [](void* s, const Ctx&) { static_cast<Actor*>(s)->At("C"); });
    }
    // Called for each notification, but acts at the first one that matches.
    void At(const char* word) {
        if (done || when != word) return;
        // Set before the act, because Disable sends a cancel from inside the call and so comes
        // back here. Marked any later, an actor waiting for "C" could act a second time.
        done = true;
        // The owner is still filled at this point: the set itself is calling, and an actor that
        // has destroyed it returned above.
        InputActionMap* map = (*owner)->FindActionMap("GameplayInput");
        switch (what) {
            case Do::Off: map->Disable(); break;
            case Do::OffOn: map->Disable(); map->Enable(); break;
            case Do::Dispose: (*owner)->Dispose(); break;
            case Do::Destroy: owner->reset(); break;
        }
    }
};

// Checks that a step keeps to the rules when a listener changes the set under it: no word may
// follow a disposal or destruction, and a switch-off gives at most one end.
TEST_F(InputActions, ListenersMaySwitchOffOrDestroyTheSetInsideANotification) {
    using D = Actor::Do;
    struct Case {
        const char* what;
        const char* when;
        D act;
        const char* expected;
    };
    // The recorder listens first, so its log shows what reaches a listener after the act.
    // Play: press and release in one frame, then a press and a release in frames of their own.
    const Case cases[] = {
        {"off at the start: the end follows, nothing more of that press", "S", D::Off, "S C | | |"},
        {"off and on at the start: only a new press starts", "S", D::OffOn, "S C | S P1 | P0 C |"},
        {"off at the press's performed", "P1", D::Off, "S P1 C | | |"},
        {"off at the release's performed: one end", "P0", D::Off, "S P1 P0 C | | |"},
        {"off at the end", "C", D::Off, "S P1 P0 C | | |"},
        {"disposed at the start", "S", D::Dispose, "S | | |"},
        {"destroyed at the start", "S", D::Destroy, "S | | |"},
        {"destroyed at the release's performed", "P0", D::Destroy, "S P1 P0 | | |"},
        {"destroyed at the end", "C", D::Destroy, "S P1 P0 C | | |"},
    };
    // For "off at the start", the recorder logs S, the actor switches off and C follows inside
    // that call. The release still queued in this frame, and both later frames, then find the map
    // off, so the log reads "S C | | |".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Recorder rec;
        rec.Listen(*click);
        Actor actor{&asset, c.when, c.act};
        actor.Listen(*click);
        Feed(PK::Down, PD::Mouse, 0, {1, 1});
        Feed(PK::Up, PD::Mouse, 0, {1, 1});
        Frame();
        rec.Add("|", false);
        Feed(PK::Down, PD::Mouse, 0, {1, 1});
        Frame();
        rec.Add("|", false);
        Feed(PK::Up, PD::Mouse, 0, {1, 1});
        Frame();
        rec.Add("|", false);
        EXPECT_EQ(rec.log, c.expected);
        // A disposed set no longer counts as live even though its object remains. The null test
        // comes first because the destroying rows leave asset empty.
        EXPECT_EQ(InputSystem::liveSets(), asset && !asset->disposed() ? 1u : 0u);
        // Does nothing in the rows where the listener has already destroyed the set.
        asset.reset();
    }
}

// Both sets hear the same events, and each keeps its own press: switching off or destroying one
// must not end, delay or drop what the other hears.
TEST(InputActionSets, TwoLiveSetsDoNotInterfere) {
    InputDevices::Reset();
    auto a = Build(Fixture());
    auto b = Build(Fixture());
    ASSERT_TRUE(a && b);
    Recorder rec;
    rec.prefix = "a";
    rec.Listen(*a->FindAction("GameplayInput/Click"));
    Recorder recB;
    recB.prefix = "b";
    recB.Listen(*b->FindAction("GameplayInput/Click"));
    a->Enable();
    b->Enable();

    Feed(PK::Down, PD::Touch, 0, {1, 1});
    Frame();
    a->FindActionMap("GameplayInput")->Disable();  // ends a's press only
    Feed(PK::Up, PD::Touch, 0, {1, 1});
    Frame();
    // The switch-off cut a's press short, hence no P0 and no second C when the finger lifts; b
    // goes through the full press.
    EXPECT_EQ(rec.log, "aS aP1 aC");
    EXPECT_EQ(recB.log, "bS bP1 bP0 bC");

    // One set destroyed by its own listener mid-event: the other still hears the event.
    std::unique_ptr<InputActionAsset>* owner = &a;
    a->FindActionMap("GameplayInput")->Enable();
    // The listener gets the address of the owning pointer and frees the set that is calling it,
    // while the same event still has to reach b.
    a->FindAction("GameplayInput/Click")->started.Subscribe(owner, [](void* o, const Ctx&) {
        static_cast<std::unique_ptr<InputActionAsset>*>(o)->reset();
    });
    recB.log.clear();
    Feed(PK::Down, PD::Mouse, 0, {2, 2});
    Frame();
    EXPECT_FALSE(a);
    EXPECT_EQ(recB.log, "bS bP1");
    EXPECT_EQ(InputSystem::liveSets(), 1u);
    b.reset();
    EXPECT_EQ(InputSystem::liveSets(), 0u);
    InputDevices::Reset();
}

// Unlike Disable, Dispose sends no cancel for a press in progress. The log stays at "S P1" both
// when the set is disposed and when the button comes up. A listener that needs an end must
// therefore be served by Disable first.
TEST(InputActionSets, DisposingDropsListenersAndEndsNothing) {
    InputDevices::Reset();
    auto a = Build(Fixture());
    Recorder rec;
    rec.Listen(*a->FindAction("GameplayInput/Click"));
    a->Enable();
    Feed(PK::Down, PD::Mouse, 0, {1, 1});
    Frame();
    a->Dispose();
    EXPECT_TRUE(a->disposed());
    EXPECT_EQ(a->FindAction("GameplayInput/Click"), nullptr);
    a->Enable();  // harmless on an empty set
    Feed(PK::Up, PD::Mouse, 0, {1, 1});
    Frame();
    EXPECT_EQ(rec.log, "S P1");
    InputDevices::Reset();
}

struct PathCase {
    const char* path;
    InputControlPath::Device device;
    InputControlPath::Control control;
    // The finger the path names; 0 for the mouse, for paths that name no finger and for paths that
    // bind nothing.
    int touch;
    bool mouse, touch0, touch1;  // which pointers' events it hears
};

// A path that isn't known parses to None for device and control and matches no event, rather than
// failing.
TEST(InputControlPaths, KnownPathsNameTheirControlAndOthersBindNothing) {
    using Dv = InputControlPath::Device;
    using Ct = InputControlPath::Control;
    // The refused rows mark the edges: the device needs its angle brackets, "touch10" must not be
    // read as touch1, "pressure" must not pass as press, and a button known for the mouse isn't
    // one for the general pointer. Letter case makes no difference.
    const PathCase cases[] = {
        {"<Mouse>/leftButton", Dv::Mouse, Ct::Press, 0, true, false, false},
        {"<mouse>/LEFTBUTTON", Dv::Mouse, Ct::Press, 0, true, false, false},
        {"<Mouse>/position", Dv::Mouse, Ct::Position, 0, true, false, false},
        {"<Touchscreen>/touch0/press", Dv::Touch, Ct::Press, 0, false, true, false},
        {"<Touchscreen>/touch1/position", Dv::Touch, Ct::Position, 1, false, false, true},
        {"<Touchscreen>/primaryTouch/position", Dv::Touch, Ct::Position, 0, false, true, false},
        {"<Touchscreen>/press", Dv::Touch, Ct::Press, 0, false, true, false},
        {"<Pointer>/press", Dv::Pointer, Ct::Press, 0, true, true, false},
        {"<Pointer>/position", Dv::Pointer, Ct::Position, 0, true, true, false},
        {"<Mouse>/rightButton", Dv::None, Ct::None, 0, false, false, false},
        {"<Pointer>/leftButton", Dv::None, Ct::None, 0, false, false, false},
        {"<Touchscreen>/touch10/press", Dv::None, Ct::None, 0, false, false, false},
        {"<Touchscreen>/touch*/press", Dv::None, Ct::None, 0, false, false, false},
        {"<Touchscreen>/touch0/pressure", Dv::None, Ct::None, 0, false, false, false},
        {"<Keyboard>/w", Dv::None, Ct::None, 0, false, false, false},
        {"Mouse/leftButton", Dv::None, Ct::None, 0, false, false, false},
        {"<Mouse>", Dv::None, Ct::None, 0, false, false, false},
        {"", Dv::None, Ct::None, 0, false, false, false},
    };
    // The mouse event carries finger 0 just like the first touch, so Matches has to look at the
    // device before the finger number can mean anything.
    auto event = [](PD d, int finger) {
        PointerEvent e;
        e.device = d;
        e.finger = finger;
        return e;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        InputControlPath p = InputControlPath::Parse(c.path);
        EXPECT_EQ(p.device, c.device);
        EXPECT_EQ(p.control, c.control);
        EXPECT_EQ(p.touch, c.touch);
        EXPECT_EQ(p.Matches(event(PD::Mouse, 0)), c.mouse);
        EXPECT_EQ(p.Matches(event(PD::Touch, 0)), c.touch0);
        EXPECT_EQ(p.Matches(event(PD::Touch, 1)), c.touch1);
    }
}

// A gate may keep its set in a static: that one is destroyed after the system's own state.
std::unique_ptr<InputActionAsset> s_heldUntilExit;

// The body runs in a child process, where std::exit runs the destructors of statics but not of
// locals. A crash while the held set is destroyed would change the exit code. The parent's own
// pointer stays empty.
TEST(InputActionSetsDeathTest, ASetHeldInAStaticIsDestroyedCleanlyAtExit) {
    EXPECT_EXIT(
        {
            InputDevices::Reset();
            s_heldUntilExit = Build(Fixture());
            s_heldUntilExit->Enable();
            Frame();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Such a path stays in the action's bindings, so a description keeps its order and count, but it
// drives nothing and does not hinder the bindings beside it.
TEST(InputActionSets, UnknownPathsAreKeptBindNothingAndAreLoggedOnce) {
    InputDevices::Reset();
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be taken out again before the test ends.
    // The text arrives as a view and is copied into a string here.
    Log::SetSink([&](std::string_view t) { lines.emplace_back(t); });
    // The two odd names appear in no other test here. A repeated path isn't logged again, so a
    // name met earlier could leave this test without its line.
    const std::string json = R"~({"name": "Odd", "maps": [{"name": "M", "actions": [{"name": "Fire"}],
        "bindings": [{"path": "<Gamepad>/oddTestTrigger", "action": "Fire"},
                     {"path": "<Mouse>/oddTestButton", "action": "Fire"},
                     {"path": "<Mouse>/leftButton", "action": "Fire"}]}]})~";
    auto a = Build(json);
    auto b = Build(json);
    Log::SetSink({});
    // Two builds with two unknown paths each still give one line: the first build names both paths
    // together and the second adds nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("'Odd'"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("<Gamepad>/oddTestTrigger, <Mouse>/oddTestButton"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("leftButton"), std::string::npos) << lines[0];

    InputAction& fire = *a->FindAction("Fire");
    ASSERT_EQ(fire.bindings().size(), 3u);
    EXPECT_EQ(fire.bindings()[0].path, "<Gamepad>/oddTestTrigger");
    Recorder rec;
    rec.Listen(fire);
    a->Enable();
    Feed(PK::Down, PD::Mouse, 0, {1, 1});
    Feed(PK::Up, PD::Mouse, 0, {1, 1});
    Frame();
    EXPECT_EQ(rec.log, "S P1 C");  // the one known binding works; no interaction: no release performed
    InputDevices::Reset();
}

// Each held part adds its direction, and each change of the sum performs once. The left part has a
// path that binds nothing and adds nothing.
TEST(InputActionSets, AVectorCompositeAddsUpItsHeldParts) {
    InputDevices::Reset();
    auto a = Build(R"~({"maps": [{"name": "M", "actions": [{"name": "Move", "type": "Value", "expectedControlType": "Vector2"}],
        "bindings": [{"name": "Arrows", "path": "2DVector(mode=1)", "action": "Move", "isComposite": true},
                     {"name": "up", "path": "<Mouse>/leftButton", "action": "Move", "isPartOfComposite": true},
                     {"name": "right", "path": "<Touchscreen>/touch1/press", "action": "Move", "isPartOfComposite": true},
                     {"name": "left", "path": "<Keyboard>/a", "action": "Move", "isPartOfComposite": true}]}]})~");
    ASSERT_TRUE(a);
    InputAction& move = *a->FindAction("M/Move");
    Recorder rec;
    rec.Listen(move);
    a->Enable();
    Feed(PK::Down, PD::Mouse, 0, {1, 1});
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0, 1}));
    Feed(PK::Down, PD::Touch, 1, {1, 1});
    Frame();
    // With up and right both held the sum is (1,1), not shortened to length one.
    EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{1, 1}));
    Feed(PK::Up, PD::Mouse, 0, {1, 1});
    Feed(PK::Up, PD::Touch, 1, {1, 1});
    Frame();
    EXPECT_EQ(move.ReadValue<Vector2>(), (Vector2{0, 0}));
    // The first two P1 come from (0,1) and (1,1). The two releases share a frame but count one by
    // one: letting go of up leaves (1,0), which is the third P1, and letting go of right gives
    // zero, which ends the action.
    EXPECT_EQ(rec.log, "S P1 P1 P1 C");
    InputDevices::Reset();
}

// The action lasts as long as either control is held. The second press leaves the value at 1 and
// so performs nothing, and the first release must not end it.
TEST(InputActionSets, AValueHeldByTwoControlsEndsWithTheLastRelease) {
    InputDevices::Reset();
    auto a = Build(R"~({"maps": [{"name": "M", "actions": [{"name": "Hold", "type": "Value"}], "bindings": [
        {"path": "<Mouse>/leftButton", "action": "Hold"}, {"path": "<Touchscreen>/press", "action": "Hold"}]}]})~");
    ASSERT_TRUE(a);
    InputAction& hold = *a->FindAction("M/Hold");
    Recorder rec;
    rec.Listen(hold);
    a->Enable();
    Feed(PK::Down, PD::Mouse, 0, {1, 1});
    Frame();
    Feed(PK::Down, PD::Touch, 0, {1, 1});
    Frame();
    Feed(PK::Up, PD::Mouse, 0, {1, 1});
    Frame();
    EXPECT_TRUE(hold.IsPressed()) << "the finger still holds it";
    EXPECT_EQ(hold.ReadValue<float>(), 1);
    Feed(PK::Up, PD::Touch, 0, {1, 1});
    Frame();
    EXPECT_FALSE(hold.IsPressed());
    EXPECT_EQ(rec.log, "S P1 C") << "a second press changes nothing";
    InputDevices::Reset();
}

// A composite cut off mid-hold starts afresh with the next press of the same part, whether
// its map was switched off and on or a binding mask was set meanwhile.
TEST(InputActionSets, ACompositeCutOffMidHoldStartsAgainOnTheNextPress) {
    struct Case {
        const char* type;
        bool byMask;
    };
    // Covers both action types with both ways of being cut off, as each pair must give the same
    // log.
    for (const Case c : {Case{"Value", false}, Case{"Value", true}, Case{"Button", false}, Case{"Button", true}}) {
        SCOPED_TRACE(std::string(c.type) + (c.byMask ? " cut by a mask" : " cut by switching off"));
        InputDevices::Reset();
        // The type is spliced in between two raw strings, so the first ends and the second begins
        // with the quote mark that surrounds it.
        std::string json = R"~({"maps": [{"name": "M", "actions": [{"name": "Move", "type": ")~";
        json.append(c.type).append(R"~("}], "bindings": [
            {"name": "Arrows", "path": "2DVector", "action": "Move", "isComposite": true},
            {"name": "up", "path": "<Mouse>/leftButton", "action": "Move", "isPartOfComposite": true}]}]})~");
        auto a = Build(json);
        ASSERT_TRUE(a);
        InputAction& move = *a->FindAction("M/Move");
        Recorder rec;
        rec.Listen(move);
        a->Enable();
        Feed(PK::Down, PD::Mouse, 0, {1, 1});
        Frame();
        if (c.byMask) {
            a->SetBindingMask("");
        } else {
            a->Disable();
            a->Enable();
        }
        // Belongs to the press that was cut off and must add no word. It must also clear the
        // part's held state, or the next press would look like no change.
        Feed(PK::Up, PD::Mouse, 0, {1, 1});
        Frame();
        Feed(PK::Down, PD::Mouse, 0, {1, 1});
        Frame();
        EXPECT_TRUE(move.IsPressed());
        Feed(PK::Up, PD::Mouse, 0, {1, 1});
        Frame();
        // The first C comes from the cut, the second from the real release. No interaction is set,
        // so neither press has a P0.
        EXPECT_EQ(rec.log, "S P1 C S P1 C");
    }
    InputDevices::Reset();
}

// Pins down what the other tests take from the JSON fixture, so an edit to it fails here with a
// clear message. Twelve actions in all, ten of them in the UI map, leave two for gameplay.
TEST(InputActionSets, TheFixtureDescribesTheGameplayAndUIMaps) {
    auto a = Build(Fixture());
    ASSERT_TRUE(a);
    ASSERT_EQ(a->actionMaps().size(), 2u);
    EXPECT_EQ(a->FindActionMap("UI")->actions().size(), 10u);
    EXPECT_EQ(a->allActions().size(), 12u);
    const InputControlScheme* mobile = a->FindControlScheme("Mobile");
    ASSERT_TRUE(mobile);
    EXPECT_EQ(mobile->bindingGroup, "Mobile");
    ASSERT_EQ(mobile->devices.size(), 1u);
    EXPECT_EQ(mobile->devices[0].devicePath, "<Touchscreen>");
    EXPECT_FALSE(a->FindActionMap("GameplayInput")->enabled());  // built switched off
    EXPECT_EQ(a->FindAction("Click"), a->FindAction("GameplayInput/Click"));  // first map first
    EXPECT_EQ(a->FindAction("UI/Nothing"), nullptr);
}

// Each row is a description that must be refused, with a piece of the message that has to name the
// place, by index and name where there is one, and the reason.
TEST(InputActionDefinitions, BrokenDescriptionsSayWhereAndWhy) {
    // Wraps the given lists in one map named M, so a row shows just the part that is wrong;
    // bindings default to an empty list.
    const auto map = [](std::string actions, std::string bindings = "[]") {
        std::string s = R"~({"maps": [{"name": "M", "actions": )~";
        s.append(actions).append(R"~(, "bindings": )~").append(bindings).append("}]}");
        return s;
    };
    const std::string click = R"~([{"name": "Click"}])~";
    // Unknown fields are refused, which is what turns a slip like "intractions" into an error.
    // Among the composite rows, one puts a plain binding between the composite and its part: that
    // closes the composite, so the part at index 2 has nothing to belong to.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "not valid JSON: parse error at line 1, column 1"},
        {"{\"maps\": [", "not valid JSON: parse error at line 1"},
        {R"~({"maps": [], "version": 1e999})~", "not valid JSON: number overflow"},
        {"[]", "expected an object, got a list"},
        {"{}", "maps: missing"},
        {R"~({"maps": {}})~", "maps: expected a list, got an object"},
        {R"~({"maps": [], "schemes": []})~", "schemes: unknown field"},
        {R"~({"maps": [{"actions": []}]})~", "maps[0]: name: missing"},
        {R"~({"maps": [{"name": 3}]})~", "maps[0]: name: expected a text, got a number"},
        {R"~({"maps": [{"name": "M"}, {"name": "M"}]})~", "maps[1] 'M': a second map of this name"},
        {map(R"~([{"name": "Click", "type": "Buton"}])~"),
         "maps[0] 'M': actions[0] 'Click': type: expected Button, Value or PassThrough, got 'Buton'"},
        {map(R"~([{"name": "Click"}, {"name": "Click"}])~"), "actions[1] 'Click': a second action of this name"},
        {map(R"~([{"name": "A/B"}])~"), "actions[0] 'A/B': name: must not hold '/'"},
        {map(R"~([{"name": "Click", "intractions": ""}])~"), "actions[0] 'Click': intractions: unknown field"},
        {map(R"~([{"name": "Click", "interactions": "Hold"}])~"), "interactions: unknown interaction 'Hold'"},
        {map(R"~([{"name": "Click", "interactions": "Press(behavior=3)"}])~"), "interactions: behavior must be 0"},
        {map(R"~([{"name": "Click", "interactions": "Press(behaviour=2)"}])~"), "unknown Press parameter 'behaviour'"},
        {map(R"~([{"name": "Click", "interactions": "Press(behavior=2"}])~"), "expected Name(param=value,...)"},
        {map(R"~([{"name": "Click", "interactions": "Press;Press"}])~"), "one interaction per action at most"},
        {map(R"~([{"name": "Point", "type": "Value", "interactions": "Press"}])~"), "Press needs a Button action"},
        {map(R"~([{"name": "Click", "processors": "invert"}])~"), "actions[0] 'Click': processors: not supported"},
        {map(click, R"~([{"path": "<Mouse>/leftButton", "action": "Clik"}])~"),
         "maps[0] 'M': bindings[0]: action: no action 'Clik' in the map"},
        {map(click, R"~([{"path": "<Mouse>/leftButton"}])~"), "bindings[0]: action: missing"},
        {map(click, R"~([{"name": "up", "path": "<Mouse>/leftButton", "action": "Click", "isPartOfComposite": true}])~"),
         "bindings[0]: a composite part with no composite binding before it"},
        {map(R"~([{"name": "Click"}, {"name": "Move", "type": "Value"}])~",
             R"~([{"path": "2DVector", "action": "Move", "isComposite": true},
                 {"name": "up", "path": "<Mouse>/leftButton", "action": "Move", "isPartOfComposite": true},
                 {"name": "down", "path": "<Touchscreen>/press", "action": "Click", "isPartOfComposite": true}])~"),
         "bindings[2]: action: a part must drive its composite's action 'Move'"},
        {map(R"~([{"name": "Click"}, {"name": "Move", "type": "Value"}])~",
             R"~([{"path": "2DVector", "action": "Move", "isComposite": true},
                 {"path": "<Mouse>/leftButton", "action": "Click"},
                 {"name": "up", "path": "<Touchscreen>/press", "action": "Move", "isPartOfComposite": true}])~"),
         "bindings[2]: a composite part with no composite binding before it"},
        {map(click, R"~([{"path": "2DVector", "action": "Click", "isComposite": "yes"}])~"),
         "bindings[0]: isComposite: expected true or false, got a text"},
        {map(click, R"~([{"path": "<Mouse>/leftButton", "action": "Click", "interactions": "Press"}])~"),
         "bindings[0]: interactions: not supported on a binding"},
        {R"~({"maps": [], "controlSchemes": [{"name": "Mouse", "devices": [{"isOptional": false}]}]})~",
         "controlSchemes[0] 'Mouse': devices[0]: devicePath: missing"},
        {R"~({"maps": [], "controlSchemes": [{"name": "A"}, {"name": "A"}]})~",
         "controlSchemes[1] 'A': a second control scheme of this name"},
    };
    for (const auto& [json, expected] : cases) {
        SCOPED_TRACE(json);
        std::string error;
        EXPECT_EQ(InputActionAsset::FromJson(json, error), nullptr);
        // Looks for a piece of the message, so rows may leave out the leading map or trailing
        // details where those aren't the point.
        EXPECT_NE(error.find(expected), std::string::npos) << error;
        // No message may contain this phrase; a parse failure is told by its place and cause.
        EXPECT_EQ(error.find("last read"), std::string::npos) << error;
    }
}

// Loading goes by a path relative to the content folder, which TempContent provides for the length
// of the test.
TEST(InputActionDefinitions, ContentFilesAreLoadedOnceAndSayWhatIsWrong) {
    TestSupport::TempContent content;
    content.Write("input/Good.json", Fixture());
    content.Write("input/Broken.json", R"~({"maps": [{"name": "M", "actions": [{"name": "Click", "type": 1}]}]})~");
    std::string error;
    const InputActionDefinition* good = InputActionDefinition::LoadResource("input/Good.json", error);
    ASSERT_TRUE(good) << error;
    // Compares addresses: the second load must hand back the very same definition, not an equal
    // copy.
    EXPECT_EQ(InputActionDefinition::LoadResource("input/Good.json", error), good);
    EXPECT_EQ(good->path(), "input/Good.json");
    EXPECT_EQ(InputActionDefinition::LoadResource("input/Broken.json", error), nullptr);
    // rfind with position 0 matches at the start alone, so the message has to begin with the place
    // in the description.
    EXPECT_EQ(error.rfind("maps[0] 'M': actions[0] 'Click': type: expected a text", 0), 0u)
        << error;
    // A path that climbs out of the content folder is refused.
    EXPECT_EQ(InputActionDefinition::LoadResource("../outside.json", error), nullptr);
    EXPECT_EQ(InputActionDefinition::LoadResource("input/Missing.json", error), nullptr);
    // The error string is reused, but no earlier message has cause to hold this file name, so
    // leftover text can't satisfy the check.
    EXPECT_NE(error.find("Missing.json"), std::string::npos) << error;
}

}  // namespace
