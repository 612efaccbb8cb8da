/*
 * Tests how pointer events find their way to UI objects and buttons. The fixture builds a world
 * with three overlapping or separate boxes, feeds events through the input queue, steps the event
 * system, and compares the log written by the recorders on those boxes with the expected order.
 * Button tests build on the same fixture and cover click listeners, tints and objects destroyed in
 * the middle of a click. The log, the input queue and the screen size are shared by all tests, so
 * they are reset between them. The last test loads buttons from scene text instead of building
 * them in code.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "UITestSupport.h"
#include "platform/InputDevices.h"
#include "platform/SceneLoader.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIEventSystem.h"

using namespace Platform;
using namespace UITest;

namespace {

using Kind = PointerEvent::Kind;
using Device = PointerEvent::Device;

// One pointer event in a table. The defaults make it a mouse event, so mouse rows give only kind
// and position; touch rows name the device, and a finger other than 0 stands for an extra finger.
struct Step {
    Kind kind;
    Vector2 at;
    Device device = Device::Mouse;
    int finger = 0;
};

// back (100..300, 100..300), front over its right part (210..310, 150..250), other apart.
class UIEvents : public ::testing::Test {
public:
    void SetUp() override {
        RegisterTypes();
        Screen::Set(1280, 720);
        Build();
    }
    // Input state and screen size outlive the fixture, so they are put back here; otherwise the
    // next test would start with leftover events or a 1280x720 screen.
    void TearDown() override {
        InputDevices::Reset();
        Screen::Set(0, 0);
    }
    // A new world with the three boxes, for the next case of a table.
    void Build() {
        // The old world is destroyed before the new one is made. With the assignment alone,
        // make_unique would run first and both worlds would exist for a moment. Every pointer
        // taken from the earlier world is invalid from here on.
        worldPtr.reset();
        worldPtr = std::make_unique<World>();
        world = worldPtr.get();
        InputDevices::Reset();
        // Cleared after the old world is gone, so nothing recorded up to and including its
        // destruction can show up in the next case.
        PointerLog().clear();
        canvas = PixelCanvas(*world, "canvas", 1280, 720);
        back = BoxImage(*world, canvas->transform(), "back", {200, 200}, {200, 200});
        front = BoxImage(*world, canvas->transform(), "front", {260, 200}, {100, 100});
        other = BoxImage(*world, canvas->transform(), "other", {600, 200}, {100, 100});
        for (Image* i : {back, front, other}) i->gameObject().AddComponent<PointerRecorder>();
        // Looks the service up without creating it. The canvas made above is what brings it in,
        // which TheCanvasBringsTheService checks.
        ui = world->FindService<UIEventSystem>();
        // Runs after the recorders are attached, so a component added by a derived fixture comes
        // after the recorder on the same object. The destroy test depends on that order.
        OnBuilt();
    }
    virtual void OnBuilt() {}

    // Through the device queue, as a frame would see it.
    void Send(const Step& s) {
        // Each event gets a frame of its own: it is queued, BeginFrame hands it to the frame, and
        // Step delivers it. Destroyed objects are flushed only after Step, so a listener may
        // destroy the object whose event is still being delivered.
        PointerEvent e;
        e.kind = s.kind;
        e.position = s.at;
        e.device = s.device;
        e.finger = s.finger;
        InputDevices::Feed(e);
        InputDevices::BeginFrame();
        ui->Step();
        world->FlushDestroyed();
    }
    void Tap(Vector2 at, Device device = Device::Mouse) {
        Send({Kind::Down, at, device});
        Send({Kind::Up, at, device});
    }

    std::unique_ptr<World> worldPtr;
    // A second world for the case about foreign canvases. The table resets it before each case so
    // that its canvas cannot affect the rows that follow.
    std::unique_ptr<World> elsewhere;
    World* world = nullptr;
    Canvas* canvas = nullptr;
    Image *back = nullptr, *front = nullptr, *other = nullptr;
    UIEventSystem* ui = nullptr;
};

TEST_F(UIEvents, TheCanvasBringsTheService) { ASSERT_NE(ui, nullptr); }

// Each row starts from a newly built world, changes one thing and asks what lies under a point. At
// 260, 200 front covers back, so the answer is front unless the change hides it, lets the pointer
// through or puts something above it.
TEST_F(UIEvents, TopmostHitGraphicWins) {
    struct Case {
        const char* name;
        Vector2 at;
        std::function<void(UIEvents&)> change;
        const char* hit;  // nullptr: nothing
    } cases[] = {
        {"the later sibling is on top", {260, 200}, [](UIEvents&) {}, "front"},
        {"only the back there", {120, 200}, [](UIEvents&) {}, "back"},
        {"a transparent graphic still catches the pointer", {260, 200}, [](UIEvents& t) { t.front->color.a = 0; },
         "front"},
        {"raycastTarget off lets the pointer through", {260, 200}, [](UIEvents& t) { t.front->raycastTarget = false; },
         "back"},
        {"an inactive object is not hit", {260, 200}, [](UIEvents& t) { t.front->gameObject().SetActive(false); },
         "back"},
        {"a disabled graphic is not hit", {260, 200}, [](UIEvents& t) { t.front->SetEnabled(false); }, "back"},
        {"an inactive parent hides its children", {260, 200},
         [](UIEvents& t) { t.canvas->gameObject().SetActive(false); }, nullptr},
        {"a circle's corner is not the circle", {212, 152}, [](UIEvents& t) { t.front->shape = ImageShape::Circle; },
         "back"},
        {"a canvas sorted above wins", {260, 200},
         [](UIEvents& t) {
             // Sorting order 5 beats the first canvas, and the cover fills the whole 1280x720
             // screen, so it lies over the probed point whatever the boxes do.
             Canvas* top = PixelCanvas(*t.world, "top", 1280, 720, 5);
             BoxImage(*t.world, top->transform(), "cover", {640, 360}, {1280, 720});
         },
         "cover"},
        {"a canvas sorted below loses", {260, 200},
         [](UIEvents& t) {
             Canvas* low = PixelCanvas(*t.world, "low", 1280, 720, -5);
             BoxImage(*t.world, low->transform(), "under", {640, 360}, {1280, 720});
         },
         "front"},
        {"a tie goes to the canvas enabled later", {260, 200},
         [](UIEvents& t) {
             Canvas* tie = PixelCanvas(*t.world, "tie", 1280, 720);
             BoxImage(*t.world, tie->transform(), "cover", {640, 360}, {1280, 720});
         },
         "cover"},
        {"enabled again, a canvas is later", {260, 200},
         [](UIEvents& t) {
             Canvas* tie = PixelCanvas(*t.world, "tie", 1280, 720);
             BoxImage(*t.world, tie->transform(), "cover", {640, 360}, {1280, 720});
             // With equal sorting orders the canvas enabled last is on top. The new canvas would
             // win as in the row before, but switching the first one off and on makes it the later
             // of the two, and front wins again.
             t.canvas->SetEnabled(false);
             t.canvas->SetEnabled(true);
         },
         "front"},
        {"a disabled canvas is not hit", {260, 200}, [](UIEvents& t) { t.canvas->SetEnabled(false); }, nullptr},
        {"another world's canvas is not hit", {900, 600},
         [](UIEvents& t) {
             // The point 900, 600 is empty in the tested world, so any hit there could come only
             // from this other world's cover.
             t.elsewhere = std::make_unique<World>();
             Canvas* far = PixelCanvas(*t.elsewhere, "far", 1280, 720, 5);
             BoxImage(*t.elsewhere, far->transform(), "cover", {640, 360}, {1280, 720});
         },
         nullptr},
        {"outside everything", {900, 600}, [](UIEvents&) {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        elsewhere.reset();
        Build();
        c.change(*this);
        GameObject* hit = ui->Raycast(c.at);
        if (!c.hit) {
            // The name is read only when the check fails, and it fails only when hit is not null,
            // so the null pointer is never followed.
            EXPECT_EQ(hit, nullptr) << hit->name();
            EXPECT_FALSE(ui->IsPointerOverUI(c.at));
        } else {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->name(), c.hit);
            EXPECT_TRUE(ui->IsPointerOverUI(c.at));
        }
    }
}

// The logs pin down three rules. A click needs the press and the release on the same object,
// wherever the pointer went in between. Up goes to the object that was pressed, even if the
// release is elsewhere. Hover is brought up to date before the release: down at 120, 200 and up at
// 600, 200 gives back.Exit and other.Enter first, then back.Up. A lifted finger also ends its
// hover, while a mouse goes on hovering.
TEST_F(UIEvents, DownUpClickEnterAndExit) {
    using V = std::vector<std::string>;
    struct Case {
        const char* name;
        std::vector<Step> steps;
        V log;
    } cases[] = {
        {"a tap on the front object", {{Kind::Down, {260, 200}}, {Kind::Up, {260, 200}}},
         {"front.Enter", "front.Down", "front.Up", "front.Click"}},
        {"down on one, up on another: no click",
         {{Kind::Down, {120, 200}}, {Kind::Move, {600, 200}}, {Kind::Up, {600, 200}}},
         {"back.Enter", "back.Down", "back.Exit", "other.Enter", "back.Up"}},
        {"released elsewhere with no move in between",
         {{Kind::Down, {120, 200}}, {Kind::Up, {600, 200}}},
         {"back.Enter", "back.Down", "back.Exit", "other.Enter", "back.Up"}},
        {"dragged off and back before the release: a click",
         {{Kind::Down, {120, 200}}, {Kind::Move, {600, 200}}, {Kind::Move, {130, 210}}, {Kind::Up, {130, 210}}},
         {"back.Enter", "back.Down", "back.Exit", "other.Enter", "other.Exit", "back.Enter", "back.Up", "back.Click"}},
        {"the mouse moving over without a press",
         {{Kind::Move, {120, 200}}, {Kind::Move, {260, 200}}, {Kind::Move, {900, 600}}},
         {"back.Enter", "back.Exit", "front.Enter", "front.Exit"}},
        {"a finger tap leaves at the lift",
         {{Kind::Down, {260, 200}, Device::Touch}, {Kind::Up, {260, 200}, Device::Touch}},
         {"front.Enter", "front.Down", "front.Up", "front.Click", "front.Exit"}},
        {"a finger dragged off",
         {{Kind::Down, {120, 200}, Device::Touch}, {Kind::Move, {600, 200}, Device::Touch},
          {Kind::Up, {600, 200}, Device::Touch}},
         {"back.Enter", "back.Down", "back.Exit", "other.Enter", "back.Up", "other.Exit"}},
        {"a second finger is not the UI's",
         {{Kind::Down, {260, 200}, Device::Touch, 1}, {Kind::Up, {260, 200}, Device::Touch, 1}}, {}},
        {"a press that began off the UI clicks nothing",
         {{Kind::Down, {900, 600}}, {Kind::Move, {260, 200}}, {Kind::Up, {260, 200}}},
         {"front.Enter"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        for (const Step& s : c.steps) Send(s);
        EXPECT_EQ(PointerLog(), c.log);
    }
}

TEST_F(UIEvents, EventsOfOneFrameAreTakenInOrder) {
    // A whole tap inside one frame still clicks.
    PointerEvent down{Kind::Down, Device::Mouse, 0, {260, 200}};
    PointerEvent up{Kind::Up, Device::Mouse, 0, {260, 200}};
    InputDevices::Feed(down);
    InputDevices::Feed(up);
    // Both events are handed over by one BeginFrame and handled by one Step. Send would not do
    // here, because it gives each event a separate frame.
    InputDevices::BeginFrame();
    ui->Step();
    EXPECT_EQ(PointerLog(), (std::vector<std::string>{"front.Enter", "front.Down", "front.Up", "front.Click"}));
}

TEST_F(UIEvents, ALabelOverAButtonDoesNotHideIt) {
    auto* button = front->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe(&clicks, [](void* n) { ++*static_cast<int*>(n); });
    // Positioned within front, whose size is 100x100, so 50, 50 is its centre and the label lies
    // right under the tap at 260, 200.
    GameObject* label = Box(*world, front->transform(), "label", {50, 50}, {80, 40});
    label->AddComponent<Text>()->text = "Go";
    Tap({260, 200});
    // The label is what the ray hits, yet the log and the click below belong to front. The object
    // that is hit and the one that receives the events can differ: a child that does not handle
    // them leaves them to its parent.
    EXPECT_EQ(ui->Raycast({260, 200}), label);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(PointerLog(), (std::vector<std::string>{"front.Enter", "front.Down", "front.Up", "front.Click"}));
}

// ---- buttons ----

class Buttons : public UIEvents {
public:
    // Runs in every Build, so the button pointer follows the newest world and not one that has
    // been destroyed.
    void OnBuilt() override { button = front->gameObject().AddComponent<Button>(); }
    Button* button = nullptr;
};

// These listeners are plain functions without a context argument, so they reach the log and the
// button through static pointers. The test must set both before the first tap, and they are good
// only while that test runs.
struct Listener {
    static inline std::vector<std::string>* log = nullptr;
    static inline Button* button = nullptr;
    // Changes the list while the click is still going through it: B is taken out before its turn
    // and C is added at the end.
    static void A() {
        log->push_back("A");
        button->onClick.Unsubscribe(&B);
        button->onClick.Subscribe(&C);
    }
    static void B() { log->push_back("B"); }
    static void C() { log->push_back("C"); }
};

TEST_F(Buttons, ListenersAddedAndRemovedDuringAClick) {
    std::vector<std::string> log;
    Listener::log = &log;
    Listener::button = button;
    button->onClick.Subscribe(&Listener::A);
    button->onClick.Subscribe(&Listener::B);
    Tap({260, 200});
    // B went before its turn; C comes from the next click on.
    EXPECT_EQ(log, (std::vector<std::string>{"A"}));
    // A has to go before the second tap. Left in, it would log another A and subscribe C once
    // more.
    button->onClick.Unsubscribe(&Listener::A);
    Tap({260, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"A", "C"}));
}

TEST_F(Buttons, NotInteractableMeansNoClickAndADisabledLook) {
    int clicks = 0;
    button->onClick.Subscribe(&clicks, [](void* n) { ++*static_cast<int*>(n); });
    button->SetInteractable(false);
    Tap({260, 200});
    EXPECT_EQ(clicks, 0);
    // The disabled look lowers the tint's alpha and the pressed look lowers its red, so the tests
    // can tell which of the two is in force.
    EXPECT_LT(front->tint().a, 1.0f);
    EXPECT_TRUE(ui->IsPointerOverUI({260, 200}));  // still in the way of what lies under it

    button->SetInteractable(true);
    EXPECT_EQ(front->tint(), (Color{1, 1, 1, 1}));
    Tap({260, 200});
    EXPECT_EQ(clicks, 1);

    // A disabled button component takes no click either.
    button->SetEnabled(false);
    Tap({260, 200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, PressedTintOnlyWhileHeldOverIt) {
    Send({Kind::Down, {260, 200}});
    EXPECT_TRUE(button->pressed());
    EXPECT_LT(front->tint().r, 1.0f);
    // The button is still held down, only moved off. That drops the pressed look without ending
    // the press, so moving back over it shows the look again with no new Down.
    Send({Kind::Move, {900, 600}});
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(front->tint(), (Color{1, 1, 1, 1}));
    Send({Kind::Move, {260, 200}});
    EXPECT_TRUE(button->pressed());
    Send({Kind::Up, {260, 200}});
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(front->tint(), (Color{1, 1, 1, 1}));

    // Switched off while held, it lets go of the pressed look but keeps a disabled one.
    Send({Kind::Down, {260, 200}});
    button->SetEnabled(false);
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(front->tint(), (Color{1, 1, 1, 1}));
    button->SetEnabled(true);
    // Not interactable first, then disabled as a component. The second switch clears only the
    // pressed state, so the faded alpha must remain.
    button->SetInteractable(false);
    button->SetEnabled(false);
    EXPECT_LT(front->tint().a, 1.0f);
}

// Shared by listeners that take no context. Destroy removes whatever the test chose as target, and
// After counts the calls that come later in the same click, so the test has to set all three
// values before each tap.
struct Destroyer {
    static inline World* world = nullptr;
    static inline GameObject* target = nullptr;
    static inline int after = 0;
    static void Destroy() { world->Destroy(target); }
    static void After() { ++after; }
};

TEST_F(Buttons, AListenerThatDestroysTheButtonIsSafe) {
    struct Case {
        const char* name;
        std::function<GameObject*(Buttons&)> target;
        Device device;
    } cases[] = {
        {"the button's object, by mouse", [](Buttons& t) { return &t.front->gameObject(); }, Device::Mouse},
        {"the button's object, by finger", [](Buttons& t) { return &t.front->gameObject(); }, Device::Touch},
        {"the whole canvas", [](Buttons& t) { return &t.canvas->gameObject(); }, Device::Mouse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build();
        Destroyer::world = world;
        Destroyer::target = c.target(*this);
        Destroyer::after = 0;
        button->onClick.Subscribe(&Destroyer::Destroy);
        button->onClick.Subscribe(&Destroyer::After);
        // Kept only so its address can be compared with the hovered object. After the tap the
        // object has been freed and must not be read through this pointer.
        GameObject* pressed = &front->gameObject();
        // One recorder before the button, one after it: the later one hears nothing once
        // the click has destroyed its object.
        pressed->AddComponent<PointerRecorder>();
        Tap({260, 200}, c.device);
        EXPECT_EQ(Destroyer::after, 1);  // other listeners of the same click still run
        // Front carries two recorders, so an undisturbed click would be logged twice. One entry
        // means that delivery stopped once the click had destroyed the object.
        EXPECT_EQ(std::count(PointerLog().begin(), PointerLog().end(), "front.Click"), 1);
        EXPECT_NE(ui->hovered(c.device), pressed);
        // The pointer goes on over where it was.
        Send({Kind::Move, {262, 201}});
        Tap({262, 201}, c.device);
        // Still 1: a second tap almost at the same place must find no trace of the destroyed
        // button, neither as the hovered object nor as the pressed one.
        EXPECT_EQ(Destroyer::after, 1);
    }
}

class Clicker : public Component {
public:
    int hits = 0;
    // Holds the number of hits at the moment the code listener ran, which shows the order: 1 means
    // Hit came first, 0 means it had not run yet, and -1 means the listener was never called.
    int seenByListener = -1;
    void Hit() { ++hits; }
    void Listen() { seenByListener = hits; }
    // Makes Hit callable by name, which is how the scene text below can refer to it. Listen is
    // left out because code subscribes it directly.
    static void Describe(auto& t) { t.template Invokable<&Clicker::Hit>("Hit"); }
};

TEST_F(UIEvents, ButtonsFromASceneFileCallTheirMethodsFirst) {
    // The type registry outlives the test, so this keeps the type from being registered twice when
    // the test is repeated in the same process.
    static bool registered = false;
    if (!registered) TypeRegistry::Instance().Register<Clicker>("Tests.Clicker");
    registered = true;
    auto r = SceneLoader::LoadSceneText(*world, R"({"objects": [
        {"id": "ui", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720], "sortingOrder": 9}}],
         "children": [
            {"id": "ok", "components": [
                {"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [200, 100]}},
                {"type": "Image", "fields": {"shape": "RoundedRectangle", "cornerRadius": 20, "color": "#FF8C61"}},
                {"type": "Button", "fields": {"onClick": [{"target": "logic#Clicker", "method": "Hit"},
                                                         {"target": "logic#Clicker", "method": "Missing"}]}}]}]},
        {"id": "logic", "components": [{"type": "Tests.Clicker"}]}
    ]})", "content/scenes/T.json");
    ASSERT_TRUE(r.ok()) << r.error;
    // The loaded objects are moved into the world here. The lookups by scene id below depend on
    // it, and r.objects must not be used afterwards.
    world->Adopt(std::move(r.objects), world->NewSceneHandle());
    GameObject* ok = world->FindBySceneId("ok");
    auto* clicker = world->FindBySceneId("logic")->GetComponent<Clicker>();
    ok->GetComponent<Button>()->onClick.Subscribe<&Clicker::Listen>(clicker);
    // The middle of the 1280x720 screen, where the scene's button sits at anchored position 0, 0.
    // None of the fixture's three boxes reaches this point.
    Tap({640, 360});
    EXPECT_EQ(clicker->hits, 1);            // the unknown method is skipped (and logged at load)
    EXPECT_EQ(clicker->seenByListener, 1);  // code listeners come after the scene's calls

    auto broken = SceneLoader::LoadSceneText(*world, R"({"objects": [
        {"id": "x", "components": [{"type": "Image", "fields": {"shape": "Hexagon"}}]}]})", "content/scenes/B.json");
    // An unknown shape name has to fail the load, with an error that names both the file and the
    // field, so that whoever edits the scene can find the mistake.
    EXPECT_NE(broken.error.find("B.json"), std::string::npos) << broken.error;
    EXPECT_NE(broken.error.find("shape"), std::string::npos) << broken.error;
}

}  // namespace
