/*
 * Wraps a fragment of field JSON in a scene of one object with one component, loads it through
 * SceneLoader, and checks either the values that reach the component or the error text. The
 * fixture registers the component types before each test and owns the World that the loads of that
 * test go into. One table drives the field kinds of Everything; a second feeds text that fails as
 * a whole and compares only the start of the message. Grid gets its own codec, working on the
 * nlohmann document, and Board carries it both as a single field and as list elements.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "platform/FieldCodecs.h"
#include "platform/SceneLoader.h"
#include "platform/TestComponents.h"
#include "platform/World.h"

using namespace Platform;
using TestTypes::Everything;

namespace {

// A field kind whose codec reads the library's document: it must keep working beside the
// codecs that read the parsed tree.
struct Grid {
    int columns = 0;
    int rows = 0;
};

}  // namespace

// Stands outside the unnamed namespace because a specialisation must be declared in a namespace
// that encloses the primary template. It must also come before Board: a use of FieldCodec<Grid>
// ahead of it would instantiate the primary template instead.
template <>
struct Platform::FieldCodec<Grid> : PlainCopy<Grid> {
    // Gives only the reason of a failure. The file, object, component and field in front of it,
    // down to an index such as '_grids[1]', come from the loading side.
    static void Read(Grid& v, const Json& j, LoadContext& ctx) {
        // The kind is checked first because get<std::string>() throws on a value that is no
        // string. For the number 7 the message ends in "got an integer", which the Board test
        // compares word for word.
        if (!j.is_string()) return ctx.Fail("expected \"COLUMNSxROWS\", got " + JsonKind(j));
        const std::string s = j.get<std::string>();
        // sscanf returns how many numbers it converted: "3x4" gives 2 and sets 3 and 4, while "3x"
        // gives 1 and fails with columns already written.
        if (std::sscanf(s.c_str(), "%dx%d", &v.columns, &v.rows) != 2) ctx.Fail("expected \"COLUMNSxROWS\"");
    }
    // Produces the form that Read takes, so 3 columns and 4 rows become "3x4".
    static Json Write(const Grid& v) { return std::to_string(v.columns) + "x" + std::to_string(v.rows); }
};

namespace {

class Board : public Component {
public:
    Grid _grid;
    // Reaches the Grid codec through the list reading, one call for each element.
    std::vector<Grid> _grids;
    // A template through its auto parameter, so it accepts whatever visitor offers Field(name,
    // member). The name given is the key looked for in the scene's "fields" object.
    static void Describe(auto& t) {
        t.Field("_grid", &Board::_grid);
        t.Field("_grids", &Board::_grids);
    }
};

class FieldRead : public ::testing::Test {
protected:
    // Runs again for each test in the same process, so both registrations have to tolerate being
    // repeated.
    void SetUp() override {
        TestTypes::Register();
        TestTypes::RegisterOnce<Board>("Tests.Board");
    }

    // Pastes fields in unquoted and unchecked, which lets a caller pass broken JSON as well as a
    // good object. The text is handed over directly; the path serves as the name that error
    // messages start with.
    SceneLoader::Result Load(const std::string& type, const std::string& fields) {
        return SceneLoader::LoadSceneText(
            world, R"({"objects": [{"id": "a", "components": [{"type": ")" + type + R"(", "fields": )" + fields + "}]}]}",
            "content/scenes/T.json");
    }

    TestSupport::TempContent content;
    World world;
};

// Each kind of field from good and hostile values: a good one lands in the field, a bad one
// refuses the scene naming the field.
TEST_F(FieldRead, EveryKindFromGoodAndHostileValues) {
    // Rows hold the message from the field name onwards. The rest is the same for each of them
    // because Load fixes the path and the object id.
    const std::string where = "content/scenes/T.json: object 'a', component 'Everything', field ";
    struct Case {
        const char* fields;
        std::string error;  // empty: loads
        // Needed in each row whose error is empty, since calling an empty std::function throws.
        // Rows that expect an error leave it out.
        std::function<bool(const Everything&)> holds = nullptr;
    };
    // Many rows sit right at a limit: -2147483648 loads as an int and 2147483648 does not, and
    // 4294967296 is the first value beyond 32 mask bits. 1e39 fits a double but not a float, so it
    // passes the parser and is refused by the field. 18446744073709551615 is reported as -1 for
    // the enum because its 64 bits, read as signed, are -1.
    const Case cases[] = {
        {R"({"_count": 3, "_flag": true, "_delta": -0.25, "_text": "hi"})", "",
         [](const Everything& e) { return e._count == 3 && e._flag && e._delta == -0.25f && e._text == "hi"; }},
        {R"({"_count": 3.0})", "", [](const Everything& e) { return e._count == 3; }},
        {R"({"_count": -2147483648})", "", [](const Everything& e) { return e._count == -2147483648; }},
        {R"({"_count": 2.5})", "'_count': expected an integer, got a number"},
        {R"({"_count": 2147483648})", "'_count': integer out of range"},
        {R"({"_count": -2147483649})", "'_count': integer out of range"},
        {R"({"_count": 9223372036854775808})", "'_count': integer out of range"},
        {R"({"_count": 1e300})", "'_count': expected an integer, got a number"},
        {R"({"_count": [1]})", "'_count': expected an integer, got a list"},
        {R"({"_flag": 1})", "'_flag': expected true or false, got an integer"},
        {R"({"_flag": null})", "'_flag': expected true or false, got null"},
        {R"({"_delta": 1e39})", "'_delta': number out of range"},
        {R"({"_delta": -1e300})", "'_delta': number out of range"},
        {R"({"_delta": "1"})", "'_delta': expected a number, got a text"},
        {R"({"_text": {"a": 1}})", "'_text': expected a text, got an object"},
        // escapes go through the library's parser and read the same
        {R"({"_text": "caf\u00e9 \"au lait\""})", "", [](const Everything& e) { return e._text == "caf\xC3\xA9 \"au lait\""; }},
        {R"({"_fruit": "Plum"})", "", [](const Everything& e) { return e._fruit == TestTypes::Fruit::Plum; }},
        {R"({"_fruit": 1})", "", [](const Everything& e) { return e._fruit == TestTypes::Fruit::Pear; }},
        {R"({"_fruit": 3})", "'_fruit': 3 is not a TestTypes.Fruit value"},
        {R"({"_fruit": 18446744073709551615})", "'_fruit': -1 is not a TestTypes.Fruit value"},
        {R"({"_fruit": 1.0})", "'_fruit': expected a TestTypes.Fruit name, got a number"},
        {R"({"_v2": [1, 2], "_v3": [1, 2]})", "",
         [](const Everything& e) { return e._v2.x == 1 && e._v2.y == 2 && e._v3.x == 1 && e._v3.z == 0; }},
        {R"({"_v2": [1, 2, 3]})", "'_v2': expected a list of 2 numbers, got a list"},
        {R"({"_v3": [1, "x"]})", "'_v3': expected a number at position 1, got a text"},
        {R"({"_v3": [1, 2, 1e300]})", "'_v3': number out of range at position 2"},
        {R"({"_color": "#FF000080"})", "", [](const Everything& e) { return e._color.r == 1 && e._color.A8() == 0x80; }},
        {R"({"_color": [0, 0.5, 1]})", "", [](const Everything& e) { return e._color.g == 0.5f && e._color.a == 1; }},
        {R"({"_color": "#GG0000"})", R"('_color': expected a colour like "#RRGGBB" or "#RRGGBBAA", got "#GG0000")"},
        {R"({"_color": true})", "'_color': expected a list of 3 to 4 numbers, got a boolean"},
        {R"({"_mask": 5})", "", [](const Everything& e) { return e._mask.value == 5u; }},
        {R"({"_mask": ["Blocking"]})", "", [](const Everything& e) { return e._mask.value != 0u; }},
        {R"({"_mask": 4294967296})", "'_mask': a layer mask has 32 bits"},
        {R"({"_mask": 18446744073709551615})", "'_mask': a layer mask has 32 bits"},
        {R"({"_mask": ["Nowhere"]})", "'_mask': unknown layer 'Nowhere'"},
        {R"({"_mask": [3]})", "'_mask': expected a layer name, got an integer"},
        {R"({"_floats": [1, 2.5, -3]})", "",
         [](const Everything& e) { return e._floats == std::vector<float>{1, 2.5f, -3}; }},
        {R"({"_floats": "1, 2"})", "'_floats': expected a list, got a text"},
        {R"({"_pairs": [{"layer": 2, "time": 0.5}, {"time": 1}]})", "",
         [](const Everything& e) { return e._pairs.size() == 2 && e._pairs[0].layer == 2 && e._pairs[1].time == 1; }},
        {R"({"_pairs": [{"layer": 2}, {"lyer": 1}]})", "'_pairs[1].lyer': unknown field of TestTypes.Pair"},
        {R"({"_pairs": [{"layer": 2}, [1]]})", "'_pairs[1]': expected an object, got a list"},
        {R"({"_target": 5})", "'_target': expected a reference id, got an integer"},
        {R"({"_speed": ["x"]})", "'_speed': expected a reference id, got a list"},
        {R"({"_nope": 1})", "'_nope': unknown field of Tests.Everything"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto r = Load("Everything", c.fields);
        if (c.error.empty()) {
            // Has to be an ASSERT: objects is empty after a failed load, and front() on an empty
            // list is undefined.
            ASSERT_TRUE(r.ok()) << r.error;
            const auto* e = r.objects.front()->GetComponent<Everything>();
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(c.holds(*e));
        } else {
            // Compares the whole message, so a change of wording in a codec shows up here. The
            // empty object list shows that a refused scene hands back nothing half-built.
            EXPECT_EQ(r.error, where + c.error);
            EXPECT_TRUE(r.objects.empty());
        }
    }
}

// What is no JSON, or too much of it, is refused before any field is read.
TEST_F(FieldRead, TextsThatAreNoJsonOrTooDeepAreRefused) {
    // The 300 lists are closed again, so the text is well-formed and its depth alone, beyond the
    // limit of 256, can be the reason for the refusal.
    std::string deep;
    for (int i = 0; i < 300; ++i) deep += "[";
    for (int i = 0; i < 300; ++i) deep += "]";
    struct Case {
        std::string fields;
        const char* error;
    };
    // 1e400 is too large even for a double, so it fails while the text is parsed, unlike 1e300 in
    // the table above, which fails at the field. The control character is added as a separate
    // string because a raw literal does not process escapes.
    const Case cases[] = {
        {R"({"_delta": NaN})", "content/scenes/T.json: not valid JSON: "},
        {R"({"_delta": Infinity})", "content/scenes/T.json: not valid JSON: "},
        {R"({"_delta": 1e400})", "content/scenes/T.json: not valid JSON: number overflow parsing '1e400'"},
        {R"({"_floats": )" + deep + "}", "content/scenes/T.json: nested more than 256 deep"},
        {R"({"_text": "a)" + std::string(1, '\x01') + R"("})", "content/scenes/T.json: not valid JSON: "},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters because the nested row is over 600 long.
        SCOPED_TRACE(c.fields.substr(0, 40));
        auto r = Load("Everything", c.fields);
        EXPECT_FALSE(r.ok());
        // rfind with position 0 can match only at the start, so this is a prefix test; what
        // follows in the message is left open.
        EXPECT_EQ(r.error.rfind(c.error, 0), 0u) << r.error;
    }
}

TEST_F(FieldRead, ACodecOfTheLibrarysDocumentStillReads) {
    auto r = Load("Board", R"({"_grid": "3x4", "_grids": ["1x2", "5x6"]})");
    ASSERT_TRUE(r.ok()) << r.error;
    const auto* board = r.objects.front()->GetComponent<Board>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->_grid.columns, 3);
    EXPECT_EQ(board->_grid.rows, 4);
    // Stops the test before index 1 is read from a list that may be shorter.
    ASSERT_EQ(board->_grids.size(), 2u);
    EXPECT_EQ(board->_grids[1].rows, 6);

    // The first element is good and the second is not, so the index in the error must come from
    // the failing element. board was found through the result replaced here, so it is not used
    // beyond this point.
    r = Load("Board", R"({"_grids": ["1x2", 7]})");
    EXPECT_EQ(r.error, "content/scenes/T.json: object 'a', component 'Board', field '_grids[1]': expected \"COLUMNSxROWS\", got an integer");
}

}  // namespace
