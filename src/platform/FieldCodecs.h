/*
 * Turns described C++ members into type-erased read, write and copy functions, so that JSON can be
 * loaded into objects, and objects saved or cloned, without knowing their class. A builder records
 * each member under its name; the recorded functions go through the codec of the member's type,
 * and lists and records recurse into the codecs of their parts. Reads report through the shared
 * LoadContext, which keeps the first failure and the current location; callers have to ask it
 * whether to go on. References are only queued while reading and bound later, so the storage they
 * sit in must not move until then.
 */
#pragma once

// The field codecs and the type builder a `Describe(auto& t)` is instantiated with: for the
// scene loader, the state dump and the registration files.

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Fields.h"
#include "platform/JsonNumbers.h"
#include "platform/JsonTree.h"

namespace Platform {

std::string JsonKind(const Json& j);
// A float as the shortest decimal that reads back to it (0.6f is 0.6, not 0.6000000238).
Json FloatJson(float v);

// Reads a field through its codec. A codec written for the library's document still reads,
// through a copy of the value.
template <class T>
void ReadField(T& v, const JsonNode& j, LoadContext& ctx) {
    // Tested at compile time, so a codec that takes a JsonNode never pays for the conversion to
    // Json.
    if constexpr (requires { FieldCodec<T>::Read(v, j, ctx); })
        FieldCodec<T>::Read(v, j, ctx);
    else
        FieldCodec<T>::Read(v, j.ToJson(), ctx);
}

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static void Read(bool& v, const JsonNode& j, LoadContext& ctx) {
        // Fail returns nothing, so returning its result just ends the read, with v left as it was.
        if (!j.is_boolean()) return ctx.Fail("expected true or false, got " + JsonKind(j));
        v = j.boolean();
    }
    static Json Write(const bool& v) { return v; }
};

template <>
struct FieldCodec<int> : PlainCopy<int> {
    static void Read(int& v, const JsonNode& j, LoadContext& ctx) {
        if (j.is_integer()) {
            std::optional<int> n = IntFromJson(j);
            if (!n) return ctx.Fail("integer out of range");
            v = *n;
            return;
        }
        if (j.kind() == JsonNode::Kind::Float) {
            double d = j.number();
            // A whole number written as a float is taken: 3.0 gives 3, while 3.5 goes on to the
            // failure below. The size is tested before the cast, because converting a double that
            // does not fit an int is undefined.
            if (d == std::floor(d) && std::fabs(d) < 2147483647.0) {
                v = static_cast<int>(d);
                return;
            }
        }
        ctx.Fail("expected an integer, got " + JsonKind(j));
    }
    static Json Write(const int& v) { return v; }
};

template <>
struct FieldCodec<float> : PlainCopy<float> {
    static void Read(float& v, const JsonNode& j, LoadContext& ctx) {
        if (!j.is_number()) return ctx.Fail("expected a number, got " + JsonKind(j));
        // Checked before the cast, as converting a double beyond the float range, such as 1e39, is
        // undefined.
        if (!InFloatRange(j.number())) return ctx.Fail("number out of range");
        v = static_cast<float>(j.number());
    }
    static Json Write(const float& v) { return FloatJson(v); }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static void Read(std::string& v, const JsonNode& j, LoadContext& ctx) {
        if (!j.is_string()) return ctx.Fail("expected a text, got " + JsonKind(j));
        v = j.text();
    }
    static Json Write(const std::string& v) { return v; }
};

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
    static void Read(Vector2& v, const JsonNode& j, LoadContext& ctx);
    static Json Write(const Vector2& v) { return Json::array({FloatJson(v.x), FloatJson(v.y)}); }
};

template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
    static void Read(Vector3& v, const JsonNode& j, LoadContext& ctx);
    static Json Write(const Vector3& v) { return Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}); }
};

// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components from 0 to 1.
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static void Read(Color& v, const JsonNode& j, LoadContext& ctx);
    static Json Write(const Color& v);
};

// Names are compared exactly, and a number has to equal a listed value, so Read never stores a
// value that is missing from the table.
template <NamedEnum E>
struct FieldCodec<E> : PlainCopy<E> {
    static void Read(E& v, const JsonNode& j, LoadContext& ctx) {
        if (j.is_string()) {
            for (const auto& [name, value] : EnumNames<E>::values)
                if (name == j.text()) {
                    v = value;
                    return;
                }
            return ctx.Fail("'" + std::string(j.text()) + "' is not a " + TypeName<E>() + " value");
        }
        if (j.is_integer()) {
            auto n = j.integer();
            for (const auto& [name, value] : EnumNames<E>::values)
                if (static_cast<std::int64_t>(value) == n) {
                    v = value;
                    return;
                }
            return ctx.Fail(std::to_string(n) + " is not a " + TypeName<E>() + " value");
        }
        ctx.Fail("expected a " + TypeName<E>() + " name, got " + JsonKind(j));
    }
    static Json Write(const E& v) {
        // The first entry with the value wins, so of two names for one value the earlier is
        // written. A value without an entry is written as its number, and Read takes listed
        // numbers only: a value that should load again needs an entry.
        for (const auto& [name, value] : EnumNames<E>::values)
            if (value == v) return std::string(name);
        return static_cast<std::int64_t>(v);
    }
};

template <>
struct FieldCodec<LayerMask> : PlainCopy<LayerMask> {
    static void Read(LayerMask& v, const JsonNode& j, LoadContext& ctx);
    // Writes the bits, since there is no table of layer names at hand here; Read takes a number as
    // well as a list.
    static Json Write(const LayerMask& v) { return v.value; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(std::vector<T>& v, const JsonNode& j, LoadContext& ctx) {
        if (!j.is_array()) return ctx.Fail("expected a list, got " + JsonKind(j));
        // Sized once: deferred references keep pointers to the elements.
        v.clear();
        v.resize(j.size());
        // The index is added to the saved name, so the third element of "_points" is reported as
        // "_points[2]". A failure ends the loop with the indexed name still in place and the
        // remaining elements at their defaults.
        std::string field = ctx.where.field;
        for (std::size_t i = 0; i < j.size() && !ctx.failed(); ++i) {
            ctx.where.field = field + "[" + std::to_string(i) + "]";
            ReadField(v[i], j[i], ctx);
        }
        if (!ctx.failed()) ctx.where.field = field;
    }
    static Json Write(const std::vector<T>& v) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(FieldCodec<T>::Write(e));
        return out;
    }
    static void Copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
        dst.clear();
        dst.resize(src.size());
        // Each element goes through its own codec, because assigning the whole vector would leave
        // references inside it pointing into the source tree.
        for (std::size_t i = 0; i < src.size(); ++i) FieldCodec<T>::Copy(dst[i], src[i], map);
    }
};

std::string ObjectKey(const GameObject& object);

// Binds a reference id to a target viewed as T: a data asset by asset id; a scene object
// or its transform by object id; a component by "object", "object#Type" or
// "object#componentId".
template <class T>
void BindReference(Ref<T>& ref, const std::string& id, LoadContext& ctx) {
    if constexpr (std::is_base_of_v<DataAsset, T>) {
        std::string error;
        DataAsset* asset = ctx.resolver->FindAsset(id, error);
        // The resolver's own message is preferred; the general one stands in when it gave none.
        if (!asset) return ctx.Fail(error.empty() ? "no asset '" + id + "'" : error);
        T* t = dynamic_cast<T*>(asset);
        if (!t) return ctx.Fail("asset '" + id + "' is a " + asset->typeName() + ", not a " + TypeName<T>());
        ref.Bind(t, asset->Id());
    } else {
        std::string_view full = id;
        std::size_t hash = full.find('#');
        // "door#Hinge" splits into "door" and "Hinge". Without a '#' the position is npos, and
        // substr(0, npos) keeps the whole id.
        std::string_view objectId = full.substr(0, hash);
        std::string_view componentKey = hash == std::string_view::npos ? std::string_view{} : full.substr(hash + 1);
        GameObject* go = ctx.resolver->FindObject(objectId);
        if (!go) return ctx.Fail("no object '" + std::string(objectId) + "' in the scene");
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Transform>) {
            // Testing the position too refuses "door#", where the key after the '#' is empty.
            if (!componentKey.empty() || hash != std::string_view::npos)
                return ctx.Fail("'" + id + "' names a component, the field takes an object");
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            ref.Bind(go, go->Id());
        } else if constexpr (std::is_same_v<T, Transform>) {
            ref.Bind(&go->transform(), go->transform().Id());
        } else {
            // Takes the first component that matches the key, if there is one, and is also a T. A
            // component that matches the key but is no T does not end the search, so a later one
            // can still be bound.
            for (const auto& c : go->components()) {
                if (!componentKey.empty() && c->componentId() != componentKey && c->Type().name != componentKey &&
                    c->Type().shortName != componentKey)
                    continue;
                // The dynamic_cast lets T be a base class or an interface of the component; the id
                // that is bound stays the component's own.
                if (T* t = dynamic_cast<T*>(c.get())) {
                    ref.Bind(t, c->Id());
                    return;
                }
            }
            ctx.Fail("'" + id + "' has no component that is a " + TypeName<T>());
        }
    }
}

template <class T>
struct FieldCodec<Ref<T>> {
    static void Read(Ref<T>& v, const JsonNode& j, LoadContext& ctx) {
        // Cleared first, so that null or failing input leaves the reference empty and not on an
        // earlier target.
        v.Reset();
        if (j.is_null()) return;
        if (!j.is_string()) return ctx.Fail("expected a reference id, got " + JsonKind(j));
        // The binder keeps the address of v, so v must stay in place until ResolveReferences has
        // run or BeginField has dropped the entry.
        Ref<T>* target = &v;
        ctx.DeferReference(
            std::string(j.text()),
            [target](LoadContext& c, const std::string& fullId) { BindReference(*target, fullId, c); },
            !std::is_base_of_v<DataAsset, T>);
    }
    static Json Write(const Ref<T>& v) {
        T* t = v.get();
        if (!t) return nullptr;
        // The id leads to the Object itself, since T may be an interface that does not derive from
        // Object.
        const Object* o = ObjectTable::Resolve(v.Id());
        if (auto* asset = dynamic_cast<const DataAsset*>(o)) return asset->assetId();
        if (auto* go = dynamic_cast<const GameObject*>(o)) return ObjectKey(*go);
        if (auto* comp = dynamic_cast<const Component*>(o)) return ObjectKey(comp->gameObject());
        return nullptr;
    }
    static void Copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
        // Starts as a plain copy, which is the final result for a target the map does not know.
        // The map must therefore hold the whole copied tree before fields are copied, or dst stays
        // on the source object.
        dst = src;
        const Object* o = ObjectTable::Resolve(src.Id());
        if (!o) return;
        if (Object* copy = map.Find(o)) {
            T* view;
            // The map deals in Object pointers. A T derived from Object is reached by a plain
            // downcast; any other T needs a dynamic_cast across the bases of the object.
            if constexpr (std::is_base_of_v<Object, T>)
                view = static_cast<T*>(copy);
            else
                view = dynamic_cast<T*>(copy);
            dst.Bind(view, copy->Id());
        }
    }
};

// Content resources named by path (sprites now; sounds and skeletons alike): a type that
// can load itself through its cache and tell its path. The cache owns it for the process.
template <class R>
concept ContentResource = requires(std::string_view path, std::string& error, const R& r) {
    { R::LoadResource(path, error) } -> std::same_as<const R*>;
    { r.path() } -> std::convertible_to<std::string>;
    { R::ResourceKind } -> std::convertible_to<std::string_view>;
};

template <ContentResource R>
struct FieldCodec<const R*> : PlainCopy<const R*> {
    static void Read(const R*& v, const JsonNode& j, LoadContext& ctx) {
        v = nullptr;
        if (j.is_null()) return;
        const std::string kind(R::ResourceKind);
        if (!j.is_string()) return ctx.Fail("expected a " + kind + " path, got " + JsonKind(j));
        const std::string_view path = j.text();
        std::string error;
        // Loaded on the spot and not deferred like a Ref, as a path does not depend on another
        // scene object having been read. On failure v is null.
        v = R::LoadResource(path, error);
        if (!v) ctx.Fail("cannot load " + kind + " '" + std::string(path) + "': " + error);
    }
    static Json Write(const R* v) { return v ? Json(std::string(v->path())) : Json(nullptr); }
};

template <class T>
class TypeBuilder;

// Plain records inside fields (a pair of animation references, a layer/time pair ...):
// a struct with a static Describe(auto& t), read from a JSON object.
template <class T>
concept DescribedRecord = !std::is_base_of_v<Object, T> && requires(TypeBuilder<T>& b) { T::Describe(b); };

// Declared ahead because the record codec calls it, while its definition needs the complete
// TypeBuilder.
template <DescribedRecord T>
const TypeInfo& RecordType();

// Reads the members of `j` into the described fields of `owner`; an unknown member is an error.
// `skip`: a member that is not a field, read by the caller.
void ReadFields(const TypeInfo& type, void* owner, const JsonNode& j, LoadContext& ctx, std::string_view skip = {});
Json WriteFields(const TypeInfo& type, const void* owner);

// Members are defined in the class: clang refuses out-of-line members of a constrained
// partial specialisation.
template <DescribedRecord T>
struct FieldCodec<T> {
    static void Read(T& v, const JsonNode& j, LoadContext& ctx) {
        if (!j.is_object()) return ctx.Fail("expected an object, got " + JsonKind(j));
        ReadFields(RecordType<T>(), &v, j, ctx);
    }
    static Json Write(const T& v) { return WriteFields(RecordType<T>(), &v); }
    static void Copy(T& dst, const T& src, const CloneMap& map) {
        // Copies the described fields only: a member that Describe leaves out keeps the value dst
        // already has.
        for (const FieldInfo& f : RecordType<T>().fields) f.copy(&dst, &src, map);
    }
};

// Appends to a TypeInfo it holds by reference, so that TypeInfo must outlive the builder. The
// functions it stores capture just the member pointer and remain usable after the builder is gone.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    // C is separate from T because a pointer to an inherited member has the base class in its
    // type; this way a class can describe members of its bases too.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(const char* name, M C::*member) {
        FieldInfo f;
        f.name = name;
        // The owner arrives as void*, so it has to be the address of the T itself: a pointer to
        // one of its bases may hold a different address.
        f.read = [member](void* owner, const JsonNode& j, LoadContext& ctx) {
            ReadField(static_cast<T*>(owner)->*member, j, ctx);
        };
        f.write = [member](const void* owner) { return FieldCodec<M>::Write(static_cast<const T*>(owner)->*member); };
        f.copy = [member](void* dst, const void* src, const CloneMap& map) {
            FieldCodec<M>::Copy(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, map);
        };
        _info.fields.push_back(std::move(f));
        return *this;
    }

    // Makes a method callable by name through Component::Invoke.
    template <auto Method>
    TypeBuilder& Invokable(const char* name) {
        // The method is a template argument, so the lambda captures nothing. The cast is not
        // checked at run time: the entry may be called only on a component that is a T.
        _info.methods.emplace_back(name, [](Component* c) { (static_cast<T*>(c)->*Method)(); });
        return *this;
    }

private:
    TypeInfo& _info;
};

template <DescribedRecord T>
const TypeInfo& RecordType() {
    // Built once, on first use, even when several threads arrive together, and its address then
    // stays the same. Describe only stores functions here; nested records look up their own type
    // when a field is read, written or copied.
    static const TypeInfo info = [] {
        TypeInfo t;
        t.kind = TypeKind::Record;
        t.name = t.shortName = DemangledName(typeid(T).name());
        TypeBuilder<T> builder(t);
        T::Describe(builder);
        return t;
    }();
    return info;
}

// Unlike DescribedRecord this admits classes derived from Object, which are the ones Register
// takes.
template <class T>
concept Described = requires(TypeBuilder<T>& b) { T::Describe(b); };

template <class T>
const TypeInfo& TypeRegistry::Register(std::string fullName) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(fullName);
    // "A.B.C" has the short name "C"; a name without a dot is its own short name.
    auto dot = info->name.rfind('.');
    info->shortName = dot == std::string::npos ? info->name : info->name.substr(dot + 1);
    if constexpr (std::is_base_of_v<DataAsset, T>)
        info->kind = TypeKind::Asset;
    else
        info->kind = TypeKind::Component;
    // An abstract T gets no create function: it can be looked up as a type but not instantiated.
    if constexpr (!std::is_abstract_v<T>) info->create = [] { return std::unique_ptr<Object>(new T()); };
    if constexpr (Described<T>) {
        TypeBuilder<T> builder(*info);
        T::Describe(builder);
    }
    TypeInfo* raw = info.get();
    // Only the owning pointer moves into the list. The TypeInfo stays where it is, so raw remains
    // valid for the index and the slot.
    _types.push_back(std::move(info));
    Index(raw);
    // From here on TypeName<T>() gives the registered name and no longer the demangled one.
    TypeSlot<T>::info = raw;
    return *raw;
}

}  // namespace Platform
