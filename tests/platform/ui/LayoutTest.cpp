#include <gtest/gtest.h>

#include "UITestSupport.h"

using namespace Platform;
using namespace UITest;

namespace {

class Layout : public ::testing::Test {
protected:
    void SetUp() override { RegisterTypes(); }
    void TearDown() override { Screen::Set(0, 0); }
    World world;
};

void ExpectRect(const UIRect& r, UIRect want) {
    EXPECT_NEAR(r.min.x, want.min.x, 0.01f);
    EXPECT_NEAR(r.min.y, want.min.y, 0.01f);
    EXPECT_NEAR(r.max.x, want.max.x, 0.01f);
    EXPECT_NEAR(r.max.y, want.max.y, 0.01f);
}

TEST(CanvasScale, FollowsWidthHeightOrABlend) {
    struct Case {
        Vector2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1280, 720}, 0, 2.0f / 3},    // same shape: the match does not matter
        {{1280, 720}, 1, 2.0f / 3},
        {{1080, 2340}, 0, 0.5625f},    // a tall phone by its width
        {{1080, 2340}, 1, 2.1666667f}, // by its height
        {{1080, 2340}, 0.5f, 1.1039775f},  // geometric blend of the two
        {{1080, 2340}, 3, 2.1666667f},     // clamped
        {{0, 0}, 0, 1},                    // no screen yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        EXPECT_NEAR(Canvas::ScaleFor({1920, 1080}, c.screen, c.match), c.scale, 1e-4f);
    }
}

// Reference 1920x1080 by width: 2/3 on 1280x720 (a canvas of 1920x1080 units) and 0.5625
// on 1080x2340 (1920x4160 units).
TEST_F(Layout, AnchorsPivotAndSizeOnTwoScreens) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UIRect landscape, phone;  // drawable pixels, y down
    } cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100},
         {{573.333f, 326.667f}, {706.667f, 393.333f}}, {{483.75f, 1141.875f}, {596.25f, 1198.125f}}},
        {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {300, 120},
         {{1066.667f, 13.333f}, {1266.667f, 93.333f}}, {{900, 11.25f}, {1068.75f, 78.75f}}},
        {"bottom bar stretched across", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-80, 100},
         {{26.667f, 626.667f}, {1253.333f, 693.333f}}, {{22.5f, 2261.25f}, {1057.5f, 2317.5f}}},
        {"stretched both ways with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100},
         {{33.333f, 33.333f}, {1246.667f, 686.667f}}, {{28.125f, 28.125f}, {1051.875f, 2311.875f}}},
    };
    GameObject* root = world.CreateGameObject("canvas");
    root->AddComponent<Canvas>();  // 1920x1080, by width
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = world.CreateGameObject(c.name, &root->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.sizeDelta;
        UIRect r;
        Screen::Set(1280, 720);
        ASSERT_TRUE(rt->ScreenRect(r));
        ExpectRect(r, c.landscape);
        Screen::Set(1080, 2340);
        ASSERT_TRUE(rt->ScreenRect(r));
        ExpectRect(r, c.phone);
    }
}

TEST_F(Layout, NestedRectsFollowTheirParentAndItsScale) {
    Screen::Set(1280, 720);
    GameObject* root = world.CreateGameObject("canvas");
    root->AddComponent<Canvas>();
    GameObject* panel = world.CreateGameObject("panel", &root->transform());
    panel->AddComponent<RectTransform>()->sizeDelta = {400, 400};  // (760,340)-(1160,740) in units
    GameObject* corner = world.CreateGameObject("corner", &panel->transform());
    auto* rt = corner->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 1};
    rt->anchoredPosition = {10, -10};
    rt->sizeDelta = {50, 50};  // (770,680)-(820,730) in units

    UIRect r;
    ASSERT_TRUE(rt->ScreenRect(r));
    ExpectRect(r, {{513.333f, 233.333f}, {546.667f, 266.667f}});

    // The panel's scale grows it and its children about its pivot, the canvas centre.
    panel->transform().SetLocalScale({2, 2, 1});
    ASSERT_TRUE(rt->ScreenRect(r));
    ExpectRect(r, {{386.667f, 106.667f}, {453.333f, 173.333f}});

    // Placing by a screen point puts the pivot (the top left corner) there, scale and all.
    rt->SetScreenPosition({100, 50});
    ASSERT_TRUE(rt->ScreenRect(r));
    EXPECT_NEAR(r.min.x, 100, 0.01f);
    EXPECT_NEAR(r.min.y, 50, 0.01f);
    EXPECT_NEAR(r.size().x, 2 * 50 * 2.0f / 3, 0.01f);

    // Away from any canvas there is no rectangle to speak of.
    corner->transform().SetParent(nullptr);
    EXPECT_FALSE(rt->ScreenRect(r));
    EXPECT_EQ(rt->canvas(), nullptr);
}

// A rectangle is placed the same however deep it sits: stretched levels add nothing, so a
// box under twenty of them lands where one under the first does (with the first's scale).
TEST_F(Layout, DeeplyNestedRectanglesPlaceAsShallowOnes) {
    Screen::Set(1280, 720);
    GameObject* root = world.CreateGameObject("canvas");
    root->AddComponent<Canvas>();
    Transform* parent = &root->transform();
    std::vector<RectTransform*> boxes;
    for (int depth = 0; depth < 20; ++depth) {
        GameObject* level = world.CreateGameObject("level", parent);
        auto* stretch = level->AddComponent<RectTransform>();
        stretch->anchorMin = {0, 0};
        stretch->anchorMax = {1, 1};
        stretch->sizeDelta = {0, 0};
        if (depth == 0) level->transform().SetLocalScale({2, 2, 1});
        GameObject* box = world.CreateGameObject("box", &level->transform());
        auto* rt = box->AddComponent<RectTransform>();
        rt->anchoredPosition = {30, -20};
        rt->sizeDelta = {50, 40};
        boxes.push_back(rt);
        parent = &level->transform();
    }
    UIRect first;
    ASSERT_TRUE(boxes.front()->ScreenRect(first));
    ExpectRect(first, {{646.667f, 360}, {713.333f, 413.333f}});
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        SCOPED_TRACE("depth " + std::to_string(i));
        UIRect r;
        ASSERT_TRUE(boxes[i]->ScreenRect(r));
        ExpectRect(r, first);
    }
}

}  // namespace

#include "platform/ui/UIEventSystem.h"

namespace {

// A bar 200 x 100 at (400, 300) turned a quarter counterclockwise stands 100 x 200; a box at
// the right edge of a turned panel goes round with it.
TEST_F(Layout, ATurnSpinsTheRectangleAboutItsPivot) {
    Screen::Set(1280, 720);
    Canvas* canvas = PixelCanvas(world, "canvas", 1280, 720);
    Image* bar = BoxImage(world, canvas->transform(), "bar", {400, 300}, {200, 100});
    bar->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    UIRect r;
    ASSERT_TRUE(RectTransform::ScreenRectOf(bar->gameObject(), r));
    ExpectRect(r, {{350, 200}, {450, 400}});

    UIEventSystem& ui = world.Service<UIEventSystem>();
    EXPECT_EQ(ui.Raycast({400, 215}), &bar->gameObject());  // where the turned bar reaches
    EXPECT_EQ(ui.Raycast({320, 300}), nullptr);               // where it lay before the turn

    GameObject* panel = Box(world, canvas->transform(), "panel", {800, 300}, {200, 200});
    GameObject* child = Box(world, panel->transform(), "child", {175, 100}, {50, 50});  // at (975, 300)
    panel->transform().SetLocalRotation(Quaternion::Euler(0, 0, 90));
    Vector2 at;
    ASSERT_TRUE(child->GetComponent<RectTransform>()->ScreenPosition(at));
    EXPECT_NEAR(at.x, 800, 0.01f);
    EXPECT_NEAR(at.y, 225, 0.01f);

    // Placing it by a screen point still lands its pivot there, turned parent and all.
    panel->transform().SetLocalScale({2, 2, 1});
    child->GetComponent<RectTransform>()->SetScreenPosition({100, 120});
    ASSERT_TRUE(child->GetComponent<RectTransform>()->ScreenPosition(at));
    EXPECT_NEAR(at.x, 100, 0.01f);
    EXPECT_NEAR(at.y, 120, 0.01f);
}

}  // namespace

#include <functional>
#include <vector>

#include "platform/ui/GridLayout.h"

namespace {

// A grid 420 wide at the top left of the screen, cells 100 x 50 with 20 between them and 10
// kept clear at the edges; cell centres in screen pixels.
TEST_F(Layout, AGridFillsItsCellsWithTheActiveChildrenInOrder) {
    Screen::Set(1280, 720);
    struct Case {
        const char* name;
        std::function<void(GridLayout&, std::vector<GameObject*>&)> change;
        std::vector<Vector2> centres;  // of the children in order; {-1, -1}: not placed
    } cases[] = {
        {"as many columns as fit: three", [](GridLayout&, std::vector<GameObject*>&) {},
         {{60, 35}, {180, 35}, {300, 35}, {60, 105}, {180, 105}}},
        {"two columns", [](GridLayout& g, std::vector<GameObject*>&) { g.columns = 2; },
         {{60, 35}, {180, 35}, {60, 105}, {180, 105}, {60, 175}}},
        // Another page: the shown children start again at the first cell.
        {"hidden children take no cell",
         [](GridLayout&, std::vector<GameObject*>& cells) {
             for (int i : {0, 1, 2}) cells[static_cast<std::size_t>(i)]->SetActive(false);
         },
         {{-1, -1}, {-1, -1}, {-1, -1}, {60, 35}, {180, 35}}},
        {"a cell wider than the grid still gets one column",
         [](GridLayout& g, std::vector<GameObject*>&) { g.cellSize = {500, 50}; },
         {{260, 35}, {260, 105}, {260, 175}, {260, 245}, {260, 315}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w;
        Canvas* canvas = PixelCanvas(w, "canvas", 1280, 720);
        GameObject* content = Box(w, canvas->transform(), "content", {210, 300}, {420, 600});
        auto* grid = content->AddComponent<GridLayout>();
        grid->cellSize = {100, 50};
        grid->spacing = {20, 20};
        grid->padding = {10, 10};
        std::vector<GameObject*> cells;
        for (int i = 0; i < 5; ++i) cells.push_back(Box(w, content->transform(), "cell", {0, 0}, {10, 10}));
        // A pivot away from the centre still lands the cell in its place.
        cells[1]->GetComponent<RectTransform>()->pivot = {0, 0};
        c.change(*grid, cells);
        w.RunStarts();
        w.RunLateUpdates();
        for (std::size_t i = 0; i < cells.size(); ++i) {
            SCOPED_TRACE(i);
            const Vector2 want = c.centres[i];
            if (want.x < 0) continue;
            UIRect r;
            ASSERT_TRUE(cells[i]->GetComponent<RectTransform>()->ScreenRect(r));
            EXPECT_NEAR(r.centre().x, want.x, 0.01f);
            EXPECT_NEAR(r.centre().y, want.y, 0.01f);
            EXPECT_NEAR(r.size().x, grid->cellSize.x, 0.01f);
        }
    }
}

}  // namespace
