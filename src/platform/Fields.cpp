/*
 * Walks the members of a JSON object into the described fields of a C++ object, and keeps the
 * error state and the queue of unbound references meanwhile. Each top-level field first drops what
 * an earlier read of it had queued; its codec then parses the value and may queue new references.
 * ResolveReferences binds them in queue order, so the objects they name have to exist by then. The
 * first failure is kept, and both the field loop and the binding loop stop at it.
 */
#include "platform/FieldCodecs.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/FloatText.h"
#include "platform/World.h"

namespace Platform {

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. If it fails, the
    // mangled name is used as it is.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string_view raw = status == 0 && out ? out.get() : mangled;
    // "Platform::A::B" ends up as "A.B". raw only views the text owned by out, which must live
    // until name is built.
    if (raw.rfind("Platform::", 0) == 0) raw.remove_prefix(10);
    std::string name;
    name.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == ':' && i + 1 < raw.size() && raw[i + 1] == ':') {
            name.push_back('.');
            ++i;
        } else {
            name.push_back(raw[i]);
        }
    }
    return name;
}

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        default: return "an unreadable value";
    }
}

Json FloatJson(float v) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(v)) return nullptr;
    char buf[kFloatTextSize];
    char* end = FormatFloat(buf, buf + sizeof buf, v);
    if (!end) return static_cast<double>(v);
    // Json holds doubles, and widening 0.6f directly would keep its rounding error; parsing the
    // short text gives the double nearest to 0.6.
    std::optional<double> shortest = ParseDouble(std::string_view(buf, static_cast<std::size_t>(end - buf)));
    return shortest ? *shortest : static_cast<double>(v);
}

std::string LoadLocation::Describe() const {
    std::string out = file;
    const char* sep = ": ";
    // Empty parts are left out, and the separator changes after the first one printed: a file
    // "a.json" with only a field gives "a.json: field '_x'".
    auto part = [&](const char* what, const std::string& value) {
        if (value.empty()) return;
        out.append(sep).append(what).append(" '").append(value).append("'");
        sep = ", ";
    };
    part("object", object);
    part("component", component);
    part("field", field);
    return out;
}

void LoadContext::Fail(std::string message) {
    if (_failed) return;  // the first error is the one worth reading
    _failed = true;
    _error = where.Describe() + ": " + message;
}

void LoadContext::DeferReference(std::string id, Binder bind, bool inPrefabScope) {
    // Location and prefix are taken now, as both may have changed by the time of binding. With the
    // prefix "p/" the id "door" is queued as "p/door".
    _pending.push_back({inPrefabScope ? idPrefix + id : std::move(id), where, std::move(bind), _fieldOwner, _fieldName});
}

void LoadContext::BeginField(const void* owner, const std::string& field) {
    // If a list of three references is read again with one, the three old binders hold addresses
    // of elements that were destroyed, so they must not run.
    std::erase_if(_pending, [&](const Pending& p) { return p.owner == owner && p.field == field; });
    _fieldOwner = owner;
    _fieldName = field;
}

void LoadContext::ResolveReferences() {
    LoadLocation saved = where;
    // Binding may load data assets that defer more references: index, do not iterate.
    for (std::size_t i = 0; i < _pending.size() && !_failed; ++i) {
        where = _pending[i].where;
        // Taken out of the entry before the call: when bind queues more references, the vector may
        // reallocate and move the entry.
        Binder bind = std::move(_pending[i].bind);
        std::string id = _pending[i].fullId;
        bind(*this, id);
    }
    _pending.clear();
    // After a failure the location stays at the reference that could not be bound.
    if (!_failed) where = saved;
}

// Needs room for max floats in out and writes only as many as j has, so the caller's defaults
// stand for the optional ones. A failure may leave out partly written; callers use it only on
// true.
static bool ReadFloats(const JsonNode& j, float* out, std::size_t min, std::size_t max, LoadContext& ctx) {
    if (!j.is_array() || j.size() < min || j.size() > max) {
        ctx.Fail("expected a list of " + std::to_string(min) + (min == max ? "" : " to " + std::to_string(max)) +
                 " numbers, got " + JsonKind(j));
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Fail("expected a number at position " + std::to_string(i) + ", got " + JsonKind(j[i]));
            return false;
        }
        if (!InFloatRange(j[i].number())) {
            ctx.Fail("number out of range at position " + std::to_string(i));
            return false;
        }
        out[i] = static_cast<float>(j[i].number());
    }
    return true;
}

void FieldCodec<Vector2>::Read(Vector2& v, const JsonNode& j, LoadContext& ctx) {
    float f[2] = {0, 0};
    if (ReadFloats(j, f, 2, 2, ctx)) v = {f[0], f[1]};
}

void FieldCodec<Vector3>::Read(Vector3& v, const JsonNode& j, LoadContext& ctx) {
    float f[3] = {0, 0, 0};
    // The third number is optional: [1, 2] gives (1, 2, 0).
    if (ReadFloats(j, f, 2, 3, ctx)) v = {f[0], f[1], f[2]};
}

void FieldCodec<Color>::Read(Color& v, const JsonNode& j, LoadContext& ctx) {
    if (j.is_string()) {
        const std::string_view s = j.text();
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        if (s.size() == 7 || s.size() == 9) {
            if (s[0] == '#') {
                float c[4] = {1, 1, 1, 1};
                bool ok = true;
                // Takes the digits in pairs after the '#': at i = 2 it reads s[3] and s[4] into
                // c[1], and "80" becomes 128 / 255. Six digits leave c[3] at 1, which is opaque.
                for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
                    int hi = hex(s[i + 1]), lo = hex(s[i + 2]);
                    if (hi < 0 || lo < 0) ok = false;
                    else c[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
                }
                if (ok) {
                    v = {c[0], c[1], c[2], c[3]};
                    return;
                }
            }
        }
        return ctx.Fail("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + std::string(s) + "\"");
    }
    float f[4] = {1, 1, 1, 1};
    if (ReadFloats(j, f, 3, 4, ctx)) v = {f[0], f[1], f[2], f[3]};
}

Json FieldCodec<Color>::Write(const Color& v) {
    // Room for '#', eight digits and the terminator; alpha is written even when opaque.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", v.R8(), v.G8(), v.B8(), v.A8());
    return std::string(buf);
}

void FieldCodec<LayerMask>::Read(LayerMask& v, const JsonNode& j, LoadContext& ctx) {
    if (j.is_integer()) {
        if (j.kind() == JsonNode::Kind::Integer && j.integer() < 0) return ctx.Fail("a layer mask is not negative");
        if (j.unsigned_integer() > 0xFFFFFFFFull) return ctx.Fail("a layer mask has 32 bits");
        v.value = static_cast<std::uint32_t>(j.unsigned_integer());
        return;
    }
    if (!j.is_array()) return ctx.Fail("expected a list of layer names, got " + JsonKind(j));
    v.value = 0;
    for (const JsonNode& e : j) {
        if (!e.is_string()) return ctx.Fail("expected a layer name, got " + JsonKind(e));
        // Without a layerIndex function every name counts as unknown.
        int index = ctx.layerIndex ? ctx.layerIndex(e.text()) : -1;
        if (index < 0) return ctx.Fail("unknown layer '" + std::string(e.text()) + "'");
        // Layers 0 and 3 give 1 | 8 = 9. The index has to be below 32 for the shift to be defined.
        v.value |= 1u << index;
    }
}

void ReadFields(const TypeInfo& type, void* owner, const JsonNode& j, LoadContext& ctx, std::string_view skip) {
    if (!j.is_object()) return ctx.Fail("expected an object of fields, got " + JsonKind(j));
    // Empty at the top level. Inside a record it is the path so far, so member "x" of "_a" is
    // reported as "_a.x".
    std::string outerField = ctx.where.field;
    for (auto it = j.begin(); it != j.end() && !ctx.failed(); ++it) {
        if (!skip.empty() && it.key() == skip) continue;
        if (outerField.empty())
            ctx.where.field = it.key();
        else
            ctx.where.field.assign(outerField).append(".").append(it.key());
        const FieldInfo* f = type.FindField(it.key());
        if (!f) return ctx.Fail("unknown field of " + type.name);
        // Nested members stay under the top-level field, so that reading this field again drops
        // their references too.
        if (outerField.empty()) ctx.BeginField(owner, ctx.where.field);
        f->read(owner, *it, ctx);
    }
    if (!ctx.failed()) ctx.where.field = outerField;
}

Json WriteFields(const TypeInfo& type, const void* owner) {
    Json out = Json::object();
    for (const FieldInfo& f : type.fields) out[f.name] = f.write(owner);
    return out;
}

std::string ObjectKey(const GameObject& object) {
    // An object without a scene id is named by its index, as in "#12", so the key is never empty.
    if (!object.sceneId().empty()) return object.sceneId();
    std::string key(1, '#');
    key += std::to_string(object.Id().index);
    return key;
}

}  // namespace Platform
