#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Platform {

// A read-only JSON document: one flat array of nodes pointing into the text instead of a map
// and a string per value, so a file of thousands of keys (a skeleton) reads at a fraction of
// nlohmann's cost. Members of an object are sorted by key and a repeated key keeps its last
// value, as in nlohmann::json, so readers see the same order. ParseJson reads plain texts
// through it too.
class JsonNode {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    class Iterator {
    public:
        explicit Iterator(const JsonNode* at) : _at(at) {}
        const JsonNode& operator*() const { return *_at; }
        const JsonNode* operator->() const { return _at; }
        std::string_view key() const { return _at->_key; }
        Iterator& operator++() {
            ++_at;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const JsonNode* _at;
    };

    JsonNode() {}  // user-provided: a const node can be default-made despite the unions

    Kind kind() const { return _kind; }
    bool is_null() const { return _kind == Kind::Null; }
    bool is_boolean() const { return _kind == Kind::Boolean; }
    bool is_string() const { return _kind == Kind::String; }
    bool is_array() const { return _kind == Kind::Array; }
    bool is_object() const { return _kind == Kind::Object; }
    bool is_number() const { return _kind == Kind::Integer || _kind == Kind::Unsigned || _kind == Kind::Float; }
    bool is_integer() const { return _kind == Kind::Integer || _kind == Kind::Unsigned; }  // signed or not

    bool boolean() const { return _boolean; }
    double number() const { return _number; }  // any number as a double
    // An integer's value: Unsigned ones above the signed range wrap, as the library's get does.
    std::int64_t integer() const { return is_integer() ? _integer : 0; }
    std::uint64_t unsigned_integer() const { return static_cast<std::uint64_t>(integer()); }
    std::string_view text() const { return _kind == Kind::String ? _text : std::string_view(); }  // a string's value

    // Elements of a list or members of an object; nothing for other values.
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    Iterator begin() const { return Iterator(_children); }
    Iterator end() const { return Iterator(_children + _count); }
    const JsonNode& operator[](std::size_t i) const { return _children[i]; }
    Iterator find(std::string_view key) const;  // end() when absent or not an object
    bool contains(std::string_view key) const { return find(key) != end(); }

    // The same value as the library's document, for the codecs that read one.
    nlohmann::json ToJson() const;

private:
    friend class JsonTree;
    friend class JsonTreeAccess;
    Kind _kind = Kind::Null;
    bool _boolean = false;
    std::uint32_t _count = 0;
    double _number = 0;
    std::string_view _key;
    // Unions keep the node small: a file's nodes are copied and sorted while it is read.
    union {
        std::string_view _text{};
        std::int64_t _integer;  // Integer and Unsigned (as its bits)
    };
    union {
        const JsonNode* _children = nullptr;
        std::uint32_t _first;  // index of the first child while building
    };
};

// "a text", "an integer" ... as JsonKind names the library's values.
std::string JsonKind(const JsonNode& j);

class JsonTree {
public:
    // Throws as ParseJson does (the library's parse errors, JsonTooBig); `text` must outlive
    // the tree.
    void Parse(std::string_view text);
    // Only a plain text (no escapes, ASCII, no error): false, and an empty tree, otherwise.
    bool ParsePlain(std::string_view text);
    // Null when nothing was parsed.
    const JsonNode& root() const {
        static const JsonNode none;
        return _nodes.empty() ? none : _nodes.back();
    }

private:
    void Adopt(const nlohmann::json& j);
    void Close(JsonNode& container, std::size_t children);
    void Link();

    std::vector<JsonNode> _nodes;
    std::vector<JsonNode> _pending;
    std::deque<std::string> _strings;  // only when the library had to parse the text
};

}  // namespace Platform
