/*
 * Takes sprites from a JSON value to drawn pixels: reading a sprite field, loading it through a
 * scene file, sharing it between users, rasterising it at the size it is drawn and cutting its
 * texture. The tests put sprites in the fixture's world, draw frames without a window and read
 * colours back, or compare counters such as rasterizations() and textureBytes(). The raster tests
 * set the camera to 100 pixels a unit, so expected raster sizes follow from the scale. A raster
 * kept from one frame affects the next, so the tables of steps must run from top to bottom.
 */
#include <SDL.h>
#include <SDL_image.h>

#include "RenderTestSupport.h"
#include "platform/Log.h"
#include "TestSupport.h"
#include "platform/FieldCodecs.h"
#include "platform/JsonTree.h"
#include "platform/SceneLoader.h"

using namespace Platform;
using namespace RenderTest;

namespace {

class RenderSprite : public Scene {};

TEST_F(RenderSprite, FieldReadsContentPathsAndNamesTheBrokenOnes) {
    struct Case {
        Json value;
        // Matched as a substring, so the message may carry more text around it, such as the file
        // name.
        std::string error;  // empty: loads
        bool placeholder = false;
    };
    const Case cases[] = {
        {"render/halves.svg", ""},
        {nullptr, ""},
        // Missing or undecodable art is no broken file: a placeholder stands in.
        {"render/missing.svg", "", true},
        {"render/broken.svg", "", true},
        {"../data/render/halves.svg", "cannot load sprite '../data/render/halves.svg': the path must stay inside"},
        {"/etc/passwd", "cannot load sprite '/etc/passwd': the path must stay inside"},
        {42, "expected a sprite path, got an integer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.dump());
        // A fresh context for each case keeps a failure in one from showing up in the next.
        LoadContext ctx;
        ctx.where.file = "content/scenes/T.json";
        const Sprite* sprite = nullptr;
        const std::string text = c.value.dump();
        JsonTree tree;
        tree.Parse(text);
        FieldCodec<const Sprite*>::Read(sprite, tree.root(), ctx);
        if (c.error.empty()) {
            EXPECT_FALSE(ctx.failed()) << ctx.error();
            // Writing must give back the value that was read, also for a placeholder:
            // "render/missing.svg" comes out as the same path, so saving a scene does not lose a
            // reference to absent art.
            EXPECT_EQ(FieldCodec<const Sprite*>::Write(sprite), c.value);
            // A null field loads as a null pointer, which this expression counts as "no
            // placeholder".
            EXPECT_EQ(sprite && sprite->isPlaceholder(), c.placeholder);
        } else {
            EXPECT_TRUE(ctx.failed());
            EXPECT_NE(ctx.error().find(c.error), std::string::npos) << ctx.error();
            // After a failed read the pointer is still null, so no half-loaded sprite is left in
            // the field.
            EXPECT_EQ(sprite, nullptr);
        }
    }
}

TEST_F(RenderSprite, SceneFilesSetRendererFields) {
    auto r = SceneLoader::LoadSceneText(world, R"({"objects": [
        {"id": "bird", "components": [{"type": "SpriteRenderer", "fields": {
            "sprite": "render/halves.svg", "flipX": true, "sortingOrder": 3, "color": "#FF000080"}}]},
        {"id": "hill", "components": [{"type": "ShapeRenderer", "fields": {
            "shape": "Polygon", "points": [[0, 0], [1, 0], [0, 1]], "outlineWidth": 0.1, "outlineColor": "#00FF00"}}]}
    ]})", "content/scenes/T.json");
    ASSERT_TRUE(r.ok()) << r.error;
    // The result lists objects in the order of the text: index 0 is the bird, index 1 the hill.
    auto* sprite = r.objects[0]->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite && sprite->sprite);
    EXPECT_EQ(sprite->sprite->path(), "render/halves.svg");
    EXPECT_EQ(sprite->sprite->width(), 40);
    EXPECT_EQ(sprite->sprite->height(), 20);
    EXPECT_TRUE(sprite->flipX);
    EXPECT_EQ(sprite->sortingOrder, 3);
    auto* shape = r.objects[1]->GetComponent<ShapeRenderer>();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->shape, ShapeKind::Polygon);
    EXPECT_EQ(shape->points.size(), 3u);

    // Absent art does not fail the load. The scene is ok, and the problem goes to a separate list
    // whose message names the file, the field and the path.
    auto missing = SceneLoader::LoadSceneText(world, R"({"objects": [
        {"id": "bird", "name": "Bird", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/nowhere.png"}}]}
    ]})", "content/scenes/T.json");
    ASSERT_TRUE(missing.ok()) << missing.error;
    ASSERT_EQ(missing.missing.size(), 1u);
    EXPECT_NE(missing.missing[0].message.find("content/scenes/T.json"), std::string::npos) << missing.missing[0].message;
    EXPECT_NE(missing.missing[0].message.find("field 'sprite'"), std::string::npos) << missing.missing[0].message;
    EXPECT_NE(missing.missing[0].message.find("sprite 'art/nowhere.png' is missing"), std::string::npos)
        << missing.missing[0].message;

    // An unknown enum name, unlike absent art, does set the error of the load.
    auto badShape = SceneLoader::LoadSceneText(world, R"({"objects": [
        {"id": "s", "components": [{"type": "ShapeRenderer", "fields": {"shape": "Hexagon"}}]}
    ]})", "content/scenes/T.json");
    EXPECT_NE(badShape.error.find("'Hexagon' is not a"), std::string::npos) << badShape.error;
}

TEST_F(RenderSprite, OneFileIsOneSprite) {
    std::string error;
    const Sprite* a = Sprites::Load("render/halves.svg", error);
    // The "./" is normalised away before the lookup, so both spellings must give the same pointer,
    // not merely equal sprites.
    const Sprite* b = Sprites::Load("render/./halves.svg", error);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
}

TEST_F(RenderSprite, BitmapsKeepTheirPixelSize) {
    TestSupport::TempContent content;
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 50, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(png);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 255, 0, 255));
    // IMG_SavePNG returns 0 on success. The surface is needed until the file is written and is
    // freed just after.
    ASSERT_EQ(IMG_SavePNG(png, (content.path() / "green.png").string().c_str()), 0);
    SDL_FreeSurface(png);

    // Art counts 100 of its pixels as one unit: 50 x 4 / 100 = 2 wide and 30 x 4 / 100 = 1.2 high.
    // The edges are thus at 1 and 0.6, which the points below straddle: 0.9 and 0.5 are inside,
    // 1.1 and 0.7 outside.
    SpriteRenderer* r = AddSprite("green", "green.png", {0, 0, 0}, 4);  // 2 x 1.2 units
    ASSERT_TRUE(r->sprite);
    EXPECT_FALSE(r->sprite->isVector());
    EXPECT_EQ(r->sprite->width(), 50);
    EXPECT_EQ(r->sprite->height(), 30);
    render.DrawFrame();
    render.DrawFrame();
    // Two frames were drawn, yet the bitmap was turned into pixels once.
    EXPECT_EQ(r->sprite->rasterizations(), 1);
    EXPECT_TRUE(SameColor(At({0.9f, 0.5f}), Green));
    EXPECT_TRUE(SameColor(At({-0.9f, -0.5f}), Green));
    EXPECT_TRUE(SameColor(At({1.1f, 0}), Sky));
    EXPECT_TRUE(SameColor(At({0, 0.7f}), Sky));
}

TEST_F(RenderSprite, MissingArtIsDrawnAsAGreyBoxOfOneUnit) {
    TestSupport::TempContent content;
    camera->orthographicSize = 0.9f;  // 100 pixels a unit
    std::string error;
    const Sprite* box = Sprite::LoadResource("art/gone.svg", error);
    ASSERT_TRUE(box && box->isPlaceholder());
    EXPECT_EQ(box->path(), "art/gone.svg");
    EXPECT_EQ(box->size(), (Vector2{1, 1}));
    // Asked for after the placeholder exists, to show that the placeholder does not leak into
    // direct loads.
    EXPECT_EQ(Sprites::Load("art/gone.svg", error), nullptr) << "a direct load still says the art is not there";
    EXPECT_EQ(Sprite::LoadResource("art/./gone.svg", error), box) << "one placeholder a path";

    GameObject* go = world.CreateGameObject("gone");
    go->AddComponent<SpriteRenderer>()->sprite = box;
    render.DrawFrame();
    EXPECT_FALSE(SameColor(At({0, 0}), Sky)) << "visible";
    // The box reaches 0.5 units from its centre, so 0.6 already shows the background.
    EXPECT_TRUE(SameColor(At({0.6f, 0}), Sky)) << "one unit wide";
}

class RenderRaster : public Scene {
protected:
    void SetUp() override {
        Scene::SetUp();
        // Scene::SetUp points the content root at the shared test data, so the temporary folder
        // has to be set after it.
        Content::SetRoot(content.path());
        // 100 pixels a unit, so a scale of the transform is the scale of the raster.
        camera->orthographicSize = 0.9f;
        // A file of its own: the cache keeps sprites for the process.
        content.Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#0000FF"/></svg>)");
    }
    TestSupport::TempContent content;
};

TEST_F(RenderRaster, SvgIsRasterisedAgainOnlyWhenTheNeededSizeLeavesItsStep) {
    SpriteRenderer* r = AddSprite("dot", "dot.svg", {0, 0, 0}, 1);
    const Sprite& s = *r->sprite;
    struct Step {
        float scale;
        bool again;
        int rasterWidth;
    };
    // Steps are powers of √2 times the art's 40 pixels. Scale 1.3 needs 52 and gets 40 x 1.414 =
    // 57, which still serves 1.2 and 1.0. Scale 3 needs 120; the step of 2.83 is too small, so it
    // gets 4 x 40 = 160. Going down waits until the need is well below the raster, and a frame
    // longer, since the previous frame's need counts too.
    const Step steps[] = {
        {1.0f, true, 40},   // the first raster: made when first seen, at that size
        {1.3f, true, 57},   // one step of √2 up
        {1.2f, false, 57},
        {1.0f, false, 57},
        {3.0f, true, 160},  // straight to the step that holds 3
        {1.1f, false, 160}, // not yet well below
        {0.5f, false, 160}, // the first frame at 0.5: the last frame still wanted 1.1
        {0.5f, true, 20},
        {0.5f, false, 20},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.scale);
        // Compared as a difference, because the count runs on through the whole table.
        int before = s.rasterizations();
        r->transform().SetLocalScale({step.scale, step.scale, 1});
        render.DrawFrame();
        EXPECT_EQ(s.rasterizations() - before, step.again ? 1 : 0);
        EXPECT_NEAR(s.rasterWidth(), step.rasterWidth, 1);  // the rasteriser rounds to keep the aspect
        EXPECT_TRUE(SameColor(At({0, 0}), Blue));
    }
}

TEST_F(RenderRaster, AnSvgFirstSeenBetweenStepsIsRasterisedAtItsOwnSizeThenGrowsByStep) {
    content.Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="20"><rect width="80" height="20" fill="#0000FF"/></svg>)");
    SpriteRenderer* r = AddSprite("wide", "wide.svg", {0, 0, 0}, 0.8f);
    const Sprite& s = *r->sprite;
    struct Step {
        float scale;
        bool again;
        int rasterWidth;
    };
    // The first raster is exact: 0.8 x 80 = 64, not the step at 80. Scale 0.6 needs 48, which 64
    // covers. Scale 0.9 needs 72, more than 64, so the raster moves to the step of 1, 80 pixels
    // wide, and stays there when the scale returns to 0.8.
    const Step steps[] = {
        {0.8f, true, 64},  // no larger than it is drawn
        {0.8f, false, 64},
        {0.6f, false, 64},
        {0.9f, true, 80},  // growing: up to the step of √2 that holds it
        {0.8f, false, 80},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.scale);
        const int before = s.rasterizations();
        r->transform().SetLocalScale({step.scale, step.scale, 1});
        render.DrawFrame();
        EXPECT_EQ(s.rasterizations() - before, step.again ? 1 : 0);
        EXPECT_NEAR(s.rasterWidth(), step.rasterWidth, 1);
        EXPECT_TRUE(SameColor(At({0, 0}), Blue));
    }
}

TEST_F(RenderRaster, AnSvgThatSaysItsSizeIsMeasuredNotDrawnAtLoad) {
    // A unit suffix and a fraction are both accepted; a height of 12.5 is rounded to 13.
    content.Write("sized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30px" height="12.5"><rect width="30" height="13" fill="#00FF00"/></svg>)");
    // The size can be read from the opening tag, while the text breaks off inside the next one.
    // Measuring alone therefore need not notice the damage.
    content.Write("broken.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="30" height="20"><rect width=)");
    std::string error;
    const Sprite* sized = Sprites::Load("sized.svg", error);
    ASSERT_NE(sized, nullptr) << error;
    EXPECT_EQ(sized->width(), 30);
    EXPECT_EQ(sized->height(), 13);
    // The size came from the attributes, without making a raster.
    EXPECT_EQ(sized->rasterizations(), 0);
    // A body that does not parse shows at its first draw: one log line, nothing drawn, no crash.
    std::vector<std::string> logged;
    // The sink holds a reference to the local vector, so it must not be called after this test
    // ends. From here to the reset there are just EXPECT checks, as a failing ASSERT would return
    // early and skip the reset.
    Platform::Log::SetSink([&](std::string_view line) { logged.emplace_back(line); });
    const Sprite* broken = Sprites::Load("broken.svg", error);
    // Both outcomes are accepted: refusing the file at load, or returning a sprite whose body
    // fails later.
    if (broken) {
        // Three calls with a rising last argument: a failure that was logged again on each of them
        // would leave three lines.
        for (int i = 0; i < 3; ++i) broken->Prepare(1.0f, 1024, static_cast<std::uint64_t>(i + 1));
        EXPECT_LE(logged.size(), 1u);
    }
    Platform::Log::ResetForTests();
}

TEST_F(RenderRaster, HugeArtIsNotKeptAtItsDeclaredSize) {
    content.Write("wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="6000" height="100"><rect width="6000" height="100" fill="#00FF00"/></svg>)");
    std::string error;
    const Sprite* s = Sprites::Load("wide.svg", error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->width(), 6000);  // the art's own size still says how big it is in the world
    // No frame has been drawn, so this bounds what loading alone keeps.
    EXPECT_LE(s->rasterWidth(), 2048);
}

// Once uploaded, an SVG's pixels live only in its texture; a lost texture is made from the file.
TEST_F(RenderRaster, LostTexturesAreMadeAgain) {
    SpriteRenderer* r = AddSprite("dot", "dot.svg", {0, 0, 0}, 1);
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Blue));
    // The pixels in memory are gone after the upload, but rasterWidth() below still reports the
    // size they had.
    EXPECT_EQ(r->sprite->rasterBytes(), 0u);
    const int width = r->sprite->rasterWidth();
    EXPECT_GT(width, 0);
    const int made = r->sprite->rasterizations();
    render.DrawFrame();
    EXPECT_EQ(r->sprite->rasterizations(), made) << "a kept texture needs no raster";
    render.OnTexturesLost();
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Blue));
    // Exactly one new raster, at the same width as before: losing the texture must not change the
    // chosen size.
    EXPECT_EQ(r->sprite->rasterizations(), made + 1);
    EXPECT_EQ(r->sprite->rasterWidth(), width);
    EXPECT_EQ(r->sprite->rasterBytes(), 0u);
}

// Both renderers share one sprite and so one raster. The needs are 0.1 x 40 = 4 and 6 x 40 = 240
// pixels; if the raster followed whichever was drawn last, it would be remade in each frame.
TEST_F(RenderRaster, TwoSizesInOneFrameSettleOnTheBigger) {
    SpriteRenderer* small = AddSprite("small", "dot.svg", {-0.5f, 0, 0}, 0.1f);
    SpriteRenderer* big = AddSprite("big", "dot.svg", {0.5f, 0, 0}, 6, 1);
    render.DrawFrame();
    int settled = small->sprite->rasterizations();
    for (int i = 0; i < 5; ++i) render.DrawFrame();
    EXPECT_EQ(small->sprite->rasterizations(), settled);
    EXPECT_GE(small->sprite->rasterWidth(), 6 * 40);
    big->SetEnabled(false);
    // Two frames are drawn because the first one still respects the need of 240 from the frame
    // before. After that the raster may shrink towards 4.
    render.DrawFrame();
    render.DrawFrame();
    EXPECT_LT(small->sprite->rasterWidth(), 40);
}

TEST_F(RenderRaster, AHugeNeedIsCappedAndNotRetriedEachFrame) {
    // Scale 500 asks for 500 x 40 = 20000 pixels, far above the cap. The need stays unmet in later
    // frames, and the unchanged count shows that this does not trigger a new raster each time.
    SpriteRenderer* r = AddSprite("dot", "dot.svg", {0, 0, 0}, 500);
    render.DrawFrame();
    int after = r->sprite->rasterizations();
    EXPECT_LE(r->sprite->rasterWidth(), 4096);
    EXPECT_GT(r->sprite->rasterWidth(), 320);
    render.DrawFrame();
    render.DrawFrame();
    EXPECT_EQ(r->sprite->rasterizations(), after);
    EXPECT_TRUE(SameColor(At({0, 0}), Blue));
}

// Art on a wide clear field keeps only its visible part (and a clear pixel round it) in the
// texture, and draws the very pixels the whole raster drew. The reference is the same art
// with faint specks in its corners, which keep its texture whole.
TEST_F(RenderRaster, ClearBordersAreCutFromTexturesWithoutChangingThePicture) {
    const std::string art = R"(<circle cx="50" cy="30" r="13" fill="#E03020"/><rect x="44" y="20" width="9" height="5" fill="#2040F0" fill-opacity="0.6"/>)";
    // The circle's box is 26 x 26 in a field of 100 x 60, and the small rectangle lies within the
    // circle, so most of the field is clear.
    const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60">)";
    // One speck in each corner stretches the visible box to the full 100 x 60. At an opacity of
    // 0.02 the alpha is about 5 of 255, which is not clear but hardly shows.
    std::string specks;
    for (const char* at : {R"(x="0" y="0")", R"(x="99" y="0")", R"(x="0" y="59")", R"(x="99" y="59")"})
        specks += std::string("<rect ") + at + R"( width="1" height="1" fill="#000000" fill-opacity="0.02"/>)";
    content.Write("cut.svg", open + art + "</svg>");
    content.Write("whole.svg", open + art + specks + "</svg>");
    SpriteRenderer* cut = AddSprite("cut", "cut.svg", {0, 0, 0}, 1);
    SpriteRenderer* whole = AddSprite("whole", "whole.svg", {0, 0, 0}, 1);
    struct Case {
        const char* what;
        Vector3 position;
        float scale;
        float degrees;
        bool flip;
    };
    const Case cases[] = {
        {"one texel a pixel, on whole pixels", {0.2f, 0.1f, 0}, 1.0f, 0, false},
        {"scaled, between pixels", {0.013f, -0.027f, 0}, 1.37f, 0, false},
        {"smaller", {-0.31f, 0.05f, 0}, 0.6f, 0, true},
        {"turned", {0.1f, 0, 0}, 1.2f, 30, false},
    };
    // The pixels round the art's centre, well inside the quad and away from the specks.
    auto capture = [&](const Case& c, std::vector<std::uint32_t>& out) {
        out.clear();
        const Vector3 s = camera->WorldToScreenPoint(c.position);
        const int cx = static_cast<int>(s.x), cy = static_cast<int>(s.y);
        // At scale 1 this is 20 pixels, past the circle's radius of 13. The corners of the
        // captured square are then about 28 from the centre, under the 30 of the quad's half
        // height, so it stays inside the quad at any angle.
        const int reach = static_cast<int>(18 * c.scale) + 2;
        for (int y = cy - reach; y <= cy + reach; ++y)
            for (int x = cx - reach; x <= cx + reach; ++x) {
                Color p{1, 0, 1, 1};
                // A failure here leaves just the lambda, not the test. The vector then stays
                // short, which the size comparison after the loop can catch.
                ASSERT_TRUE(render.ReadPixel(x, y, p));
                out.push_back(static_cast<std::uint32_t>(p.R8()) << 16 | static_cast<std::uint32_t>(p.G8()) << 8 | p.B8());
            }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint32_t> picture[2];
        SpriteRenderer* both[2] = {cut, whole};
        // Draws the cut sprite alone, then the whole one alone with the same transform. The other
        // must be disabled, as both stand in the same place.
        for (int k = 0; k < 2; ++k) {
            both[k]->SetEnabled(true);
            both[1 - k]->SetEnabled(false);
            both[k]->flipX = c.flip;
            both[k]->transform().SetPosition(c.position);
            both[k]->transform().SetLocalScale({c.scale, c.scale, 1});
            both[k]->transform().SetLocalEulerAngles({0, 0, c.degrees});
            render.DrawFrame();
            capture(c, picture[k]);
        }
        ASSERT_EQ(picture[0].size(), picture[1].size());
        int differ = 0;
        for (std::size_t i = 0; i < picture[0].size(); ++i) differ += picture[0][i] != picture[1][i] ? 1 : 0;
        EXPECT_EQ(differ, 0) << "of " << picture[0].size() << " pixels";
        // Two empty pictures would agree as well, so the middle must differ from the background,
        // 0x99CCFF. The square has an odd side, so size / 2 is its centre: with 41 x 41 = 1681
        // pixels, index 840 is row 20, column 20.
        EXPECT_NE(picture[0][picture[0].size() / 2], 0x99CCFFu) << "the art is drawn";
    }
    // Each texture of the last case alone: the cut one holds about the circle's box.
    whole->SetEnabled(false);
    cut->SetEnabled(true);
    // Drops both textures, so the next frame makes just that of the enabled sprite and
    // textureBytes() measures it alone.
    render.OnTexturesLost();
    render.DrawFrame();
    // rasterWidth() and rasterHeight() give the size before cutting, at 4 bytes a texel. The
    // circle's box is 676 of 6000 units of area, about a ninth, which leaves room for the clear
    // rim under the limit of a third.
    const std::size_t full = static_cast<std::size_t>(cut->sprite->rasterWidth()) * static_cast<std::size_t>(cut->sprite->rasterHeight()) * 4;
    EXPECT_LT(render.textureBytes(), full / 3);
    EXPECT_GT(render.textureBytes(), 0u);
    cut->SetEnabled(false);
    whole->SetEnabled(true);
    render.OnTexturesLost();
    render.DrawFrame();
    EXPECT_EQ(render.textureBytes(), static_cast<std::size_t>(whole->sprite->rasterWidth()) *
                                         static_cast<std::size_t>(whole->sprite->rasterHeight()) * 4);
}

// SDL's own triangle routines take texture coordinates in 0..1 only: what they draw is never cut.
TEST_F(RenderRaster, TexturesDrawnBySdlsRoutinesAreWhole) {
    content.Write("spot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60"><rect x="40" y="20" width="20" height="20" fill="#0000FF"/></svg>)");
    SpriteRenderer* r = AddSprite("spot", "spot.svg", {0, 0, 0}, 1);
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Blue));
    // The whole texture would take 100 x 60 x 4 = 24000 bytes; the square of 20 x 20 with its rim
    // needs far less than half.
    EXPECT_LT(render.textureBytes(), 100u * 60u * 4u / 2u);
    // No texture is reported lost here: the switch itself must make the next frame replace the cut
    // texture with a whole one.
    render.SetOwnRaster(false);
    render.DrawFrame();
    EXPECT_TRUE(SameColor(At({0, 0}), Blue));
    // 0.3 units is 30 pixels from the centre: beyond the square, which ends at 10, but within the
    // quad, which ends at 50. It tests the clear part of the texture, not the space beside it.
    EXPECT_TRUE(SameColor(At({0.3f, 0}), Sky)) << "the clear border is still clear";
    EXPECT_EQ(render.textureBytes(), static_cast<std::size_t>(r->sprite->rasterWidth()) *
                                         static_cast<std::size_t>(r->sprite->rasterHeight()) * 4);
}

}  // namespace
