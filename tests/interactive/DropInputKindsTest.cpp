/*
 * Runs six kinds of interactive object and checks where the bird is to stand and look, when an
 * interaction ends, and what happens to the lens, the gate and the collider. Kind writes a
 * component as JSON, Reload builds a fresh scene around it, Listen starts the log, and Interact
 * followed by Frames plays the time. Start and end entries carry the frame they came in; 60 frames
 * make one second, so a 1 s folder started at frame 0 gives end@60.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interactive/DropInputTestSupport.h"
#include "platform/audio/AudioSource.h"

using namespace DropInputTests;
using Platform::Vector2;

namespace {

// The fields go between the braces as they stand, so they must be JSON members without outer
// braces; an empty string gives a component with nothing set.
std::string Kind(const char* type, const std::string& fields) {
    return std::string(R"({"type": "Interactive.DropInputInteractive.)") + type + R"(", "fields": {)" + fields + "}}";
}

struct KindCase {
    const char* name;
    std::string component;
};

// Every kind with its points set and a folder list whose first folder ends after 1 s and
// whose second after 3 s (the two-phase kind: phases of 2 s and 1.5 s).
const std::vector<KindCase>& EveryKind() {
    // The two-phase kind must stay last, because its own test takes it with back().
    static const std::vector<KindCase> kinds = {
        {"DropInputMultipleAnimation", Kind("DropInputMultipleAnimation", R"("_zoomValue": 2,
            "_interactivePosition": "start", "_animationFolder": ["folders#short", "folders#long"])")},
        {"DropInputMultipleAnimationWithLookPosition", Kind("DropInputMultipleAnimationWithLookPosition",
            R"("_zoomValue": 2, "_interactivePosition": "start", "_animationFolder": ["folders#short", "folders#long"],
            "_position": "look")")},
        {"DropInputWithMultiplePosition", Kind("DropInputWithMultiplePosition", R"("_zoomValue": 2,
            "_position": ["start"], "_animationFolder": ["folders#short", "folders#long"])")},
        {"OneTimeInteractive", Kind("OneTimeInteractive", R"("_zoomValue": 2, "_collider": "thing",
            "_point": "start", "_animationFolder": ["folders#short", "folders#long"])")},
        {"ConnectingPlayerDropInput", Kind("ConnectingPlayerDropInput", R"("_zoomValue": 2,
            "_interactPosition": "start", "_animationFolders": ["folders#short", "folders#long"])")},
        {"DropInputComplicatedInteractive", Kind("DropInputComplicatedInteractive", R"("_zoomValue": 2,
            "_collider": "thing", "_interactivePosition": "start", "_firstAnimation": ["folders#first", "folders#short"],
            "_secondAnimation": ["folders#second", "folders#long"], "_audioHandler": "sound")")},
    };
    return kinds;
}

class DropInputKinds : public DropInputFixture {
protected:
    // Clears what the pass before left, so one test can load many kinds. The frame count returns
    // to 0, which lets each pass expect the same start@0 and end@60. Call Listen after this, not
    // before, since the thing it listens to is a new object.
    void Reload(const std::string& component) {
        world.UnloadScenes();
        log.clear();
        frame = 0;
        Input::InputFolder::ResetForTests();
        Load(SceneAround(component));
    }
    Platform::AudioSource& Speaker() { return Get<Platform::AudioSource>("speaker"); }
};

TEST_F(DropInputKinds, StartAndLookAtPoints) {
    // The thing stands at (1, 0); "start" (2, -1), "look" (3, 2), "p0" (-2, 0), "p1" (0, 3).
    struct Case {
        const char* name;
        std::string component;
        Vector2 start, look;
    };
    // Two rows also set a look-at point that goes unused: p0 loses to the kind's own look
    // position, and the one-time kind looks at (3, -1), one unit right of its start (2, -1), not
    // at look (3, 2).
    const Case cases[] = {
        {"no look-at point: the object itself", Kind("DropInputMultipleAnimation", R"("_interactivePosition": "start")"),
         {2, -1}, {1, 0}},
        {"a look-at point", Kind("DropInputMultipleAnimation", R"("_interactivePosition": "start", "_lookAtPosition": "look")"),
         {2, -1}, {3, 2}},
        {"a look position of its own wins", Kind("DropInputMultipleAnimationWithLookPosition",
            R"("_interactivePosition": "start", "_lookAtPosition": "p0", "_position": "look")"), {2, -1}, {3, 2}},
        {"several start points, the first", Kind("DropInputWithMultiplePosition", R"("_position": ["p1", "p0"])"),
         {0, 3}, {1, 0}},
        {"one time: one unit right of its point", Kind("OneTimeInteractive", R"("_point": "start", "_lookAtPosition": "look")"),
         {2, -1}, {3, -1}},
        {"riding", Kind("ConnectingPlayerDropInput", R"("_interactPosition": "start", "_lookAtPosition": "look")"),
         {2, -1}, {3, 2}},
        {"two phases", Kind("DropInputComplicatedInteractive", R"("_interactivePosition": "start")"), {2, -1}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reload(c.component);
        EXPECT_TRUE(Near(Thing().GetLookAtPosition(), c.look, 1e-5f));
        EXPECT_TRUE(Near(Thing().GetStartPosition(), c.start, 1e-5f));
    }
}

TEST_F(DropInputKinds, SeveralStartPointsAreTakenInTurn) {
    struct Case {
        const char* points;
        std::vector<Vector2> starts;  // of successive interactions
    };
    const Case cases[] = {
        {R"(["p0", "p1", "p2"])", {{-2, 0}, {0, 3}, {4, 1}, {-2, 0}, {0, 3}}},
        {R"(["p1"])", {{0, 3}, {0, 3}, {0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Reload(Kind("DropInputWithMultiplePosition",
                    std::string(R"("_animationFolder": ["folders#short"], "_position": )") + c.points));
        Listen();
        // With three points the fourth interaction starts at p0 again. Each runs its 60 frames to
        // the end before the next start is read.
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(Thing().GetStartPosition(), c.starts[i], 1e-5f));
            Interact();
            Frames(60);
            ASSERT_EQ(log.size(), 2 * (i + 1));  // started and ended
        }
    }
}

TEST_F(DropInputKinds, TheFirstFolderOfTheListEndsTheInteraction) {
    for (const KindCase& k : EveryKind()) {
        if (std::string(k.name) == "DropInputComplicatedInteractive") continue;  // its own test below
        SCOPED_TRACE(k.name);
        Reload(k.component);
        Listen();
        int longEnded = 0;
        Folder("long").Ended.Subscribe(&longEnded, [](void* n) { ++*static_cast<int*>(n); });

        Interact();
        // The start is told within Interact itself, before any frame, and both folders begin
        // together, not one after the other.
        EXPECT_EQ(log, (std::vector<std::string>{"start@0"}));
        EXPECT_EQ(Lens(), 2);
        EXPECT_EQ(Folder("short").animateCount, 1);
        EXPECT_EQ(Folder("long").animateCount, 1);
        EXPECT_EQ(Folder("long").lastHandler, &Bird());

        Frames(59);
        EXPECT_EQ(log.size(), 1u);
        // Announced first, while the camera is still close and the gate still shut.
        Frames(1);
        EXPECT_EQ(log, (std::vector<std::string>{"start@0", "end@60 collider=on lens=2 gate=closed"}));
        // The log holds the lens and gate as they were inside the end notice; by the time Frames
        // returns both are back.
        EXPECT_EQ(Lens(), 5);
        EXPECT_TRUE(Input::InputFolder::IsEnable());
        EXPECT_EQ(ColliderOn(), std::string(k.name) != "OneTimeInteractive");

        // Shut by hand, so that a second end would show by opening it. The long folder ends 120
        // frames on, at frame 60 + 120 = 180, which is 3 s.
        Input::InputFolder::Disable();
        Frames(120);
        EXPECT_EQ(longEnded, 1);  // played on after the end, and ended nothing
        EXPECT_EQ(log.size(), 2u);
        EXPECT_FALSE(Input::InputFolder::IsEnable());
    }
}

TEST_F(DropInputKinds, TwoPhasesWithTheColliderOffAndASoundBetween) {
    Reload(EveryKind().back().component);
    Listen();
    Interact();
    bool colliderOn = ColliderOn();
    // The second phase starts at frame 120 and ends at 120 + 90 = 210. Its 3 s folder plays on to
    // 120 + 180 = 300, just within the loop.
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        // Collider and sound are looked at after the frame, in this order, and entries of one
        // frame follow it. At 210 the collider is already on inside the end notice, yet its own
        // entry comes after.
        if (ColliderOn() != colliderOn) {
            colliderOn = ColliderOn();
            log.push_back(std::string("collider ") + (colliderOn ? "on" : "off") + "@" + std::to_string(frame));
        }
        if (Speaker().isPlaying()) {
            log.push_back("sound@" + std::to_string(frame));
            Speaker().Stop();  // a second Play would show again
        }
    }
    // The 1 s folder of the first phase and the 3 s one of the second start nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"start@0", "collider off@120", "sound@120",
                                             "end@210 collider=on lens=2 gate=closed", "collider on@210"}));
    ASSERT_TRUE(Speaker().clip);
    EXPECT_EQ(Speaker().clip->name(), "ding");
    EXPECT_EQ(Lens(), 5);
    EXPECT_TRUE(Input::InputFolder::IsEnable());
    for (const char* f : {"first", "short", "second", "long"}) {
        SCOPED_TRACE(f);
        EXPECT_EQ(Folder(f).animateCount, 1);
        EXPECT_EQ(Folder(f).lastHandler, &Bird());
    }
}

TEST_F(DropInputKinds, TheBirdRidesTheObjectAndStaysWhereItWasLeft) {
    // The thing is turned by 90 degrees and twice the size, so a bird that took over its parent's
    // turn or scale would show it. Over 1 s the folder moves the thing by (3, 1).
    Load(R"({"objects": [
        {"id": "cam", "components": [
            {"type": "Platform.VirtualCamera", "fields": {"lens": {"orthographicSize": 5}}},
            {"type": "CameraSystems.CameraZoom", "fields": {"_virtualCamera": "cam", "_animationTime": 0}}]},
        {"id": "bird", "position": [-4, 0, 0], "components": [{"type": "Tests.FakeSkeletonHandler"}]},
        {"id": "thing", "position": [1, 0, 0], "rotation": 90, "scale": [2, 2, 1], "components": [
            {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
            {"type": "Tests.MoveFolder", "fields": {"_offset": [3, 1], "_time": 1}},
            {"type": "Interactive.DropInputInteractive.ConnectingPlayerDropInput", "fields": {
                "_animationFolders": ["thing#Tests.MoveFolder"]}}]}
    ]})");
    Listen();
    Platform::Transform& bird = Bird().GetTransform();
    Interact();
    // Attached where it stood, upright and at its own size.
    EXPECT_EQ(bird.parent(), &Object("thing").transform());
    EXPECT_TRUE(Near(bird.position(), Platform::Vector3(-4, 0, 0), 1e-4f));
    EXPECT_TRUE(Near(bird.lossyScale(), Platform::Vector3(1, 1, 1), 1e-4f));
    EXPECT_NEAR(bird.eulerAngles().z, 0, 1e-3f);

    Frames(30);
    // Half of the 60 frames gives half the offset: (-4, 0) + (1.5, 0.5). The 40 frames after it
    // pass the end, where (-4, 0) + (3, 1) = (-1, 1).
    EXPECT_TRUE(Near(bird.position(), Platform::Vector3(-2.5f, 0.5f, 0), 1e-3f));
    Frames(40);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(bird.parent(), nullptr);
    EXPECT_TRUE(Near(bird.position(), Platform::Vector3(-1, 1, 0), 1e-3f));
    EXPECT_TRUE(Near(bird.lossyScale(), Platform::Vector3(1, 1, 1), 1e-4f));

    // A bird still attached would be carried along with this move.
    Object("thing").transform().SetPosition({10, 10, 0});
    Frames(1);
    EXPECT_TRUE(Near(bird.position(), Platform::Vector3(-1, 1, 0), 1e-3f));
}

TEST_F(DropInputKinds, AnInactiveObjectIsNotEndedByItsFolders) {
    // The folders the kinds listen to end while the object is inactive: nothing happens.
    // Active again, one interaction ends once.
    for (const KindCase& k : EveryKind()) {
        SCOPED_TRACE(k.name);
        Reload(k.component);
        Listen();
        Object("thing").SetActive(false);
        // Started by hand, as no interaction does it here. The slowest of the three takes 2 s, so
        // 240 frames outlast them all.
        for (const char* f : {"short", "first", "second"}) Folder(f).Animate(Bird());
        Frames(240);
        EXPECT_EQ(log, std::vector<std::string>{});
        EXPECT_TRUE(ColliderOn());
        EXPECT_EQ(Speaker().clip, nullptr);

        Object("thing").SetActive(true);
        Interact();
        Frames(240);
        // The two-phase kind needs 210 frames, so 240 are enough for every kind. The end is
        // matched by its first letters only, as the frame count has gone on from the 240 above.
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[1].rfind("end@", 0), 0u) << log[1];
    }
}

TEST_F(DropInputKinds, NothingSetIsNoCrash) {
    for (const char* type : {"DropInputMultipleAnimation", "DropInputMultipleAnimationWithLookPosition",
                             "DropInputWithMultiplePosition", "OneTimeInteractive", "ConnectingPlayerDropInput",
                             "DropInputComplicatedInteractive"}) {
        SCOPED_TRACE(type);
        Reload(Kind(type, ""));
        Listen();
        EXPECT_TRUE(Near(Thing().GetStartPosition(), Vector2(1, 0), 1e-5f));
        // Without a point the object's own place (1, 0) serves as both, and the one-time kind
        // still adds its unit to the right.
        const Vector2 look = std::string(type) == "OneTimeInteractive" ? Vector2{2, 0} : Vector2{1, 0};
        EXPECT_TRUE(Near(Thing().GetLookAtPosition(), look, 1e-5f));
        Interact();
        EXPECT_EQ(Lens(), 1);  // the default zoom
        Frames(10);
        Object("thing").SetActive(false);
        Object("thing").SetActive(true);
        Frames(10);
        // With no folder to wait for, nothing ends the interaction, and switching the object off
        // and on does not end it either.
        EXPECT_EQ(log, (std::vector<std::string>{"start@0"}));
    }
}

}  // namespace
