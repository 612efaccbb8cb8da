#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/JsonFile.h"
#include "platform/JsonTree.h"

using namespace Platform;

namespace {

// Equal and of the same kinds throughout: the library's == takes 1 and 1u for one value, the
// codecs do not.
bool Same(const nlohmann::json& a, const nlohmann::json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
            if (ia.key() != ib.key() || !Same(*ia, *ib)) return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

// The tree reads plain files itself and hands the rest to the library: either way a reader
// must see what the library's own document holds, in the same member order.
TEST(JsonTree, HoldsWhatTheLibraryReads) {
    const char* texts[] = {
        R"({"b": 1, "a": [1.5, -2, 0, 1e3, true, false, null], "c": {"z": "text", "y": {}}})",
        R"({"k": 1, "j": 2, "k": 3})",                          // a repeated key: the last one holds
        R"(["tab\tand \"quote\"", "caf\u00e9", "日本"])",       // escapes and UTF-8: the library's part
        R"({"big": 18446744073709551615, "bigger": 18446744073709551616, "neg": -9223372036854775808, "z": -0})",
        R"([9999999999999999999, 10000000000000000000, 12345678901234567890, 99999999999999999999, -9223372036854775807,
            -9223372036854775809, -99999999999999999999, 0, 7, -7, 0.5e1, 1.000000000000000000001, -0.000])",
        // short decimals take a quicker way than long ones: both must round as the library does
        R"([0.1, -0.0, 3.14159265358979, 0.000001, 123456789012345.6, 1234567890.12345678, 0.30000000000000004,
            0.0000000000000000000001, 1.7976931348623157e308, 5e-324, 100.0, -2.5])",
        "\xEF\xBB\xBF{\"bom\": 1}",
        "  [ ]  ",
    };
    for (const char* text : texts) {
        JsonTree tree;
        tree.Parse(text);
        nlohmann::json expected, parsed;
        ParseJsonWithLibrary(text, expected);
        ParseJson(text, parsed);
        EXPECT_TRUE(Same(tree.root().ToJson(), expected)) << text;
        EXPECT_TRUE(Same(parsed, expected)) << text;
        EXPECT_EQ(parsed.dump(), expected.dump()) << text;
    }
}

TEST(JsonTree, FindsMembersAndNamesKinds) {
    JsonTree tree;
    tree.Parse(R"({"n": 2, "f": 2.5, "s": "x", "l": [1, 2], "o": {"k": null}, "u": 18446744073709551615})");
    const JsonNode& root = tree.root();
    ASSERT_TRUE(root.is_object());
    EXPECT_EQ(root.size(), 6u);
    EXPECT_TRUE(root.contains("n"));
    EXPECT_FALSE(root.contains("m"));
    EXPECT_EQ(root.find("f")->number(), 2.5);
    EXPECT_EQ(root.find("s")->text(), "x");
    EXPECT_EQ((*root.find("l"))[1].number(), 2);
    EXPECT_TRUE(root.find("o")->find("k")->is_null());
    EXPECT_TRUE(root.find("n")->find("k") == root.find("n")->end()) << "a number has no members";
    const std::pair<const char*, const char*> kinds[] = {{"n", "an integer"}, {"u", "an integer"}, {"f", "a number"},
                                                         {"s", "a text"},     {"l", "a list"},     {"o", "an object"}};
    for (const auto& [key, kind] : kinds) EXPECT_EQ(JsonKind(*root.find(key)), kind) << key;
}

// What is no JSON, or too big, fails as the library does, with its byte position.
TEST(JsonTree, FailsAsTheLibraryDoes) {
    const std::string texts[] = {"{", R"({"a": 01})", R"({"a": 1,})", R"([1 2])", R"({"a": .5})", "[1] x", "",
                                 R"({"a": "ctrl)" "\x01" R"("})"};
    for (const std::string& text : texts) {
        std::size_t byte = 0;
        try {
            nlohmann::json j;
            ParseJsonWithLibrary(text, j);
            ADD_FAILURE() << "the library read " << text;
        } catch (const nlohmann::json::parse_error& e) {
            byte = e.byte;
        }
        JsonTree tree;
        try {
            tree.Parse(text);
            ADD_FAILURE() << "the tree read " << text;
        } catch (const nlohmann::json::parse_error& e) {
            EXPECT_EQ(e.byte, byte) << text;
        }
    }
    JsonTree tree;
    EXPECT_THROW(tree.Parse(R"({"a": 1e999})"), nlohmann::json::exception);
    EXPECT_THROW(tree.Parse(std::string(300, '[') + std::string(300, ']')), JsonTooBig);
}

}  // namespace
