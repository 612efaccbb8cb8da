/*
 * Tests how a skeleton is read from JSON and then posed: bone order, animation lengths, sampled
 * keys, attachments, skins, error texts, and animation references held in scene fields. The
 * fixture tests write text into a temporary content root, load it through SkeletonTest::Load, and
 * inspect the SkeletonData directly or hand it to a SkeletonPose. For a pose the order is SetData,
 * then Apply at a time, then UpdateWorld before world transforms are read. The last test works on
 * the source tree's content instead, so it switches the shared content root and puts it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "SkeletonTestSupport.h"
#include "platform/TestComponents.h"
#include "platform/SceneLoader.h"
#include "platform/skeleton/AnimationReference.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonPose.h"

using namespace Platform;

namespace {

// GoogleTest builds a new fixture for each test, so the temporary content is not shared between
// tests and lives until the test body has ended.
class SkeletonData_ : public ::testing::Test {
protected:
    // Uses EXPECT because ASSERT can only return from a void function. A failed load therefore
    // still returns null, and callers assert the pointer again before they use it.
    const SkeletonData* LoadRig() {
        std::string error;
        const SkeletonData* d = SkeletonTest::Load(content, "rig", SkeletonTest::Rig, error);
        EXPECT_TRUE(d) << error;
        return d;
    }
    TestSupport::TempContent content;
};

// The rig lists "arm" before its parent "root". The loaded bones are in the other order, so one
// pass from the front meets a parent before its child.
TEST_F(SkeletonData_, ParentsComeBeforeChildrenWhateverTheFileOrder) {
    const SkeletonData* d = LoadRig();
    ASSERT_TRUE(d);
    ASSERT_EQ(d->bones().size(), 2u);
    EXPECT_EQ(d->bones()[0].name, "root");
    EXPECT_EQ(d->bones()[1].name, "arm");
    EXPECT_EQ(d->bones()[1].parent, 0);
    // Slots refer to bones by index, so the index must be the one after reordering: "hand" names
    // the arm, which is second in the loaded list though first in the text.
    EXPECT_EQ(d->slots()[1].bone, d->FindBone("arm"));
    std::string error;
    // Compares addresses, not contents: a second load of the same path must return the same
    // object.
    EXPECT_EQ(SkeletonData::LoadResource("skeletons/rig.json", error), d) << "loaded once, then cached";
}

TEST_F(SkeletonData_, DurationIsExplicitOrTheLastKey) {
    const SkeletonData* d = LoadRig();
    ASSERT_TRUE(d);
    // "loop1" and "one" have no keys and rely on the written duration. "spin" ends with its key at
    // 1. "slide" has scale keys up to 1 and translate keys up to 1.5, so the latest key over its
    // timelines counts. "blink" has its last key at 1 but a written 2, which wins.
    const std::pair<const char*, float> cases[] = {{"loop1", 1}, {"one", 0.5f}, {"spin", 1}, {"slide", 1.5f}, {"blink", 2}};
    for (const auto& [name, duration] : cases) {
        ASSERT_TRUE(d->FindAnimation(name)) << name;
        EXPECT_FLOAT_EQ(d->FindAnimation(name)->duration, duration) << name;
    }
}

TEST_F(SkeletonData_, TimelinesSampleTheirKeys) {
    const SkeletonData* d = LoadRig();
    ASSERT_TRUE(d);
    SkeletonPose pose;
    pose.SetData(d);
    const int root = d->FindBone("root"), arm = d->FindBone("arm");
    // Returns a copy of the bone as it is at the time of the call, so the lambdas in the table
    // must run after Apply.
    auto bone = [&](int b) { return pose.bones()[static_cast<std::size_t>(b)]; };
    // The value is a function because it is read only once the animation of its own case has been
    // applied.
    struct Case {
        const char* what;
        const char* animation;
        float time;
        std::function<float()> value;
        float expected;
    };
    // Some values by hand: "wave" at 0.75 is half way from 90 at 0.5 to 30 at 1, so 60. "ease" at
    // 0.25 has an eased fraction of 0.15625, and 4 times that is 0.625. "slide" at 0.25 lies
    // before its first translate key, whose x of 0 is added to the arm's setup x of 1. At 1 its y
    // is half way from 0 to -1. Its scale at 0.5 is half way from 1 to 3.
    const Case cases[] = {
        // Keys are written angles: 0 to 360 is a whole turn, not a stand-still.
        {"rotation goes the written way", "spin", 0.5f, [&] { return bone(arm).rotation; }, 180},
        {"stepped holds until the next key", "wave", 0.49f, [&] { return bone(arm).rotation; }, 10},
        {"stepped jumps at the next key", "wave", 0.5f, [&] { return bone(arm).rotation; }, 90},
        {"linear after a stepped key", "wave", 0.75f, [&] { return bone(arm).rotation; }, 60},
        {"after the last key it holds", "wave", 5, [&] { return bone(arm).rotation; }, 30},
        {"ease in and out is slow at the start", "ease", 0.25f, [&] { return bone(root).x; }, 0.625f},
        {"translation adds to the setup pose", "ease", 1, [&] { return bone(root).y; }, 0.5f},
        {"before the first key the first holds", "slide", 0.25f, [&] { return bone(arm).x; }, 1},
        {"translation between keys", "slide", 1, [&] { return bone(arm).y; }, -0.5f},
        {"scale multiplies", "slide", 0.5f, [&] { return bone(arm).scaleX; }, 2},
        {"colour between keys", "blink", 0.5f, [&] { return pose.slots()[0].color.r; }, 0.5f},
        {"colour between keys, other channel", "blink", 0.5f, [&] { return pose.slots()[0].color.b; }, 0.5f},
    };
    for (const Case& c : cases) {
        // Both resets run before each Apply so that a bone or slot moved by the case before cannot
        // leak into the value read here.
        pose.SetBonesToSetupPose();
        pose.SetSlotsToSetupPose();
        pose.Apply(*d->FindAnimation(c.animation), c.time);
        EXPECT_NEAR(c.value(), c.expected, 1e-4f) << c.what;
    }
}

// "blink" shows "closed" from 0.5 and nothing from 1, so the three times sample before the first
// key, between the keys and after the last.
TEST_F(SkeletonData_, AttachmentKeysSwapAndHide) {
    const SkeletonData* d = LoadRig();
    ASSERT_TRUE(d);
    SkeletonPose pose;
    pose.SetData(d);
    const AnimationData& blink = *d->FindAnimation("blink");
    // Kept as a pointer so that later checks can tell the very same attachment from another of the
    // same kind.
    const AttachmentData* body = pose.AttachmentOf(0);
    ASSERT_TRUE(body);
    pose.Apply(blink, 0.2f);
    EXPECT_EQ(pose.AttachmentOf(0), body) << "before its first key the slot keeps what it shows";
    pose.Apply(blink, 0.7f);
    ASSERT_TRUE(pose.AttachmentOf(0));
    EXPECT_EQ(pose.AttachmentOf(0)->kind, AttachmentKind::Ellipse);
    pose.Apply(blink, 1.2f);
    // A key with a null name hides the slot, which the pose reports as a null attachment. Callers
    // of AttachmentOf have to expect that.
    EXPECT_EQ(pose.AttachmentOf(0), nullptr);
    // The hidden slot stays hidden until something sets it again; the setup pose brings back the
    // attachment named by the slot.
    pose.SetSlotsToSetupPose();
    EXPECT_EQ(pose.AttachmentOf(0), body);
}

TEST_F(SkeletonData_, BonesChainTheirParents) {
    const SkeletonData* d = LoadRig();
    ASSERT_TRUE(d);
    SkeletonPose pose;
    pose.SetData(d);
    // The arm sits one unit right of the root (at y 0.5) and turns a quarter: a point one
    // unit along the arm is above the arm's origin.
    pose.Apply(*d->FindAnimation("spin"), 0.25f);
    // Apply changes the bones' local values only, so the world transforms have to be computed
    // before they are read.
    pose.UpdateWorld();
    // At 0.25 the arm is turned by 90 degrees, which takes (1, 0) to (0, 1). Adding the arm's
    // offset (1, 0) and the root's (0, 0.5) gives (1, 1.5).
    Vector2 hand = pose.world()[static_cast<std::size_t>(d->FindBone("arm"))].Apply({1, 0});
    EXPECT_NEAR(hand.x, 1, 1e-4f);
    EXPECT_NEAR(hand.y, 1.5f, 1e-4f);
}

// "Blue" replaces the body's attachment and has a colour for the hand slot, but no attachment for
// the hand. One skin thus shows the replacement, the fallback to "default" and the tint.
TEST_F(SkeletonData_, SkinsSwapAttachmentsAndTintSlots) {
    const SkeletonData* d = LoadRig();
    ASSERT_TRUE(d);
    SkeletonPose pose;
    pose.SetData(d);
    EXPECT_EQ(pose.AttachmentOf(0)->kind, AttachmentKind::Rectangle);
    EXPECT_EQ(pose.TintOf(1), Color{});
    pose.SetSkin(d->FindSkin("Blue"));
    EXPECT_EQ(pose.AttachmentOf(0)->kind, AttachmentKind::RoundedRectangle);
    EXPECT_EQ(pose.AttachmentOf(1)->kind, AttachmentKind::Circle) << "what the skin lacks comes from the default";
    EXPECT_EQ(pose.TintOf(1), (Color{0, 1, 0, 1}));
}

TEST_F(SkeletonData_, BrokenFilesNameTheFileAndTheField) {
    // A valid start for many cases, which wrap it in braces and add one broken part, so the
    // reported error can only come from that part.
    const std::string bones = R"("bones": [{"name": "root"}, {"name": "wing", "parent": "root"}])";
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // after "content/skeletons/<name>.json: "
    };
    // Paths in the messages count from zero, so the third rotate key is rotate[2]. In the cycle
    // case the first bone is sound and the error starts at bones[1], the first bone inside the
    // cycle. The "sprite" text ends after the colon because only the start of a message is
    // compared and the reason may follow.
    const Case cases[] = {
        {"notjson", "{", "not valid JSON"},
        {"hugenumber", R"({"bones": [{"name": "root", "x": 1e999}]})", "not valid JSON (a number out of range)"},
        {"nobones", R"({"slots": []})", "bones: missing"},
        {"badnumber",
         "{" + bones + R"(, "animations": {"fly": {"bones": {"wing": {"rotate": [
            {"time": 0, "angle": 0}, {"time": 0.5, "angle": 30}, {"time": 1, "angle": "up"}]}}}}})",
         "animations.fly.bones.wing.rotate[2].angle: expected a number, got a text"},
        {"slotbone", "{" + bones + R"(, "slots": [{"name": "s", "bone": "tail"}]})", "slots[0].bone: no bone 'tail'"},
        {"animbone", "{" + bones + R"(, "animations": {"fly": {"bones": {"tail": {"rotate": [{"time": 0, "angle": 1}]}}}}})",
         "animations.fly.bones.tail: no bone 'tail'"},
        {"animslot", "{" + bones + R"(, "animations": {"fly": {"slots": {"eye": {"color": [{"time": 0, "color": "#FFF"}]}}}}})",
         "animations.fly.slots.eye: no slot 'eye'"},
        {"noparent", R"({"bones": [{"name": "a", "parent": "b"}]})", "bones[0].parent: no bone 'b'"},
        {"cycle", R"({"bones": [{"name": "r"}, {"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})",
         "bones[1].parent: the bones form a cycle: a -> b -> a"},
        {"twice", R"({"bones": [{"name": "r"}, {"name": "r"}]})", "bones[1].name: a second bone 'r'"},
        {"unknownkey", R"({"bones": [{"name": "r", "rotate": 3}]})", "bones[0].rotate: unknown key"},
        {"goesback", "{" + bones + R"(, "animations": {"fly": {"bones": {"wing": {"rotate": [{"time": 1, "angle": 0}, {"time": 0.5, "angle": 1}]}}}}})",
         "animations.fly.bones.wing.rotate[1].time: key times must not go back"},
        {"curve", "{" + bones + R"(, "animations": {"fly": {"bones": {"wing": {"scale": [{"time": 0, "x": 1, "curve": "wobbly"}]}}}}})",
         "animations.fly.bones.wing.scale[0].curve: 'wobbly' is none of linear, stepped, easeInOut"},
        {"badcolour", "{" + bones + R"(, "slots": [{"name": "s", "bone": "wing", "color": "red"}]})",
         R"(slots[0].color: expected a colour like "#RRGGBB" or "#RRGGBBAA", got "red")"},
        {"skinslot", "{" + bones + R"(, "skins": {"Dress": {"attachments": {"hat": {}}}}})", "skins.Dress.attachments.hat: no slot 'hat'"},
        {"shape", "{" + bones + R"(, "slots": [{"name": "s", "bone": "wing"}], "skins": {"default": {"attachments": {"s": {"a": {"type": "star"}}}}}})",
         "skins.default.attachments.s.a.type: 'star' is none of circle, ellipse, rect, roundedRect, polygon, sprite"},
        {"polygon", "{" + bones + R"(, "slots": [{"name": "s", "bone": "wing"}], "skins": {"default": {"attachments": {"s": {"a": {"type": "polygon", "points": [[0, 0], [1, 1]]}}}}}})",
         "skins.default.attachments.s.a.points: a polygon needs at least three points"},
        {"setupname", "{" + bones + R"(, "slots": [{"name": "s", "bone": "wing", "attachment": "hat"}]})",
         "slots[0].attachment: no skin has an attachment 'hat' for slot 's'"},
        {"keyname", "{" + bones + R"(, "slots": [{"name": "s", "bone": "wing"}], "skins": {"Dress": {"attachments": {"s": {"hat": {"type": "circle"}}}}},
            "animations": {"fly": {"slots": {"s": {"attachment": [{"time": 0, "name": "hat"}, {"time": 1, "name": "cap"}]}}}}})",
         "animations.fly.slots.s.attachment[1].name: no skin has an attachment 'cap' for slot 's'"},
        {"sprite", "{" + bones + R"(, "slots": [{"name": "s", "bone": "wing"}], "skins": {"default": {"attachments": {"s": {"a": {"type": "sprite", "path": "../none.png"}}}}}})",
         "skins.default.attachments.s.a.path: cannot load sprite '../none.png': "},
    };
    for (const Case& c : cases) {
        // A new string for each case, so a message from an earlier one cannot satisfy the
        // comparison.
        std::string error;
        EXPECT_EQ(SkeletonTest::Load(content, c.name, c.text, error), nullptr) << c.name;
        std::string prefix = "content/skeletons/";
        prefix.append(c.name).append(".json: ");
        // substr stops at the end of a short text, so an error that is shorter than expected, or
        // empty, fails the comparison instead of throwing.
        EXPECT_EQ(error.substr(0, prefix.size() + c.expected.size()), prefix + c.expected) << c.name;
    }
    std::string error;
    EXPECT_EQ(SkeletonData::LoadResource("skeletons/absent.json", error), nullptr);
    // Only asks that the path appears somewhere, unlike the table above, which fixes the whole
    // start of the message.
    EXPECT_NE(error.find("content/skeletons/absent.json"), std::string::npos) << error;
    // Missing art is no broken skeleton: a placeholder is drawn in its place.
    const SkeletonData* noArt = SkeletonTest::Load(content, "noart", "{" + bones + R"(, "slots": [{"name": "s", "bone": "wing"}], "skins": {"default": {"attachments": {"s": {"a": {"type": "sprite", "path": "art/none.png"}}}}}})", error);
    ASSERT_TRUE(noArt) << error;
    // Guards the index below: with no attachment loaded, reading element 0 would be undefined.
    ASSERT_EQ(noArt->skins()[0].attachments.size(), 1u);
    const Sprite* drawn = noArt->skins()[0].attachments[0].attachment.sprite;
    ASSERT_TRUE(drawn);
    // This path stays inside the content folder, while the "sprite" case leaves it with "..". The
    // first loads with a placeholder, the second is refused.
    EXPECT_TRUE(drawn->isPlaceholder());
}

// A component of a later game area, holding references as scene fields.
class RefHolder : public Component {
public:
    AnimationReference _one;
    std::vector<AnimationReference> _list;
    // The names given here are the keys a scene writes under "fields", and "_one" also appears in
    // the error texts checked below.
    static void Describe(auto& t) {
        t.Field("_one", &RefHolder::_one);
        t.Field("_list", &RefHolder::_list);
    }
};

TEST_F(SkeletonData_, ReferencesResolveAtLoadAndKnowTheirDuration) {
    // The component type has to be registered before a scene text can name it.
    TestTypes::RegisterOnce<RefHolder>("Tests.RefHolder");
    // Called for its side effect: it writes the rig into the temporary content root, where the
    // references below look for it.
    ASSERT_TRUE(LoadRig());
    World world;
    // The fields cover the accepted forms: a "path#animation" text, an object with both parts, and
    // null for no reference.
    auto r = SceneLoader::LoadSceneText(world, R"({"objects": [{"id": "a", "components": [{"type": "RefHolder", "fields": {
        "_one": "skeletons/rig.json#one",
        "_list": [{"skeleton": "skeletons/rig.json", "animation": "slide"}, "skeletons/rig.json#blink", null]}}]}]})",
                                        "content/scenes/T.json");
    ASSERT_TRUE(r.ok()) << r.error;
    auto* holder = r.objects[0]->GetComponent<RefHolder>();
    EXPECT_FLOAT_EQ(holder->_one.Duration(), 0.5f);
    ASSERT_EQ(holder->_list.size(), 3u);
    EXPECT_FLOAT_EQ(holder->_list[0].Duration(), 1.5f);
    EXPECT_FLOAT_EQ(holder->_list[1].Duration(), 2);
    // A null entry keeps its place in the list, so later entries do not move up. It is not valid
    // and has a duration of 0.
    EXPECT_FALSE(holder->_list[2].IsValid());
    EXPECT_FLOAT_EQ(holder->_list[2].Duration(), 0);
    EXPECT_EQ(FieldCodec<AnimationReference>::Write(holder->_one), "skeletons/rig.json#one");

    // Each value is pasted in as the JSON of "_one", so a text needs its own quotes while 3 goes
    // in as a bare number.
    const std::pair<const char*, const char*> broken[] = {
        {R"("skeletons/rig.json#fly")", "field '_one': skeleton 'skeletons/rig.json' has no animation 'fly'"},
        {R"("skeletons/rig.json")", "field '_one': expected \"skeleton path#animation\""},
        {R"("skeletons/gone.json#fly")", "field '_one': cannot load skeleton 'skeletons/gone.json'"},
        {R"({"skeleton": "skeletons/rig.json"})", "field '_one': 'animation' must be an animation name"},
        {"3", "field '_one': expected an animation reference"},
    };
    for (const auto& [value, expected] : broken) {
        std::string scene = R"({"objects": [{"id": "a", "components": [{"type": "RefHolder", "fields": {"_one": )";
        scene.append(value).append("}}]}]}");
        auto bad = SceneLoader::LoadSceneText(world, scene, "content/scenes/T.json");
        EXPECT_NE(bad.error.find(expected), std::string::npos) << bad.error;
        // rfind with position 0 only matches at the start, so this checks that the message begins
        // with the scene's path.
        EXPECT_EQ(bad.error.rfind("content/scenes/T.json", 0), 0u) << bad.error;
    }
}

}  // namespace

namespace {

// Shipped skeletons that no scene names yet are still checked.
TEST(SkeletonContent, EveryShippedSkeletonLoads) {
    // The content root is shared by the whole process. It is saved here and restored at the end so
    // that later tests do not read the source tree.
    const std::filesystem::path previous = Content::Root();
    Content::SetRoot(PIPIT_SOURCE_CONTENT);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Content::PathOf("skeletons"))) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        // LoadResource takes paths relative to the content root with forward slashes, which
        // generic_string gives on each platform.
        std::string relative = std::filesystem::relative(entry.path(), Content::Root()).generic_string();
        std::string error;
        // EXPECT lets the loop report further broken files and still reach the line that restores
        // the root.
        EXPECT_TRUE(SkeletonData::LoadResource(relative, error)) << error;
    }
    // Without this an empty folder would pass, as the loop would have checked nothing.
    EXPECT_GT(files, 0);
    Content::SetRoot(previous);
}

}  // namespace
