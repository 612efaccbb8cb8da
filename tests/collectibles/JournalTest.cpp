/*
 * Drives the collectibles journal through a real headless engine, using mouse events instead of
 * direct calls. `Start` writes assets, stored counts and a scene to a temporary folder and then
 * starts the engine on them. Each event sent runs one frame, after which the tests read pages,
 * cells, light, sound and the input gate. The cells are made at the first opening, so a test must
 * call `Open` before it asks for a page or a cell. `InputFolder`, the input devices, the
 * preferences and the asset database outlive a single engine and are reset between runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "TestSupport.h"
#include "app/GameTypes.h"
#include "collectibles/Collectible.h"
#include "collectibles/Journal.h"
#include "input/InputFolder.h"
#include "platform/AssetDatabase.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/InputDevices.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr const char* Picture = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"><rect width="8" height="8" fill="#F80"/></svg>)";

using Kind = Platform::PointerEvent::Kind;
using Collectibles::CollectibleViewCell;
using Collectibles::CollectibleViewScreen;

// A real engine on a 1280x720 canvas: the journal button at (100, 100); the window (closed)
// with its close button at (1180, 100), the arrows at (100, 600) and (1180, 600) and a grid of
// 4 x 2 cells in the middle; a folder of `n` collectibles s0, s1 ... (keys k0, k1 ...).
class Journal : public ::testing::Test {
protected:
    // The engine is not started here, because each test chooses its own number of collectibles and
    // counts through `Start` or `Restart`.
    void SetUp() override {
        App::RegisterGameTypes();
        Platform::PlayerPrefs::ResetForTests();
        Platform::AssetDatabase::Clear();
        content.Write("settings.json", "{}");
        content.Write("scenes/Main.json", R"({"objects": []})");
    }
    // The engine shuts down first, while the input, assets and preferences it works with are still
    // in place.
    void TearDown() override {
        engine.Shutdown();
        Platform::InputDevices::Reset();
        Input::InputFolder::ResetForTests();
        Platform::AssetDatabase::Clear();
        Platform::PlayerPrefs::ResetForTests();
    }

    // Takes a position measured from the top left corner. The anchor is that corner and anchored y
    // grows upwards, so y is negated: (1180, 100) becomes (1180, -100). `more` is pasted after the
    // last component and must therefore begin with its own comma.
    static std::string Box(int x, int y, const std::string& more = "") {
        return R"({"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "anchoredPosition": [)" +
               std::to_string(x) + ", " + std::to_string(-y) + R"(], "sizeDelta": [80, 80]}}, {"type": "Image"}, {"type": "Button"})" +
               more;
    }
    // Counts by collectible index; the rest are never earned.
    void Start(int n, std::vector<int> counts = {}) {
        std::string list;
        for (int i = 0; i < n; ++i) {
            const std::string s = std::to_string(i);
            content.Write("assets/s" + s + ".json", R"({"type": "Collectibles.Collectible", "fields": {"_audioClip": "sounds/k)" + s +
                                                        R"(.wav", "_sprite": "art/s)" + s + R"(.svg"}})");
            content.Write("sounds/k" + s + ".wav", TestSupport::Wav(0.05));
            content.Write("art/s" + s + ".svg", Picture);
            // A comma goes before each id except the first, so no collectibles at all gives a
            // valid empty list.
            list += (i ? ", \"s" : "\"s") + s + "\"";
        }
        content.Write("assets/folder.json", R"({"type": "Collectibles.CollectibleFolder", "fields": {"_collectibles": [)" + list + "]}}");
        // In the store the engine opens (it replaces what is in memory).
        std::filesystem::remove_all(content.path() / "data");
        Platform::PlayerPrefs::Open(content.path() / "data");
        for (std::size_t i = 0; i < counts.size(); ++i) Platform::PlayerPrefs::SetInt("k" + std::to_string(i), counts[i]);
        // The store is closed again before `Init`, since the engine opens the same folder itself.
        Platform::PlayerPrefs::Close();
        content.Write("scenes/Other.json", R"({"objects": [
            {"id": "canvas", "components": [{"type": "Canvas", "fields": {"referenceResolution": [1280, 720]}}], "children": [
                {"id": "journalButton", "components": [)" + Box(100, 100, R"(,
                    {"type": "CollectibleViewScreenButton", "fields": {"_button": "journalButton", "_collectibleViewScreen": "window"}})") + R"(]}]},
            {"id": "window", "active": false, "components": [
                {"type": "Canvas", "fields": {"referenceResolution": [1280, 720], "sortingOrder": 10}},
                {"type": "CollectibleViewScreen", "fields": {"_collectibleViewSpawner": "grid", "_leftButton": "left", "_rightButton": "right"}}],
             "children": [
                {"id": "shade", "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
                    {"type": "Image", "fields": {"color": "#00000080"}}]},
                {"id": "close", "components": [)" + Box(1180, 100, R"(,
                    {"type": "CollectiblesCloseButton", "fields": {"_button": "close", "_collectibleViewScreenButton": "journalButton", "_collectibleViewScreen": "window"}})") + R"(]},
                {"id": "left", "components": [)" + Box(100, 600) + R"(]},
                {"id": "right", "components": [)" + Box(1180, 600) + R"(]},
                {"id": "sound", "components": [{"type": "AudioSource", "fields": {"playOnAwake": false}}]},
                {"id": "grid", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [460, 220]}},
                    {"type": "GridLayout", "fields": {"cellSize": [100, 100], "spacing": [20, 20], "columns": 4}},
                    {"type": "CollectibleViewSpawner", "fields": {"_content": "grid", "_collectibleFolder": "folder", "_audioSource": "sound", "_collectibleViewCell": "cell"}}]},
                {"id": "cell", "active": false, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 100]}},
                    {"type": "Image"}, {"type": "Button"},
                    {"type": "CollectibleViewCell", "fields": {"_image": "sticker", "_button": "cell", "_lightImage": "light"}}],
                 "children": [
                    {"id": "light", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image", "fields": {"raycastTarget": false}}]},
                    {"id": "sticker", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [80, 80]}},
                        {"type": "Image", "fields": {"raycastTarget": false}}]}]}]}]})");
        // The scene is chosen here because the engine should open "Other", not the empty Main from
        // `SetUp`. The size equals the canvas reference resolution, so canvas units and pixels are
        // the same and clicks can use the layout's numbers.
        auto o = content.HeadlessOptions();
        o.scene = "Other";
        o.width = 1280;
        o.height = 720;
        std::string error;
        ASSERT_TRUE(engine.Init(o, error)) << error;
        // Gameplay input starts enabled, which the gate tests take as their starting state. The
        // frame after it lets the scene run once before the first click.
        Input::InputFolder::Enable();
        TestSupport::StepFrame(engine);
    }
    // Repeats the clean-up of `TearDown` and starts again with other data. The paging test calls
    // it without a `Start` before it, so `Shutdown` must also cope with an engine that was never
    // initialised.
    void Restart(int n, std::vector<int> counts = {}) {
        engine.Shutdown();
        Platform::InputDevices::Reset();
        Input::InputFolder::ResetForTests();
        Platform::AssetDatabase::Clear();
        Platform::PlayerPrefs::ResetForTests();
        Start(n, std::move(counts));
    }

    // Each event gets a frame of its own, so a press and its release are not handled together.
    // Tests that measure time must count these frames: a click takes two.
    void Send(Kind kind, Platform::Vector2 at) {
        Platform::PointerEvent e;
        e.kind = kind;
        e.position = at;
        e.device = Platform::PointerEvent::Device::Mouse;
        Platform::InputDevices::Feed(e);
        engine.Frame(Platform::Engine::FixedStep);
    }
    void Click(Platform::Vector2 at) {
        Send(Kind::Down, at);
        Send(Kind::Up, at);
    }
    // The four points below repeat the positions given to `Box` in `Start`; a change to the layout
    // must be made in both places.
    void Open() { Click({100, 100}); }
    void Close() { Click({1180, 100}); }
    void Left() { Click({100, 600}); }
    void Right() { Click({1180, 600}); }
    // Reads the cell's place from its laid-out rectangle, so it follows the grid. The cell must be
    // on the page that is showing, or the click lands on something else.
    void Tap(CollectibleViewCell& cell) {
        Platform::UIRect r;
        ASSERT_TRUE(cell.GetComponent<Platform::RectTransform>()->ScreenRect(r));
        Click(r.centre());
    }

    Platform::GameObject& Window() { return *engine.world().FindBySceneId("window"); }
    CollectibleViewScreen& Screen() { return *Window().GetComponent<CollectibleViewScreen>(); }
    CollectibleViewCell& Cell(int page, int i) { return *Screen().Page(page)[static_cast<std::size_t>(i)].get(); }
    // Relies on the child order in the scene text: the light is child 0 and the sticker is child
    // 1. `Opacity` uses the same order.
    Platform::GameObject& Light(CollectibleViewCell& cell) { return cell.transform().GetChild(0)->gameObject(); }
    float Opacity(CollectibleViewCell& cell) {
        return cell.transform().GetChild(1)->gameObject().GetComponent<Platform::Image>()->color.a;
    }
    Platform::AudioSource& Sound() { return *engine.world().FindBySceneId("sound")->GetComponent<Platform::AudioSource>(); }
    // Reads each cell's own active flag, so the result tells which page is switched on regardless
    // of whether the window around it is open.
    std::vector<int> ShownPerPage() {
        std::vector<int> shown;
        for (int p = 0; p < Screen().PageCount(); ++p) {
            int n = 0;
            for (const auto& cell : Screen().Page(p)) n += cell.get()->gameObject().activeSelf() ? 1 : 0;
            shown.push_back(n);
        }
        return shown;
    }

    TestSupport::TempContent content;
    Platform::Engine engine;
};

// Pages are filled in order, so 20 collectibles give 8, 8 and 4, while 16 give two full pages with
// no empty third. An empty folder still has one page, with nothing on it.
TEST_F(Journal, CellsAreSplitIntoPagesOfEightAndOnlyTheFirstIsShown) {
    const struct {
        int collectibles;
        std::vector<int> pages;
        std::vector<int> shown;
    } cases[] = {
        {20, {8, 8, 4}, {8, 0, 0}},
        {16, {8, 8}, {8, 0}},
        {0, {0}, {0}},
        {3, {3}, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.collectibles);
        Restart(c.collectibles);
        EXPECT_EQ(Screen().PageCount(), 0) << "cells are made at the first opening";
        Open();
        std::vector<int> sizes;
        for (int p = 0; p < Screen().PageCount(); ++p) sizes.push_back(static_cast<int>(Screen().Page(p).size()));
        EXPECT_EQ(sizes, c.pages);
        EXPECT_EQ(ShownPerPage(), c.shown);
        if (c.collectibles > 0) {
            EXPECT_EQ(Cell(0, 0).GetCollectible()->assetId(), "s0") << "folder order";
        }
    }
}

TEST_F(Journal, ArrowsPageOneAtATimeAndDoNothingAtTheEnds) {
    Start(20);
    Open();
    // The walk starts with a left tap on the first page, and the fourth step taps right on the
    // last page; both must leave page and cells as they were.
    const struct {
        bool right;
        int page;
        std::vector<int> shown;
    } steps[] = {
        {false, 0, {8, 0, 0}}, {true, 1, {0, 8, 0}}, {true, 2, {0, 0, 4}},
        {true, 2, {0, 0, 4}},  {false, 1, {0, 8, 0}}, {false, 0, {8, 0, 0}}, {false, 0, {8, 0, 0}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].right ? Right() : Left();
        EXPECT_EQ(Screen().CurrentPage(), steps[i].page);
        EXPECT_EQ(ShownPerPage(), steps[i].shown);
    }
    // Moves off the first page before closing, so that a reopening which went back to page 0 would
    // be noticed.
    Right();
    Close();
    Open();
    EXPECT_EQ(Screen().CurrentPage(), 1) << "reopening shows the page that was open";
    EXPECT_EQ(ShownPerPage(), (std::vector<int>{0, 8, 0}));
}

TEST_F(Journal, OpeningLatchesTheGateAndOnlyTheCloseButtonLiftsIt) {
    Start(20);
    // Repeats the whole cycle because handlers added again at each opening would pile up and show
    // only from the second round on.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        Open();
        EXPECT_TRUE(Window().activeSelf());
        EXPECT_TRUE(Input::InputFolder::isLatched());
        Input::InputFolder::Enable();
        EXPECT_FALSE(Input::InputFolder::IsEnable()) << "a plain open does not lift the latch";
        // Three pages are needed for this check: from page 0, a tap handled twice would end on
        // page 2 instead of 1.
        Right();
        EXPECT_EQ(Screen().CurrentPage(), 1) << "one page per tap, however often reopened";
        Left();
        EXPECT_EQ(Screen().CurrentPage(), 0);
        Close();
        EXPECT_FALSE(Window().activeSelf());
        EXPECT_TRUE(Input::InputFolder::IsEnable());
        EXPECT_FALSE(Input::InputFolder::isLatched());
    }
    Close();  // the button is hidden: the tap goes to nothing
    EXPECT_FALSE(Window().activeSelf());
    Open();
    EXPECT_TRUE(Window().activeSelf()) << "one tap opens it again";
}

// A press that slides off the journal button gives gameplay input back and opens nothing.
TEST_F(Journal, SlidingOffTheJournalButtonLeavesGameplayInputOpen) {
    Start(4);
    Send(Kind::Down, {100, 100});
    EXPECT_FALSE(Input::InputFolder::IsEnable()) << "the press does not reach the bird";
    // The button covers 80 pixels around (100, 100), so this point is well outside it. The gate
    // must open on the move itself, before the release.
    Send(Kind::Move, {600, 400});
    EXPECT_TRUE(Input::InputFolder::IsEnable());
    Send(Kind::Up, {600, 400});
    EXPECT_TRUE(Input::InputFolder::IsEnable());
    EXPECT_FALSE(Window().activeSelf());
}

TEST_F(Journal, AnEarnedCellIsFullColourAndANeverEarnedOneAFaintSilhouetteThatIgnoresTaps) {
    // Only the first collectible has been earned. The second has a stored 0, and the last two have
    // no stored count.
    Start(4, {1, 0});
    Open();
    CollectibleViewCell& earned = Cell(0, 0);
    CollectibleViewCell& never = Cell(0, 1);
    EXPECT_FLOAT_EQ(Opacity(earned), 1.0f);
    EXPECT_FLOAT_EQ(Opacity(never), 0.1f);
    Tap(never);
    EXPECT_FALSE(never.bouncing());
    EXPECT_FALSE(Sound().isPlaying());
    // The audio source has no clip in the scene, so a null clip shows that the tap did not even
    // assign one.
    EXPECT_EQ(Sound().clip, nullptr);
    Tap(earned);
    EXPECT_TRUE(earned.bouncing());
    EXPECT_TRUE(Sound().isPlaying());
    EXPECT_EQ(Sound().clip, earned.GetCollectible()->GetAudioClip());

    // Earned while the window was closed: shown right at the next opening.
    Close();
    // Cells survive closing, so the reference taken earlier is still good. The cell's look is
    // brought up to date by the next opening, not by this call.
    never.GetCollectible()->Collect();
    Open();
    EXPECT_FLOAT_EQ(Opacity(never), 1.0f);
    Tap(never);
    EXPECT_TRUE(never.bouncing());
}

// A second tap mid-bounce neither restarts it nor plays the sound again; each later tap
// bounces once, however often the window was reopened.
TEST_F(Journal, ATapDuringABounceChangesNothing) {
    Start(4, {2});
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open();
        CollectibleViewCell& cell = Cell(0, 0);
        Tap(cell);
        ASSERT_TRUE(cell.bouncing());
        Sound().clip = nullptr;  // a replay would set the cell's clip again
        Tap(cell);
        EXPECT_EQ(Sound().clip, nullptr);
        // The two taps took four frames, which are taken off the 0.3 s; the extra 0.01 s steps
        // past the end. A bounce restarted by the second tap would finish two frames later than
        // the first.
        TestSupport::StepSeconds(engine, 0.3 - 4 * Platform::Engine::FixedStep + 0.01);
        EXPECT_FALSE(cell.bouncing()) << "the first punch's 0.3 s are up";
        EXPECT_NEAR(cell.transform().localScale().x, 1.0f, 1e-4f);
        Close();
    }
}

TEST_F(Journal, TheLightComesOnOncePerNewEarning) {
    // Twelve collectibles make a second page of four, which the later part needs. The first has a
    // count of 2 and no last count, so it counts as new.
    Start(12, {2});
    Open();
    CollectibleViewCell& cell = Cell(0, 0);
    EXPECT_TRUE(Light(cell).activeSelf()) << "earned twice since it was last shown";
    EXPECT_FALSE(Light(Cell(0, 1)).activeSelf());
    // Showing the cell stores its count as the last count, which is what keeps the light off at
    // the next opening.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("k0LastCount"), 2);
    Close();
    Open();
    EXPECT_FALSE(Light(cell).activeSelf()) << "seen at the last opening";

    // Earned again while the window is open, on a page not shown: lit when its page is.
    Platform::PlayerPrefs::SetInt("k9", 0);
    // Page 1, cell 1 is collectible 8 + 1 = 9, stored under k9. Its count goes from 0 to 1 while
    // its last count stays 0, because its page has not been shown yet.
    Cell(1, 1).GetCollectible()->Collect();
    EXPECT_FALSE(Cell(1, 1).GetCollectible()->IsShowing());
    Right();
    EXPECT_TRUE(Light(Cell(1, 1)).activeSelf());
    // Paging away and back shows the cell a second time; count and last count are both 1 by then,
    // so the light goes out.
    Left();
    Right();
    EXPECT_FALSE(Light(Cell(1, 1)).activeSelf());
}

// Once the cells are built, frames with the journal open, paging, closing and reopening
// take nothing from the heap.
TEST_F(Journal, OpeningAgainAndPagingDoNotAllocateOnceTheCellsAreBuilt) {
    if (!TestSupport::InstallAllocationCounter()) GTEST_SKIP() << "allocations are counted only under the address sanitiser";
    // The counts mix earned and unearned cells on the first page and put an earned one, index 8,
    // on the second, so both looks are drawn while counting.
    Start(20, {1, 1, 0, 3, 0, 0, 0, 0, 2});
    // A warm-up that visits all three pages, closes and reopens, so that whatever is made on first
    // use exists before counting starts. The counted part then repeats the same taps.
    Open();
    Right();
    Right();
    Left();
    Left();
    Close();
    Open();
    TestSupport::StepFrames(engine, 5);
    TestSupport::StartCountingAllocations();
    TestSupport::StepFrames(engine, 30);
    Right();
    Right();
    Left();
    Left();
    Close();
    Open();
    TestSupport::StepFrames(engine, 30);
    EXPECT_EQ(TestSupport::StopCountingAllocations(), 0);
}

}  // namespace
