/*
 * Parses JSON text into the library's document under limits on depth and number of values, and
 * writes strings back out as JSON. ParseJson tries the plain reader first and hands whatever it
 * refuses to ParseJsonWithLibrary, where CappedBuilder receives the library's parse events.
 * AppendJsonString relies on Utf8Length to tell whole sequences from stray bytes.
 */
#include "platform/JsonFile.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/JsonTree.h"

namespace Platform {

namespace {

using Json = nlohmann::json;

// Builds the document as the library's own parser does, counting on the way: as fast as a
// plain parse (a parse callback costs a quarter more).
class CappedBuilder {
public:
    explicit CappedBuilder(Json& root) : _root(root) {}

    bool null() { return Put(nullptr); }
    bool boolean(bool v) { return Put(v); }
    bool number_integer(Json::number_integer_t v) { return Put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return Put(v); }
    bool number_float(Json::number_float_t v, const std::string&) { return Put(v); }
    bool string(std::string& v) { return Put(std::move(v)); }
    bool binary(Json::binary_t& v) { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) { return Open(Json::object()); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& k) {
        _key = std::move(k);
        return true;
    }
    // Thrown again by its own type, since throwing the base reference would cut the exception down
    // to its base. Other kinds are wrapped with their message kept.
    [[noreturn]] bool parse_error(std::size_t, const std::string&, const Json::exception& e) {
        if (auto* p = dynamic_cast<const Json::parse_error*>(&e)) throw *p;
        if (auto* o = dynamic_cast<const Json::out_of_range*>(&e)) throw *o;
        throw Json::other_error::create(501, e.what(), nullptr);
    }

private:
    // Stores a value where the parse stands and returns its place there. Containers count as
    // values too, keys do not, and a value later replaced by a repeated key has still been
    // counted.
    Json* Add(Json&& v) {
        if (++_values > JsonLimits::MaxValues)
            throw JsonTooBig("more than " + std::to_string(JsonLimits::MaxValues) + " values");
        if (_open.empty()) {
            _root = std::move(v);
            return &_root;
        }
        Json& top = *_open.back();
        if (top.is_array()) {
            top.push_back(std::move(v));
            return &top.back();
        }
        Json& slot = top[_key];  // a repeated key: the last one holds, as in the library
        slot = std::move(v);
        return &slot;
    }
    bool Put(Json&& v) {
        Add(std::move(v));
        return true;
    }
    bool Open(Json&& v) {
        if (_open.size() >= static_cast<std::size_t>(JsonLimits::MaxDepth))
            throw JsonTooBig("nested more than " + std::to_string(JsonLimits::MaxDepth) + " deep");
        _open.push_back(Add(std::move(v)));
        return true;
    }
    // The container was stored when it opened, so ending it only makes its parent the target
    // again.
    bool Close() {
        _open.pop_back();
        return true;
    }

    Json& _root;
    // The containers not yet ended, outermost first. The pointers stay good because only the
    // innermost one receives values: a parent's array cannot grow, and so move its elements, while
    // a child is open.
    std::vector<Json*> _open;
    std::string _key;
    std::size_t _values = 0;
};

// Bytes of the well-formed UTF-8 sequence at `at`, 0 when it is not one.
std::size_t Utf8Length(std::string_view s, std::size_t at) {
    // Past the end it gives 0, which no tail range accepts, so a sequence cut short counts as
    // malformed.
    auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    auto tail = [&](std::size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) { return byte(i) >= lo && byte(i) <= hi; };
    const unsigned c = byte(at);
    if (c >= 0xC2 && c <= 0xDF) return tail(at + 1) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
        // be a surrogate.
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return tail(at + 1, lo, hi) && tail(at + 2) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // F0 needs 90 or more to rule out overlong forms, and F4 at most 8F to stay within
        // U+10FFFF.
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return tail(at + 1, lo, hi) && tail(at + 2) && tail(at + 3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

void ParseJsonWithLibrary(std::string_view text, nlohmann::json& out) {
    // Built apart from `out`, which therefore keeps its old content when the parse throws.
    Json root;
    CappedBuilder builder(root);
    Json::sax_parse(text.begin(), text.end(), &builder);
    out = std::move(root);
}

void ParseJson(std::string_view text, nlohmann::json& out) {
    JsonTree tree;
    if (tree.ParsePlain(text)) {
        out = tree.root().ToJson();
        return;
    }
    ParseJsonWithLibrary(text, out);
}

void AppendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x80) {
            const std::size_t n = Utf8Length(s, i);
            if (n == 0) {
                // Only one byte is skipped, so good text right after it survives. E2 82 at the end
                // of the text gives two replacement characters.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(s.substr(i, n));
                i += n;
            }
            continue;
        }
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}

}  // namespace Platform
