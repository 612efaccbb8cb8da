/*
 * Reads JSON text into a flat list of nodes, looks up members and converts the tree to the
 * library's document. FastParser keeps finished values on a pending stack; when a container ends,
 * Close moves its children side by side into the node list. Link turns the stored indices into
 * pointers once that list has stopped growing. If the fast pass gives up, Parse lets the library
 * read the text and Adopt sends the result through the same Close and Link. Nodes from the fast
 * pass view the text itself, so it must outlive them.
 */
#include "platform/JsonTree.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/FloatText.h"
#include "platform/JsonFile.h"

namespace Platform {

// Gives end() for a missing key and for a node that is no object. Close has left each key once, so
// there is at most one match.
JsonNode::Iterator JsonNode::find(std::string_view key) const {
    if (_kind != Kind::Object) return end();
    const JsonNode* last = _children + _count;
    if (_count <= 8) {  // most objects: lengths rule out nearly every member without a compare
        for (const JsonNode* n = _children; n != last; ++n)
            if (n->_key.size() == key.size() && n->_key == key) return Iterator(n);
        return end();
    }
    // Needs the order Close sorted by. Comparing string_views goes by unsigned bytes, which is
    // also what KeyLess does.
    const JsonNode* at = std::lower_bound(_children, last, key, [](const JsonNode& n, std::string_view k) { return n._key < k; });
    return Iterator(at != last && at->_key == key ? at : last);
}

nlohmann::json JsonNode::ToJson() const {
    switch (_kind) {
        case Kind::Null: return nullptr;
        case Kind::Boolean: return _boolean;
        case Kind::Integer: return _integer;
        // The 64 bits are kept in a signed field: 18446744073709551615 sits there as -1, and the
        // cast brings it back.
        case Kind::Unsigned: return static_cast<std::uint64_t>(_integer);
        case Kind::Float: return _number;
        case Kind::String: return std::string(_text);
        case Kind::Array: {
            nlohmann::json out = nlohmann::json::array();
            auto& list = out.get_ref<nlohmann::json::array_t&>();
            list.reserve(_count);
            for (const JsonNode& e : *this) list.push_back(e.ToJson());
            return out;
        }
        case Kind::Object: {
            // The members are sorted already: each goes at the end of the map.
            nlohmann::json out = nlohmann::json::object();
            auto& map = out.get_ref<nlohmann::json::object_t&>();
            // Both key and text are copied into strings here, so the document does not depend on
            // the tree or on the parsed text.
            for (auto it = begin(); it != end(); ++it) map.emplace_hint(map.end(), std::string(it.key()), it->ToJson());
            return out;
        }
    }
    return nullptr;
}

std::string JsonKind(const JsonNode& j) {
    switch (j.kind()) {
        case JsonNode::Kind::Null: return "null";
        case JsonNode::Kind::Boolean: return "a boolean";
        case JsonNode::Kind::String: return "a text";
        case JsonNode::Kind::Array: return "a list";
        case JsonNode::Kind::Object: return "an object";
        case JsonNode::Kind::Float: return "a number";
        case JsonNode::Kind::Integer:
        case JsonNode::Kind::Unsigned: return "an integer";
    }
    return "an unreadable value";
}

namespace {

// Most numbers in content have a few digits: up to 15 of them and a power of ten up to 22 are
// exact doubles, so one multiply or divide rounds as a full parse does.
constexpr double Pow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The fast parser has checked the number's grammar already.
bool ReadDouble(const char* first, const char* last, double& out) {
    const char* p = first;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    int count = 0, scale = 0;
    // Leading zeros are not counted, as they take none of the 15 digits: 0.05 gives digits 5,
    // count 1 and scale -2.
    for (; p < last && *p >= '0' && *p <= '9'; ++p)
        if (digits != 0 || *p != '0') digits = digits * 10 + static_cast<unsigned>(*p - '0'), ++count;
    if (p < last && *p == '.')
        for (++p; p < last && *p >= '0' && *p <= '9'; ++p, --scale)
            if (digits != 0 || *p != '0') digits = digits * 10 + static_cast<unsigned>(*p - '0'), ++count;
    // Stopping short of `last` means an exponent follows, which goes to the full parse, as do
    // longer numbers. Here 1.25 becomes 125 / 100, both exact, so the division rounds just once.
    // Past 19 digits `digits` may have wrapped, but the count keeps it from being used.
    if (p == last && count <= 15 && scale >= -22) {
        const double v = scale == 0 ? static_cast<double>(digits) : static_cast<double>(digits) / Pow10[-scale];
        out = negative ? -v : v;
        return true;
    }
    const std::optional<double> v = ParseDouble(std::string_view(first, static_cast<std::size_t>(last - first)));
    if (v) out = *v;
    return v.has_value();
}

// Plain JSON as content generators write it: no escapes and ASCII texts. Anything else (and
// anything wrong) is left to the library, which also words the error.
class FastParser {
public:
    // The stack and the counter belong to the caller. After a failure values may be left on the
    // stack, and ParsePlain clears them.
    FastParser(std::string_view text, std::vector<JsonNode>& pending, std::size_t& values)
        : _p(text.data()), _end(text.data() + text.size()), _pending(pending), _values(values) {}

    template <class CloseFn>
    bool Document(CloseFn&& close) {
        // `close` is called at the end of each container with its node and the stack index of its
        // first child. Anything but white space after the single root value makes the text fail.
        if (!Value(0, close)) return false;
        Space();
        return _p == _end;
    }

private:
    void Space() {
        while (_p < _end && IsSpace[static_cast<unsigned char>(*_p)]) ++_p;
    }

    static constexpr auto IsSpace = [] {
        std::array<bool, 256> space{};
        space[' '] = space['\n'] = space['\r'] = space['\t'] = true;
        return space;
    }();

    bool String(std::string_view& out) {
        // Expects to stand on the opening quote, which callers have checked. The view excludes
        // both quotes and points into the text, so nothing is copied.
        const char* start = ++_p;
        while (_p < _end && !StringStop[static_cast<unsigned char>(*_p)]) ++_p;
        if (_p == _end || *_p != '"') return false;  // an escape, a control or non-ASCII byte
        out = std::string_view(start, static_cast<std::size_t>(_p - start));
        ++_p;
        return true;
    }

    // The bytes that end a plain text's run: the quote, and what the plain parser leaves to the library.
    static constexpr auto StringStop = [] {
        std::array<bool, 256> stop{};
        for (int c = 0; c < 256; ++c) stop[static_cast<std::size_t>(c)] = c == '"' || c == '\\' || c < 0x20 || c >= 0x80;
        return stop;
    }();

    // Does not look at what follows the word: in "truex" the x fails later, where a comma, a
    // closing bracket or the end of the text is expected.
    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word) return false;
        _p += word.size();
        return true;
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    template <class CloseFn>
    bool Value(int depth, CloseFn& close);

    const char* _p;
    const char* _end;
    std::vector<JsonNode>& _pending;
    std::size_t& _values;
};

}  // namespace

// The parser above needs JsonNode's fields; it reaches them through this friend.
class JsonTreeAccess {
public:
    static JsonNode::Kind& Kind(JsonNode& n) { return n._kind; }
    static bool& Boolean(JsonNode& n) { return n._boolean; }
    static double& Number(JsonNode& n) { return n._number; }
    static std::int64_t& Integer(JsonNode& n) { return n._integer; }
    static std::string_view& Key(JsonNode& n) { return n._key; }
    static std::string_view& Text(JsonNode& n) { return n._text; }
};

// Reads one value and leaves exactly one node for it on top of the pending stack, whether scalar
// or container. Returning false means only that the fast way ends here; the library then decides
// whether the text is wrong, too big or just not plain.
template <class CloseFn>
bool FastParser::Value(int depth, CloseFn& close) {
    using A = JsonTreeAccess;
    using K = JsonNode::Kind;
    Space();
    if (_p == _end || ++_values > JsonLimits::MaxValues) return false;
    const char c = *_p;
    if (c == '{' || c == '[') {
        // The root has depth 0, so 256 nested containers pass and the 257th is refused, the same
        // bound as in CappedBuilder.
        if (depth >= JsonLimits::MaxDepth) return false;
        const bool object = c == '{';
        const char closing = object ? '}' : ']';
        // Everything above this index when the container ends is one of its direct children, since
        // inner containers have already shrunk to one node each.
        const std::size_t start = _pending.size();
        ++_p;
        Space();
        if (_p < _end && *_p == closing) {
            ++_p;
        } else {
            for (;;) {
                std::string_view key;
                if (object) {
                    Space();
                    if (_p == _end || *_p != '"' || !String(key)) return false;
                    Space();
                    if (_p == _end || *_p != ':') return false;
                    ++_p;
                }
                if (!Value(depth + 1, close)) return false;
                // The key is set only now because the node did not exist before. The value just
                // read is on top of the stack, even when it was a container.
                if (object) A::Key(_pending.back()) = key;
                Space();
                if (_p == _end) return false;
                // A comma always calls for another member: in [1,] the next Value meets the
                // bracket and fails.
                if (*_p == ',') {
                    ++_p;
                    continue;
                }
                if (*_p != closing) return false;
                ++_p;
                break;
            }
        }
        JsonNode container;
        A::Kind(container) = object ? K::Object : K::Array;
        close(container, start);
        return true;
    }
    // The reference holds to the end of the function, as nothing below adds to the stack.
    JsonNode& n = _pending.emplace_back();
    if (c == '"') {
        A::Kind(n) = K::String;
        return String(A::Text(n));
    }
    if (c == 't' || c == 'f') {
        A::Kind(n) = K::Boolean;
        A::Boolean(n) = c == 't';
        return Literal(c == 't' ? "true" : "false");
    }
    if (c == 'n') return Literal("null");
    // -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?, its significant digits gathered on the way.
    const char* start = _p;
    const bool negative = *_p == '-';
    if (negative) ++_p;
    if (_p == _end || !Digit(*_p)) return false;
    std::uint64_t digits = 0;  // wraps past 19 digits, where `count` says it is not used
    int count = 0, scale = 0;
    // Nothing may follow a leading zero but a fraction or an exponent. For 01 the number ends
    // after the 0, and the 1 then fails in the caller.
    if (*_p == '0') ++_p;
    else
        for (; _p < _end && Digit(*_p); ++_p, ++count) digits = digits * 10 + static_cast<unsigned>(*_p - '0');
    bool integral = true, exponent = false;
    if (_p < _end && *_p == '.') {
        integral = false;
        if (++_p == _end || !Digit(*_p)) return false;
        // Zeros before the first significant digit only move the scale; later ones count as
        // digits. So 1.50 gives digits 150, count 3 and scale -2.
        for (; _p < _end && Digit(*_p); ++_p, --scale)
            if (digits != 0 || *_p != '0') digits = digits * 10 + static_cast<unsigned>(*_p - '0'), ++count;
    }
    if (_p < _end && (*_p == 'e' || *_p == 'E')) {
        integral = false;
        exponent = true;
        ++_p;
        if (_p < _end && (*_p == '+' || *_p == '-')) ++_p;
        if (_p == _end || !Digit(*_p)) return false;
        while (_p < _end && Digit(*_p)) ++_p;
    }
    // As the library: unsigned when not negative, signed when negative, else a double.
    if (integral && count <= 19 && (!negative || digits <= (std::uint64_t{1} << 63))) {
        A::Kind(n) = negative ? K::Integer : K::Unsigned;
        // Negated while unsigned, because 2^63 has no positive signed form. For -5 the subtraction
        // wraps to 2^64 - 5, which as a signed value is -5.
        A::Integer(n) = negative ? static_cast<std::int64_t>(0 - digits) : static_cast<std::int64_t>(digits);
        A::Number(n) = negative ? static_cast<double>(A::Integer(n)) : static_cast<double>(digits);
        return true;
    }
    if (!integral && !exponent && count <= 15 && scale >= -22) {  // exact as ReadDouble's quick way
        const double v = static_cast<double>(digits) / Pow10[-scale];
        A::Kind(n) = K::Float;
        A::Number(n) = negative ? -v : v;
        return true;
    }
    // A 20-digit number may still fit: 18446744073709551615 does and stays an integer, while
    // 18446744073709551616 is out of range and goes on to become a double.
    if (integral && *start != '-') {
        std::uint64_t u = 0;
        if (std::from_chars(start, _p, u).ec == std::errc()) {
            A::Kind(n) = K::Unsigned;
            A::Integer(n) = static_cast<std::int64_t>(u);
            A::Number(n) = static_cast<double>(u);
            return true;
        }
    } else if (integral) {
        std::int64_t i = 0;
        if (std::from_chars(start, _p, i).ec == std::errc()) {
            A::Kind(n) = K::Integer;
            A::Integer(n) = i;
            A::Number(n) = static_cast<double>(i);
            return true;
        }
    }
    double d = 0;
    if (!ReadDouble(start, _p, d)) return false;  // out of range: the library says so
    A::Kind(n) = K::Float;
    A::Number(n) = d;
    return true;
}

namespace {

// Keys nearly always differ in their first byte: no call for those.
bool KeyLess(std::string_view a, std::string_view b) {
    // Compared as unsigned bytes, as string_view does, so the shortcut and the full compare below
    // give one order. An empty key has no first byte and takes the full compare.
    if (!a.empty() && !b.empty() && a[0] != b[0]) return static_cast<unsigned char>(a[0]) < static_cast<unsigned char>(b[0]);
    return a < b;
}

}  // namespace

// Moves the children from `start` up into the node list and puts the container on the stack in
// their place. For [1,[2,3]] the inner list closes first with start 1: 2 and 3 go to nodes 0 and
// 1. The stack then holds 1 and the inner list, which go to nodes 2 and 3 when the outer one
// closes, and Link puts the root at 4.
void JsonTree::Close(JsonNode& container, std::size_t start) {
    const std::size_t first = _nodes.size();
    _nodes.insert(_nodes.end(), _pending.begin() + static_cast<std::ptrdiff_t>(start), _pending.end());
    _pending.resize(start);
    if (container._kind == JsonNode::Kind::Object) {
        auto begin = _nodes.begin() + static_cast<std::ptrdiff_t>(first);
        auto byKey = [](const JsonNode& a, const JsonNode& b) { return KeyLess(a._key, b._key); };
        // Sorted with no key twice: nothing to do.
        if (!std::is_sorted(begin, _nodes.end(), [](const JsonNode& a, const JsonNode& b) { return !KeyLess(b._key, a._key); })) {
            if (_nodes.end() - begin <= 16) {
                // Stable, and without the buffer stable_sort takes.
                for (auto i = begin + 1; i != _nodes.end(); ++i)
                    if (byKey(*i, *(i - 1))) {
                        // Moves left only past strictly greater keys, so equal keys keep the order
                        // of the text. The step below needs that to tell which came last.
                        JsonNode moving = *i;
                        auto j = i;
                        for (; j != begin && byKey(moving, *(j - 1)); --j) *j = *(j - 1);
                        *j = moving;
                    }
            } else {
                std::stable_sort(begin, _nodes.end(), byKey);
            }
            // A repeated key: the last one holds.
            std::size_t w = first;
            // Equal keys are neighbours now, and a node is kept only when the next key differs.
            // With b, a, b sorted to a, b, b, the first b is dropped and the second stays.
            for (std::size_t i = first; i < _nodes.size(); ++i)
                if (i + 1 == _nodes.size() || _nodes[i]._key != _nodes[i + 1]._key) _nodes[w++] = _nodes[i];
            _nodes.resize(w);
        }
    }
    // An index and not a pointer, since the node list may still move as it grows. MaxValues keeps
    // both numbers well within 32 bits.
    container._first = static_cast<std::uint32_t>(first);
    container._count = static_cast<std::uint32_t>(_nodes.size() - first);
    _pending.push_back(container);
}

// Runs once, after the root has closed. The root goes in before any pointer is taken, and the list
// must not grow afterwards, or the child pointers would dangle.
void JsonTree::Link() {
    _nodes.push_back(_pending.back());
    _pending.clear();
    for (JsonNode& n : _nodes)
        if (n._kind == JsonNode::Kind::Array || n._kind == JsonNode::Kind::Object) n._children = _nodes.data() + n._first;
}

// Mirrors FastParser::Value for a document the library has read: children first, then Close,
// leaving one node on the stack. The recursion is bounded because ParseJsonWithLibrary has already
// limited the depth.
void JsonTree::Adopt(const nlohmann::json& j) {
    using K = JsonNode::Kind;
    if (j.is_object() || j.is_array()) {
        const std::size_t start = _pending.size();
        if (j.is_object()) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                Adopt(*it);
                // Keys and texts are copied into _strings, as the document they come from is gone
                // once Parse returns. The key goes on the node Adopt has just left on top.
                _pending.back()._key = _strings.emplace_back(it.key());
            }
        } else {
            for (const auto& e : j) Adopt(e);
        }
        JsonNode container;
        container._kind = j.is_object() ? K::Object : K::Array;
        Close(container, start);
        return;
    }
    JsonNode& n = _pending.emplace_back();
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            n._kind = K::Boolean;
            n._boolean = j.get<bool>();
            break;
        case nlohmann::json::value_t::number_integer:
            n._kind = K::Integer;
            n._integer = j.get<std::int64_t>();
            n._number = j.get<double>();
            break;
        case nlohmann::json::value_t::number_unsigned:
            n._kind = K::Unsigned;
            n._integer = static_cast<std::int64_t>(j.get<std::uint64_t>());
            n._number = j.get<double>();
            break;
        case nlohmann::json::value_t::number_float:
            n._kind = K::Float;
            n._number = j.get<double>();
            break;
        case nlohmann::json::value_t::string:
            n._kind = K::String;
            n._text = _strings.emplace_back(j.get<std::string>());
            break;
        default: break;  // null (binary values do not come out of a text)
    }
}

// Drops the previous tree first, so nodes and texts taken from it are no longer valid. On failure
// the tree is left empty, which lets Parse start Adopt on clean lists.
bool JsonTree::ParsePlain(std::string_view text) {
    _nodes.clear();
    _pending.clear();
    _strings.clear();
    // Just a guess at one node per 8 bytes, so 800 bytes reserve 116. Too low a guess costs a
    // reallocation, which is harmless before Link.
    _nodes.reserve(text.size() / 8 + 16);
    std::size_t values = 0;
    FastParser fast(text, _pending, values);
    if (fast.Document([this](JsonNode& container, std::size_t start) { Close(container, start); })) {
        Link();
        return true;
    }
    _nodes.clear();
    _pending.clear();
    return false;
}

void JsonTree::Parse(std::string_view text) {
    if (ParsePlain(text)) return;
    nlohmann::json root;
    ParseJsonWithLibrary(text, root);  // throws for what is no JSON or too big
    Adopt(root);
    Link();
}

}  // namespace Platform
