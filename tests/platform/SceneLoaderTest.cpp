/*
 * Loads scenes, prefabs and data assets from JSON and checks both the objects built and the exact
 * message when a file is refused. The fixture writes a small set of assets and prefabs into
 * temporary content, and Load feeds scene text to the loader, which hands the new objects back in
 * its result instead of adding them to the world. Run-time prefabs and SceneManager go further and
 * place objects in the world itself. The asset cache, the recorded component calls and the log
 * sink are static, so they are cleared or restored around the tests that use them.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "platform/AssetDatabase.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/TestComponents.h"
#include "platform/World.h"

using namespace Platform;
using TestTypes::Everything;

namespace {

// An asset type that can refer to another asset of its own type, which lets two files form a
// cycle. The names given in Describe are the keys that the "fields" object of the file uses.
class Pair2 : public DataAsset {
public:
    Ref<Pair2> _other;
    int _n = 0;
    static void Describe(auto& t) {
        t.Field("_other", &Pair2::_other);
        t.Field("_n", &Pair2::_n);
    }
};

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestTypes::Register();
        TestTypes::RegisterOnce<Pair2>("Tests.Pair2");
        // The cache is static and outlives a test: an asset left from an earlier one would be
        // found by name and hide the file written below.
        AssetDatabase::Clear();
        content.Write("assets/BirdSpeed.json", R"({"type": "Tests.Speed", "fields": {"_speed": 4.5}})");
        // Probe is a component type, so this file parses but cannot serve as a data asset.
        content.Write("assets/NotAnAsset.json", R"({"type": "Tests.Probe"})");
        // The root has no id of its own, so an instance's overrides reach it by the empty key.
        // Body refers to "wing", which comes after it in the file, so references cannot be settled
        // while the objects are still being read.
        content.Write("prefabs/Bird.json", R"({
            "name": "Bird",
            "components": [{"type": "Probe", "fields": {"label": "bird"}}],
            "children": [
                {"id": "body", "name": "Body", "position": [0, 1, 0],
                 "components": [{"type": "Everything", "fields": {"_target": "wing", "_count": 1, "_speed": "BirdSpeed"}}]},
                {"id": "wing", "name": "Wing"}
            ]})");
        // Unlike Bird, this root has an id and refers to itself by it. An instance gets a
        // different id, so "flock" must still lead to the root after that change.
        content.Write("prefabs/Flock.json", R"({
            "id": "flock", "name": "Flock",
            "components": [{"type": "Everything", "fields": {"_object": "flock", "_points": ["leader"], "_target": "leader"}}],
            "children": [{"id": "leader", "name": "Leader"}]})");
        content.Write("assets/Loop.json", R"({"type": "Tests.Speed", "fields": {"_speed": 1}})");
        // Egg contains Nest and Nest contains Egg. Writing them does no harm; the cycle matters
        // only when one of them is placed.
        content.Write("prefabs/Egg.json", R"({"name": "Egg", "children": [{"prefab": "Nest", "id": "n"}]})");
        content.Write("prefabs/Nest.json", R"({"name": "Nest", "children": [{"prefab": "Egg", "id": "e"}]})");
    }
    void TearDown() override { AssetDatabase::Clear(); }

    // The path is only the name used in messages: the text comes from the argument, and no T.json
    // is written to the content folder.
    SceneLoader::Result Load(const std::string& text) { return SceneLoader::LoadSceneText(world, text, "content/scenes/T.json"); }

    TestSupport::TempContent content;
    World world;
};

TEST_F(SceneLoaderTest, FillsEveryFieldKind) {
    // Component types are written both in full, "Tests.Everything", and short, "Probe". Object a
    // refers to b and g, which follow it. "_probe": "b" finds the component on b by the field's
    // type, while "g#Greeter" names the component after the '#'.
    auto r = Load(R"({"objects": [
        {"id": "a", "name": "A", "position": [1, 2, 3], "rotation": 90, "scale": [2, 2, 1], "layer": "Player",
         "components": [
            {"type": "Tests.Everything", "fields": {
                "_flag": true, "_count": 3, "_delta": 0.25, "_text": "hello", "_fruit": "Plum",
                "_v2": [1, 2], "_v3": [1, 2, 3], "_color": "#FF000080", "_mask": ["Blocking", "Player"],
                "_floats": [1, 2.5], "_pairs": [{"layer": 5, "time": 0.5}, {"layer": 6}],
                "_target": "b", "_probe": "b", "_greeter": "g#Greeter", "_object": "b", "_speed": "BirdSpeed",
                "_points": ["a", "b"]}}]},
        {"id": "b", "name": "B", "components": [{"type": "Probe"}]},
        {"id": "g", "name": "G", "components": [{"type": "Greeter"}]}
    ]})");
    ASSERT_TRUE(r.ok()) << r.error;
    // The checks below index into the result, which relies on the objects coming back in file
    // order: a, b, g.
    ASSERT_EQ(r.objects.size(), 3u);
    GameObject* a = r.objects[0].get();
    GameObject* b = r.objects[1].get();
    EXPECT_EQ(a->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_NEAR(a->transform().localEulerAngles().z, 90, 1e-3);
    // Layer names become numbers: "Player" is layer 2.
    EXPECT_EQ(a->layer(), 2);
    auto* e = a->GetComponent<Everything>();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->_flag);
    EXPECT_EQ(e->_count, 3);
    EXPECT_FLOAT_EQ(e->_delta, 0.25f);
    EXPECT_EQ(e->_text, "hello");
    EXPECT_EQ(e->_fruit, TestTypes::Fruit::Plum);
    EXPECT_EQ(e->_v2, Vector2(1, 2));
    EXPECT_EQ(e->_v3, Vector3(1, 2, 3));
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(e->_color.a, 128 / 255.0f, 1e-6);
    // Bit n of the mask stands for layer n. Blocking is layer 1 and Player layer 2, so the value
    // is 2 + 4 = 6, whatever order the file lists them in.
    EXPECT_EQ(e->_mask.value, 0b110u);
    EXPECT_EQ(e->_floats, (std::vector<float>{1, 2.5f}));
    ASSERT_EQ(e->_pairs.size(), 2u);
    EXPECT_EQ(e->_pairs[1].layer, 6);
    EXPECT_FLOAT_EQ(e->_pairs[1].time, 0);  // a record's own default
    EXPECT_EQ(e->_target.get(), &b->transform());
    EXPECT_EQ(e->_probe.get(), b->GetComponent<TestTypes::Probe>());
    ASSERT_TRUE(e->_greeter);
    EXPECT_EQ(e->_greeter->Greet(), "hi");
    EXPECT_EQ(e->_object.get(), b);
    ASSERT_TRUE(e->_speed);
    EXPECT_FLOAT_EQ(e->_speed->_speed, 4.5f);
    ASSERT_EQ(e->_points.size(), 2u);
    EXPECT_EQ(e->_points[0].get(), &a->transform());
    // Defaults stay where the file says nothing.
    auto r2 = Load(R"({"objects": [{"id": "x", "components": [{"type": "Everything"}]}]})");
    ASSERT_TRUE(r2.ok()) << r2.error;
    // The component is created with its own defaults, 10 and 0.5 here, and loading touches only
    // the fields that the file names.
    EXPECT_EQ(r2.objects[0]->GetComponent<Everything>()->_count, 10);
    EXPECT_FLOAT_EQ(r2.objects[0]->GetComponent<Everything>()->_delta, 0.5f);
}

TEST_F(SceneLoaderTest, PrefabInstancesWithOverrides) {
    // bird1 changes its body and bird2 changes nothing, so comparing the two shows whether an
    // override leaks from one instance into the prefab they share. "target" is no object of Bird,
    // so that reference has to be looked up in the scene.
    auto r = Load(R"({"objects": [
        {"id": "target", "name": "Target"},
        {"prefab": "Bird", "id": "bird1", "position": [5, 0, 0],
         "overrides": {"body": {"position": [0, 2, 0], "components": {"Everything": {"_count": 7, "_object": "target"}}}}},
        {"prefab": "Bird", "id": "bird2"}
    ]})");
    ASSERT_TRUE(r.ok()) << r.error;
    GameObject* bird1 = nullptr;
    GameObject* body1 = nullptr;
    GameObject* body2 = nullptr;
    GameObject* wing1 = nullptr;
    // An object inside an instance has the instance's id, a slash and its id in the prefab, as in
    // "bird1/body". That keeps the two bodies apart although both come from the id "body".
    for (auto& o : r.objects) {
        if (o->sceneId() == "bird1") bird1 = o.get();
        if (o->sceneId() == "bird1/body") body1 = o.get();
        if (o->sceneId() == "bird2/body") body2 = o.get();
        if (o->sceneId() == "bird1/wing") wing1 = o.get();
    }
    ASSERT_TRUE(bird1 && body1 && body2 && wing1);
    EXPECT_EQ(bird1->name(), "Bird");
    EXPECT_EQ(bird1->transform().localPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(body1->transform().localPosition(), Vector3(0, 2, 0));
    // bird2 keeps the prefab's height of 1 while bird1 was moved to 2.
    EXPECT_EQ(body2->transform().localPosition(), Vector3(0, 1, 0));
    auto* e1 = body1->GetComponent<Everything>();
    EXPECT_EQ(e1->_count, 7);
    EXPECT_EQ(e1->_target.get(), &wing1->transform());  // prefab-local reference
    EXPECT_EQ(e1->_object->name(), "Target");             // scene reference given at the instance
    EXPECT_EQ(body2->GetComponent<Everything>()->_count, 1);
    // An asset id is global: it is not read as one of the instance's objects.
    ASSERT_TRUE(body2->GetComponent<Everything>()->_speed);
    EXPECT_FLOAT_EQ(body2->GetComponent<Everything>()->_speed->_speed, 4.5f);
}

TEST_F(SceneLoaderTest, OverridesReplaceWhatThePrefabSaid) {
    // The empty key addresses the prefab's root. The prefab's list has one entry and the override
    // seven, so a merge by position or an append would show up in the size or in the second entry.
    auto r = Load(R"({"objects": [
        {"id": "x"}, {"id": "y"},
        {"prefab": "Flock", "id": "f", "overrides": {"": {"components": {"Everything": {
            "_points": ["x", "y", "x", "y", "x", "y", "x"], "_target": null}}}}}
    ]})");
    ASSERT_TRUE(r.ok()) << r.error;
    GameObject* f = nullptr;
    for (auto& o : r.objects)
        if (o->sceneId() == "f") f = o.get();
    ASSERT_NE(f, nullptr);
    auto* e = f->GetComponent<Everything>();
    // The override's list takes the place of the prefab's whole list: seven entries, not eight
    // with "leader" still among them.
    ASSERT_EQ(e->_points.size(), 7u);
    EXPECT_EQ(e->_points[1]->gameObject().sceneId(), "y");
    EXPECT_FALSE(e->_target);             // null given at the instance stays null
    EXPECT_EQ(e->_object.get(), f);       // the prefab names its own root by its own id
}

TEST_F(SceneLoaderTest, OverridesSwitchAComponentAndSetItsFieldsTogether) {
    // The override is the JSON put under the Probe's name; enabled and label are what the
    // component must have afterwards. Bird's Probe starts switched on with the label "bird".
    struct Case {
        const char* name;
        const char* override;
        bool enabled;
        const char* label;
    };
    // In an override, "enabled" sits in the same object as the fields but sets the component's
    // switch. The two single cases check that giving one leaves the other as the prefab had it.
    const Case cases[] = {
        {"both", R"({"enabled": false, "label": "quiet"})", false, "quiet"},
        {"enabled alone", R"({"enabled": false})", false, "bird"},
        {"fields alone", R"({"label": "loud"})", true, "loud"},
        {"switched back on", R"({"label": "again", "enabled": true})", true, "again"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, declared before the result so that the objects in r are
        // destroyed first.
        World w;
        auto r = SceneLoader::LoadSceneText(
            w, std::string(R"({"objects": [{"prefab": "Bird", "id": "b", "overrides": {"": {"components": {"Probe": )") +
                   c.override + "}}}}]}",
            "content/scenes/T.json");
        ASSERT_TRUE(r.ok()) << r.error;
        auto* probe = r.objects.front()->GetComponent<TestTypes::Probe>();
        ASSERT_TRUE(probe);
        EXPECT_EQ(probe->enabled(), c.enabled);
        EXPECT_EQ(probe->label, c.label);
    }
    // "enabled" must be a real boolean; the text "no" is refused, not read as false.
    auto bad = Load(R"({"objects": [{"prefab": "Bird", "id": "b", "overrides": {"": {"components": {"Probe": {"enabled": "no", "label": "x"}}}}}]})");
    EXPECT_EQ(bad.error, "content/scenes/T.json: object 'b', component 'Probe', field 'enabled': expected true or false");
    // A valid "enabled" beside it does not excuse a misspelt field. The message gives the
    // component as the file wrote it, Probe, but the type by its full name.
    auto unknown = Load(R"({"objects": [{"prefab": "Bird", "id": "b", "overrides": {"": {"components": {"Probe": {"enabled": false, "lable": "x"}}}}}]})");
    EXPECT_EQ(unknown.error, "content/scenes/T.json: object 'b', component 'Probe', field 'lable': unknown field of Tests.Probe");
}

// Adds a log sink to the fixture, so a test can compare what was logged with what the result
// reports.
class MissingContentTest : public SceneLoaderTest {
protected:
    void SetUp() override {
        SceneLoaderTest::SetUp();
        // The line is copied into a string because a string_view does not own its text, which need
        // not last beyond the call.
        Log::SetSink([this](std::string_view line) { logged.emplace_back(line); });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it has to be removed before the fixture
        // goes, or the next logged line would write into a destroyed vector.
        Log::SetSink({});
        SceneLoaderTest::TearDown();
    }
    std::vector<std::string> logged;
};

TEST_F(MissingContentTest, MissingArtAndSoundAreLoggedOnceAndTheSceneLoads) {
    // This file exists but holds plain text, which sets "cannot be read" apart from "is missing".
    content.Write("art/damaged.png", "not a picture");
    content.Write("prefabs/Swing.json", R"({"name": "Swing", "components": [
        {"type": "SpriteRenderer", "fields": {"sprite": "art/swing.svg"}}]})");
    // Six uses of missing art or sound give five reports: the two AudioSources on bench name the
    // same clip and yield the same message, which counts once. The clip on pond is reported again,
    // since its message names another object.
    auto r = Load(R"({"objects": [
        {"id": "bench", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "art/bench.svg"}},
            {"type": "AudioSource", "fields": {"clip": "sounds/creak.wav"}},
            {"type": "AudioSource", "fields": {"clip": "sounds/creak.wav"}}]},
        {"id": "pond", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "art/damaged.png"}},
            {"type": "AudioSource", "fields": {"clip": "sounds/creak.wav"}}]},
        {"prefab": "Swing", "id": "swing"}
    ]})");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.objects.size(), 3u);
    auto* bench = r.objects[0]->GetComponent<SpriteRenderer>();
    // Missing art still gives a sprite object, a placeholder, so code that uses the field does not
    // meet a null.
    ASSERT_TRUE(bench && bench->sprite);
    EXPECT_TRUE(bench->sprite->isPlaceholder());
    auto* creak = r.objects[0]->GetComponent<AudioSource>();
    ASSERT_TRUE(creak && creak->clip);
    EXPECT_TRUE(creak->clip->isPlaceholder());
    // A placeholder clip has no samples at all, so both its length and its frame count are zero.
    EXPECT_EQ(creak->clip->length(), 0);
    EXPECT_EQ(creak->clip->frames(), 0u);

    // Reports follow file order. The Swing entry names the prefab's file and the root's name, not
    // the scene and the instance id "swing", since the sprite is written in the prefab. The
    // damaged.png entry stops inside its bracket, as the rest of the message is left unchecked.
    const std::vector<std::string> expected = {
        "content/scenes/T.json: object 'bench', component 'SpriteRenderer', field 'sprite': "
        "sprite 'art/bench.svg' is missing, drawn as a placeholder",
        "content/scenes/T.json: object 'bench', component 'AudioSource', field 'clip': "
        "audio clip 'sounds/creak.wav' is missing, plays nothing",
        "content/scenes/T.json: object 'pond', component 'SpriteRenderer', field 'sprite': "
        "sprite 'art/damaged.png' cannot be read (not a readable image",
        "content/scenes/T.json: object 'pond', component 'AudioSource', field 'clip': "
        "audio clip 'sounds/creak.wav' is missing, plays nothing",
        "content/prefabs/Swing.json: object 'Swing', component 'SpriteRenderer', field 'sprite': "
        "sprite 'art/swing.svg' is missing, drawn as a placeholder",
    };
    ASSERT_EQ(r.missing.size(), expected.size());
    ASSERT_EQ(logged.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // rfind with position 0 can match only at the start, so this is a prefix test; the log
        // must then equal the whole message.
        EXPECT_EQ(r.missing[i].message.rfind(expected[i], 0), 0u) << r.missing[i].message;
        EXPECT_EQ(logged[i], r.missing[i].message);
    }
    EXPECT_EQ(r.missing[0].object, "bench");
    EXPECT_EQ(r.missing[0].path, "art/bench.svg");
    EXPECT_EQ(r.missing[1].kind, "audio clip");
}

TEST_F(MissingContentTest, ABrokenFileIsStillRefusedAndSaysNothingOfItsArt) {
    // Three ways to be refused: text that ends too early, a number where flipX takes a boolean,
    // and a sprite path that climbs out of the content folder. The first two also name art that
    // does not exist, which must stay unreported because the scene does not load.
    const char* scenes[] = {
        R"({"objects": [{"id": "a", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/a.svg"}}]},)",
        R"({"objects": [{"id": "a", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "art/a.svg", "flipX": 3}}]}]})",
        R"({"objects": [{"id": "a", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "../art/a.svg"}}]}]})",
    };
    for (const char* text : scenes) {
        auto r = Load(text);
        EXPECT_FALSE(r.ok()) << text;
        EXPECT_TRUE(r.objects.empty());
        EXPECT_TRUE(r.missing.empty());
    }
    // logged.front() is evaluated only if the check fails, and then the list has an entry.
    EXPECT_TRUE(logged.empty()) << logged.front();
}

TEST_F(SceneLoaderTest, PrefabPlacedAtRunTime) {
    GameObject* grid = world.CreateGameObject("grid");
    std::string error;
    // The call record is static, so it is emptied to leave only what the placement below adds.
    TestTypes::Calls().clear();
    GameObject* bird = SceneLoader::InstantiatePrefab(world, "Bird", &grid->transform(), error);
    ASSERT_NE(bird, nullptr) << error;
    EXPECT_EQ(bird->transform().parent(), &grid->transform());
    EXPECT_TRUE(bird->activeInHierarchy());
    // Awake and OnEnable have run by the time the call returns; no frame was stepped.
    EXPECT_EQ(TestTypes::Calls(), (std::vector<std::string>{"bird.Awake", "bird.OnEnable"}));
    GameObject* second = SceneLoader::InstantiatePrefab(world, "Bird", &grid->transform(), error);
    ASSERT_NE(second, nullptr) << error;
    EXPECT_NE(bird->sceneId(), second->sceneId());  // run-time copies are told apart
    // If neither body could be found, both sides would be null and the check would fail, so it
    // also shows that the new ids can be looked up.
    EXPECT_NE(world.FindBySceneId(second->sceneId() + "/body"), world.FindBySceneId(bird->sceneId() + "/body"));
    // A refused prefab returns null and puts the reason in error; the null parent here is the
    // argument, not the reason.
    EXPECT_EQ(SceneLoader::InstantiatePrefab(world, "Egg", nullptr, error), nullptr);
    EXPECT_NE(error.find("includes itself"), std::string::npos) << error;
}

TEST_F(SceneLoaderTest, BrokenFilesAreRefusedWithOneClearMessage) {
    // The name labels the case in a failure's trace, text is the scene and message the whole error
    // expected, so changed wording in the loader must be matched here.
    struct Case {
        const char* name;
        const char* text;
        const char* message;
    };
    // Some numbers sit just past a limit: 1e39 and 1e300 fit a double but not a float, whose
    // largest value is about 3.4e38, and 18446744073709551615 is 2^64 - 1, far above an int.
    // Positions in lists count from 0, so "position 1" is the second number. In the cycle,
    // "egg/n/e" is the instance egg, the Nest inside it and the Egg inside that; the message names
    // Nest.json, where the second Egg is placed.
    const Case cases[] = {
        {"bad json", R"({"objects": [ {"id": "a",, ]})", "content/scenes/T.json: not valid JSON: parse error at line 1, column 26: syntax error while parsing object key - unexpected ','; expected string literal"},
        {"number too big", R"({"objects": [{"id": "a", "position": [1e999, 0, 0]}]})", "content/scenes/T.json: not valid JSON: number overflow parsing '1e999'"},
        {"no object list", R"({"things": []})", "content/scenes/T.json: unknown key 'things'"},
        {"unknown component", R"({"objects": [{"id": "a", "components": [{"type": "Wobble"}]}]})",
         "content/scenes/T.json: object 'a', component 'Wobble': unknown component type"},
        {"unknown field", R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_cuont": 1}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_cuont': unknown field of Tests.Everything"},
        {"mistyped field", R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_count": "3"}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_count': expected an integer, got a text"},
        {"mistyped list element",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_floats": [1, true]}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_floats[1]': expected a number, got a boolean"},
        {"bad enum", R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_fruit": "Kiwi"}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_fruit': 'Kiwi' is not a TestTypes.Fruit value"},
        {"dangling reference",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_target": "ghost"}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_target': no object 'ghost' in the scene"},
        {"reference of the wrong kind",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_probe": "b"}}]}, {"id": "b"}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_probe': 'b' has no component that is a Tests.Probe"},
        {"interface not implemented",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_greeter": "a"}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_greeter': 'a' has no component that is a TestTypes.IGreeter"},
        {"asset of the wrong type",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_speed": "NotAnAsset"}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_speed': content/assets/NotAnAsset.json: field 'type': unknown data asset type 'Tests.Probe'"},
        {"missing asset",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_speed": "Nope"}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_speed': no asset 'Nope' (content/assets/Nope.json cannot be read)"},
        {"unknown layer", R"({"objects": [{"id": "a", "layer": "Sky"}]})",
         "content/scenes/T.json: object 'a', field 'layer': unknown layer \"Sky\""},
        {"duplicate id", R"({"objects": [{"id": "a"}, {"id": "a"}]})",
         "content/scenes/T.json: object 'a': duplicate object id 'a'"},
        {"misspelt object key", R"({"objects": [{"id": "a", "positon": [1, 2]}]})",
         "content/scenes/T.json: object 'a': unknown key 'positon'"},
        {"name that is not a text", R"({"objects": [{"id": "a", "name": 3}]})",
         "content/scenes/T.json: object 'a', field 'name': expected a text"},
        {"integer too large",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_count": 18446744073709551615}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_count': integer out of range"},
        {"a component named on an object field",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_object": "a#Probe"}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_object': 'a#Probe' names a component, the field takes an object"},
        {"float out of range",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_delta": 1e300}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_delta': number out of range"},
        {"position out of range", R"({"objects": [{"id": "a", "position": [1, 1e39]}]})",
         "content/scenes/T.json: object 'a', field 'position': number out of range at position 1"},
        {"negative layer mask",
         R"({"objects": [{"id": "a", "components": [{"type": "Everything", "fields": {"_mask": -1}}]}]})",
         "content/scenes/T.json: object 'a', component 'Everything', field '_mask': a layer mask is not negative"},
        {"bad id names the object", R"({"objects": [{"name": "Tree", "id": 5}]})",
         "content/scenes/T.json: object 'Tree', field 'id': expected a text without '#', '/', '@' or '~'"},
        {"bad vector", R"({"objects": [{"id": "a", "position": [1]}]})",
         "content/scenes/T.json: object 'a', field 'position': expected a list of 2 to 3 numbers, got a list"},
        {"prefab includes itself", R"({"objects": [{"prefab": "Egg", "id": "egg"}]})",
         "content/prefabs/Nest.json: object 'egg/n/e': prefab 'Egg' includes itself (Egg -> Nest -> Egg)"},
        {"unknown prefab", R"({"objects": [{"prefab": "Dragon", "id": "d"}]})",
         "content/scenes/T.json: object 'd': no prefab 'Dragon'"},
        {"override of a missing object", R"({"objects": [{"prefab": "Bird", "id": "b", "overrides": {"tail": {}}}]})",
         "content/scenes/T.json: object 'b/tail': no object 'tail' in prefab 'Bird'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = Load(c.text);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.error, c.message);
        EXPECT_TRUE(r.objects.empty());  // nothing half-built
    }
    // Even objects read before the error stay out of the world.
    EXPECT_TRUE(world.objects().empty());
}

// Seeded mutations of a good scene: each one loads or is refused with a message, never a crash.
TEST_F(SceneLoaderTest, MangledScenesNeverCrash) {
    // The scene uses many field kinds, the reference forms, a child and a prefab override, so that
    // a changed value can land in many different parts of the loader.
    const Json good = Json::parse(R"({"objects": [
        {"id": "a", "name": "A", "position": [1, 2, 3], "rotation": 90, "scale": [2, 2, 1], "layer": "Player",
         "components": [{"type": "Tests.Everything", "id": "e", "enabled": true, "fields": {
             "_flag": true, "_count": 3, "_text": "hi", "_fruit": "Plum", "_v2": [1, 2], "_color": "#FF000080",
             "_mask": ["Blocking"], "_floats": [1, 2.5], "_pairs": [{"layer": 5, "time": 0.5}],
             "_target": "b", "_probe": "b", "_greeter": "g#Greeter", "_speed": "BirdSpeed", "_points": ["a", "b"]}}],
         "children": [{"id": "c", "components": [{"type": "Probe", "fields": {"label": "c"}}]}]},
        {"id": "b", "components": [{"type": "Probe"}]},
        {"id": "g", "components": [{"type": "Greeter"}]},
        {"prefab": "Bird", "id": "bird", "overrides": {"body": {"components": {"Everything": {"_count": 2}}}}}
    ]})");
    // Besides wrong types, the list has values that are right in kind but wrong in size or target:
    // 4294967296 is 2^32, one more than 32 bits hold, 1e300 is too large for a float, "b" is a
    // real id and "ghost#Nope" leads nowhere.
    const Json replacements[] = {nullptr, true, 7, -1, 2.5, "b", "ghost#Nope", Json::array(), Json::array({1, "x"}),
                                 Json::object(), Json::parse(R"({"x": 1})"), 1e300, 4294967296LL};
    // The seed is fixed, so a round that fails fails again on the next run.
    std::uint32_t seed = 12345;
    // The low bits of such a generator repeat quickly: with an odd factor and an odd increment,
    // the lowest one simply alternates. Dropping eight bits keeps that pattern out of the % used
    // below.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    // Every value of the tree, by JSON pointer.
    std::vector<Json::json_pointer> pointers;
    // A lambda cannot call itself by name, so it receives itself as self. The root is collected
    // too, under the empty pointer, which means a round may replace the whole document.
    auto collect = [&](auto&& self, const Json& j, const Json::json_pointer& at) -> void {
        pointers.push_back(at);
        if (j.is_object())
            for (auto it = j.begin(); it != j.end(); ++it) self(self, it.value(), at / it.key());
        else if (j.is_array())
            for (std::size_t i = 0; i < j.size(); ++i) self(self, j[i], at / i);
    };
    collect(collect, good, Json::json_pointer());
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        Json mangled = good;
        // One to three changes per round: round 0 makes one, round 1 two, round 2 three, round 3
        // one again.
        for (int k = 0; k <= round % 3; ++k) {
            const auto& at = pointers[next() % pointers.size()];
            // The pointers come from the unchanged scene, and an earlier change in this round may
            // have removed the place or the branch above it.
            if (!mangled.contains(at)) continue;
            // About one change in four removes a value. The root has no parent to be removed from,
            // so it is always replaced. An object loses the key; a list element becomes null
            // instead, which keeps the later elements at their positions. Both arms are cast to
            // void because their types differ.
            if (next() % 4 == 0 && !at.empty()) {
                mangled[at.parent_pointer()].is_object() ? void(mangled[at.parent_pointer()].erase(at.back()))
                                                         : void(mangled[at] = nullptr);
            } else {
                mangled[at] = replacements[next() % std::size(replacements)];
            }
        }
        // Writing the tree out again gives well-formed text, so a refusal comes from what the
        // scene says and not from broken syntax.
        auto r = Load(mangled.dump());
        if (!r.ok()) {
            ++refused;
            // Only the folder is checked, since the fault may be reported against the scene, a
            // prefab or an asset.
            EXPECT_EQ(r.error.rfind("content/", 0), 0u) << r.error;  // names the file
            EXPECT_TRUE(r.objects.empty());
        }
    }
    // Keeps the test from passing idly: if the changes stopped reaching anything the loader
    // checks, nearly all of the 400 rounds would load.
    EXPECT_GT(refused, 100);  // the mutations do hit
}

TEST_F(SceneLoaderTest, DeepNestingIsRefusedNotAStackOverflow) {
    std::string text = R"({"objects": [)";
    // Far above the limit of 256 that the message names. The brackets are balanced, so the depth
    // is the only reason to refuse the text.
    const int depth = 5000;
    for (int i = 0; i < depth; ++i) text += R"({"children": [)";
    text += "{}";
    for (int i = 0; i < depth; ++i) text += "]}";
    text += "]}";
    auto r = Load(text);
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find("nested more than 256 deep"), std::string::npos) << r.error;
}

// Two assets that name each other, one of them broken: neither stays behind.
TEST_F(SceneLoaderTest, AFailedAssetLoadLeavesNothingHalfLoaded) {
    // Ping's "_n" is a text where an integer belongs, while Pong is sound by itself. Loading Ping
    // leads to Pong, which refers back to the Ping still being loaded.
    content.Write("assets/Ping.json", R"({"type": "Tests.Pair2", "fields": {"_other": "Pong", "_n": "three"}})");
    content.Write("assets/Pong.json", R"({"type": "Tests.Pair2", "fields": {"_other": "Ping"}})");
    std::string error;
    EXPECT_EQ(AssetDatabase::Load("Ping", error), nullptr);
    EXPECT_NE(error.find("content/assets/Ping.json"), std::string::npos) << error;
    EXPECT_EQ(AssetDatabase::Find("Ping"), nullptr);
    // Pong must go as well: if it stayed, its "_other" would refer to an asset that failed to
    // load.
    EXPECT_EQ(AssetDatabase::Find("Pong"), nullptr);
}

TEST_F(SceneLoaderTest, ABrokenSceneLeavesTheRunningOneInPlace) {
    content.Write("scenes/Main.json", R"({"objects": [{"id": "keep", "name": "Keep", "components": [{"type": "Probe"}]}]})");
    content.Write("scenes/Other.json", R"({"objects": [{"id": "x", "components": [{"type": "Nope"}]}]})");
    // The static calls below leave requests, and ProcessRequests on this manager carries them out,
    // returning true once a new scene has become active.
    SceneManager scenes(world);
    std::string error;
    ASSERT_TRUE(scenes.LoadNow("Main", error)) << error;
    SceneManager::LoadScene("Other");
    // The new scene is built before the old one is given up, so a failure here leaves Main active
    // with its objects still in the world.
    EXPECT_FALSE(scenes.ProcessRequests());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_NE(world.Find("Keep"), nullptr);
    EXPECT_EQ(scenes.lastError(), "content/scenes/Other.json: object 'x', component 'Nope': unknown component type");
    // A scene with no file at all must fail in the same way as one with a fault in it.
    SceneManager::LoadScene("Missing");
    EXPECT_FALSE(scenes.ProcessRequests());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
}

TEST_F(SceneLoaderTest, LoadsByNameAndIndexSyncAndAsync) {
    content.Write("scenes/Main.json", R"({"objects": [{"id": "m", "name": "M", "components": [{"type": "Probe", "fields": {"label": "m"}}]}]})");
    content.Write("scenes/Other.json", R"({"objects": [{"id": "o", "name": "O"}]})");
    SceneManager scenes(world);
    std::string error;
    ASSERT_TRUE(scenes.LoadNow("Main", error)) << error;
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 0);
    TestTypes::Calls().clear();
    // Index 1 is Other; Main was reported as index 0 above.
    SceneManager::LoadScene(1);
    EXPECT_TRUE(scenes.ProcessRequests());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
    EXPECT_EQ(world.Find("M"), nullptr);
    // The old object is disabled before it is destroyed, and nothing else is recorded, since Other
    // has no component that would report a call.
    EXPECT_EQ(TestTypes::Calls(), (std::vector<std::string>{"m.OnDisable", "m.OnDestroy"}));

    auto op = SceneManager::LoadSceneAsync("Main");
    // An asynchronous load takes two calls: the first returns false without having failed, and the
    // second makes the scene active and sets isDone.
    EXPECT_FALSE(scenes.ProcessRequests());
    EXPECT_FALSE(op->isDone);  // built, active next frame
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Other");
    EXPECT_TRUE(scenes.ProcessRequests());
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    EXPECT_NE(world.Find("M"), nullptr);
}

}  // namespace
