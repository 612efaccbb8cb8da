/*
 * Turns a skeleton's JSON into bones, slots, skins and animations, and answers lookups by name on
 * the result. LoadResource returns a cached skeleton or reads the text into per-thread buffers;
 * FromText skips both cache and buffers. Both go through Read, which parses the text into a tree
 * and hands its root to SkeletonReader. The reader fills the data in a fixed order, because later
 * sections refer to earlier ones by index. It stops at the first problem, and the half-filled data
 * is then dropped in favour of an error text with the file and field path.
 */
#include "platform/skeleton/SkeletonData.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/Content.h"
#include "platform/FieldCodecs.h"
#include "platform/JsonFile.h"
#include "platform/JsonNumbers.h"
#include "platform/JsonTree.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/Sprite.h"

namespace Platform {

// Scans for the exact slot and name pair. It does not fall back to another skin: nullptr only says
// that this skin lacks the attachment. The pointer leads into `attachments`, so it must not be
// kept across a change to that list.
const AttachmentData* SkinData::Find(int slot, int nameId) const {
    for (const Entry& e : attachments)
        if (e.slot == slot && e.name == nameId) return &e.attachment;
    return nullptr;
}

// A null result means the skin sets no tint for this slot, which a caller can tell apart from a
// tint of any colour.
const Color* SkinData::TintOf(int slot) const {
    for (const auto& [s, c] : tints)
        if (s == slot) return &c;
    return nullptr;
}

// The index is the position after ReadBones has sorted parents first, so it can differ from the
// bone's place in the file. Returns -1 for an unknown name; while reading, slots and animations
// turn that into an error.
int SkeletonData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

// Slot indices follow the order of the file's list. ReadSlots also calls this on the slots read so
// far to refuse a second one of the same name.
int SkeletonData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// After a successful read "default" is found even if the file lists no skins, since ReadSkins adds
// it first.
const SkinData* SkeletonData::FindSkin(std::string_view name) const {
    for (const SkinData& s : _skins)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationData& a : _animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Position of an interned name, or -1 if no slot, skin or animation key has mentioned it. The same
// id serves one name across all slots and skins, so an id alone does not tell which slot it fits.
int SkeletonData::FindAttachmentName(std::string_view name) const {
    for (std::size_t i = 0; i < _attachmentNames.size(); ++i)
        if (_attachmentNames[i] == name) return static_cast<int>(i);
    return -1;
}

float SampleCurve(CurveKind curve, float t) {
    switch (curve) {
        case CurveKind::Stepped: return 0;
        case CurveKind::EaseInOut: return t * t * (3 - 2 * t);
        case CurveKind::Linear: break;
    }
    return t;
}

// A field's place in the file ("animations.walk.bones[2]"), spelt out only for a message:
// a file holds thousands of keys and nearly always reads without one.
class FieldPath {
public:
    FieldPath(const char* key) : _key(key) {}  // NOLINT: the top of the file, or a top-level key
    // Stores the parent's address and a view of the key, not copies. Both must outlive this path,
    // so a path built from a temporary parent may be used only within the same full expression,
    // for example as a call argument.
    FieldPath(const FieldPath* parent, std::string_view key) : _parent(parent), _key(key) {}
    FieldPath(const FieldPath* parent, std::size_t index) : _parent(parent), _index(index), _isIndex(true) {}

    // Builds the text from the outermost parent inwards. An index attaches without a dot and a key
    // gets one only after non-empty text, so a root path of "" leaves no leading dot.
    std::string str() const {
        std::string out = _parent ? _parent->str() : std::string();
        if (_isIndex) return out.append("[").append(std::to_string(_index)).append("]");
        if (!out.empty()) out.append(".");
        return out.append(_key);
    }

private:
    const FieldPath* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    bool _isIndex = false;
};

// Reads one file; the first error wins and names the field path inside the file.
class SkeletonReader {
public:
    SkeletonReader(SkeletonData& out, std::string file) : _out(out), _file(std::move(file)) {}

    // Bones come before slots, which look up their bone, and slots before skins, which look up
    // slots. Slot attachments can only be checked once the skins are in, hence the separate loop.
    // Animations come last because they refer to all three.
    bool Read(const JsonNode& root) {
        if (!root.is_object()) return Fail("", "expected an object, got " + JsonKind(root));
        if (!Keys(root, "", {"bones", "slots", "skins", "animations"})) return false;
        if (!ReadBones(Member(root, "bones"))) return false;
        if (!ReadSlots(Member(root, "slots"))) return false;
        if (!ReadSkins(Member(root, "skins"))) return false;
        for (std::size_t i = 0; i < _out._slots.size(); ++i)
            if (!CheckAttachment(static_cast<int>(i), _out._slots[i].attachment, Join(Index("slots", i), "attachment")))
                return false;
        return ReadAnimations(Member(root, "animations"));
    }

    const std::string& error() const { return _error; }

private:
    // Gives a shared null node for a missing key, so callers that test is_null treat an absent
    // section and an explicit null alike. The node is static because a reference to it is
    // returned.
    static const JsonNode& Member(const JsonNode& j, std::string_view key) {
        static const JsonNode none;
        auto it = j.find(key);
        return it == j.end() ? none : *it;
    }

    // Returns false in every case so that a check can end with `return Fail(...)`. The path is
    // turned into text only here, and left out when empty, as for a root that is not an object.
    bool Fail(const FieldPath& path, const std::string& message) {
        if (_error.empty()) {
            _error = _file;
            if (const std::string where = path.str(); !where.empty()) _error.append(": ").append(where);
            _error.append(": ").append(message);
        }
        return false;
    }

    static FieldPath Join(const FieldPath& path, std::string_view key) { return FieldPath(&path, key); }
    static FieldPath Index(const FieldPath& path, std::size_t i) { return FieldPath(&path, i); }

    // Refuses keys outside the list, so a misspelt optional field is reported instead of quietly
    // keeping its default. `j` must already be known to be an object.
    bool Keys(const JsonNode& j, const FieldPath& path, std::initializer_list<std::string_view> allowed) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                return Fail(Join(path, it.key()), "unknown key");
        return true;
    }

    bool Object(const JsonNode& j, const FieldPath& path) {
        return j.is_object() || Fail(path, "expected an object, got " + JsonKind(j));
    }

    bool Number(const JsonNode& j, const FieldPath& path, std::string_view key, float& v, bool required = false) {
        return Field(j, path, key, v, required);
    }

    bool Text(const JsonNode& j, const FieldPath& path, std::string_view key, std::string& v, bool required) {
        return Field(j, path, key, v, required);
    }

    // An absent optional field leaves `v` as it was, so callers put the default there beforehand.
    // A field that is present must be valid: a null number is an error, not a request for the
    // default.
    template <class T>
    bool Field(const JsonNode& j, const FieldPath& path, std::string_view key, T& v, bool required) {
        auto it = j.find(key);
        if (it == j.end()) return !required || Fail(Join(path, key), "missing");
        return Read(*it, path, key, v);
    }

    // Numbers, texts, colours and points read as scene fields do, with the same messages.
    template <class T>
    bool Value(const JsonNode& j, const FieldPath& path, std::string_view key, T& v) {
        return Field(j, path, key, v, false);
    }
    // Picks the conversion by the type of `v` at compile time: floats and strings are handled
    // directly, other types by their FieldCodec. `key` serves only the error path, as the value
    // has already been found.
    template <class T>
    bool Read(const JsonNode& value, const FieldPath& path, std::string_view key, T& v) {
        const JsonNode* it = &value;
        if constexpr (std::is_same_v<T, float>) {
            if (!it->is_number()) return Fail(Join(path, key), "expected a number, got " + JsonKind(*it));
            // Tested before the cast, because converting a number beyond float's range is
            // undefined in C++.
            if (!InFloatRange(it->number())) return Fail(Join(path, key), "number out of range");
            v = static_cast<float>(it->number());
            return true;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!it->is_string()) return Fail(Join(path, key), "expected a text, got " + JsonKind(*it));
            v = std::string(it->text());
            return true;
        } else {
            // A fresh context for each value, so that failed() speaks of this value alone.
            LoadContext ctx;
            FieldCodec<T>::Read(v, *it, ctx);
            if (!ctx.failed()) return true;
            std::string message = ctx.error();
            // The codec's message may begin with ": ", and Fail puts its own separator before the
            // message, so without this it would appear twice.
            if (message.rfind(": ", 0) == 0) message.erase(0, 2);
            return Fail(Join(path, key), message);
        }
    }

    // Whether some skin has this attachment for the slot: a misspelt name would draw nothing.
    bool Known(int slot, int nameId) const {
        for (const SkinData& skin : _out._skins)
            if (skin.Find(slot, nameId)) return true;
        return false;
    }
    // A negative id means no attachment and passes. Otherwise one skin with the pair is enough;
    // the others may lack it. Runs only after ReadSkins, as before that no skin holds anything.
    bool CheckAttachment(int slot, int nameId, const FieldPath& path) {
        if (nameId < 0 || Known(slot, nameId)) return true;
        std::string message = "no skin has an attachment '";
        message.append(_out._attachmentNames[static_cast<std::size_t>(nameId)]).append("' for slot '");
        message.append(_out._slots[static_cast<std::size_t>(slot)].name).append("'");
        return Fail(path, message);
    }

    // Gives each distinct name one id. Names are only ever appended, so ids already stored in
    // slots, skins and keys stay valid. A name gets its id before anyone checks that a skin has
    // it.
    int NameId(std::string_view name) {
        int id = _out.FindAttachmentName(name);
        if (id >= 0) return id;
        _out._attachmentNames.emplace_back(name);
        return static_cast<int>(_out._attachmentNames.size()) - 1;
    }

    // Works in three steps: read the bones in file order, resolve parent names to file indices,
    // then store the bones parents first with their indices rewritten. At least one bone is
    // required.
    bool ReadBones(const JsonNode& j) {
        const FieldPath path("bones");
        if (j.is_null()) return Fail(path, "missing");
        if (!j.is_array()) return Fail(path, "expected a list, got " + JsonKind(j));
        if (j.empty()) return Fail(path, "a skeleton needs at least one bone");
        // The parent's name is kept beside the bone because it may belong to a bone further down
        // the list and cannot be resolved yet.
        struct Raw {
            BoneData bone;
            std::string parent;
        };
        std::vector<Raw> raw;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const FieldPath p = Index(path, i);
            const JsonNode& b = j[i];
            if (!Object(b, p) || !Keys(b, p, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"})) return false;
            Raw r;
            if (!Text(b, p, "name", r.bone.name, true) || !Text(b, p, "parent", r.parent, false)) return false;
            BonePose& s = r.bone.setup;
            if (!Number(b, p, "x", s.x) || !Number(b, p, "y", s.y) || !Number(b, p, "rotation", s.rotation) ||
                !Number(b, p, "scaleX", s.scaleX) || !Number(b, p, "scaleY", s.scaleY))
                return false;
            // Names must be unique, since parents, slots and animations refer to bones by name and
            // a lookup would stop at the first match.
            for (const Raw& other : raw)
                if (other.bone.name == r.bone.name) return Fail(Join(p, "name"), "a second bone '" + r.bone.name + "'");
            raw.push_back(std::move(r));
        }
        auto find = [&](const std::string& name) {
            for (std::size_t i = 0; i < raw.size(); ++i)
                if (raw[i].bone.name == name) return static_cast<int>(i);
            return -1;
        };
        // Indexed by file position, with -1 for a root. An absent or empty parent name makes a
        // root, and a skeleton may have several.
        std::vector<int> parentOf(raw.size(), -1);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i].parent.empty()) continue;
            parentOf[i] = find(raw[i].parent);
            if (parentOf[i] < 0) return Fail(Join(Index(path, i), "parent"), "no bone '" + raw[i].parent + "'");
        }
        // Parents may be listed after their children; the pose wants them first.
        std::vector<int> order, state(raw.size(), 0);  // 0 new, 1 on the path, 2 placed
        // Walks from each bone up through its parents until it meets a root's end or a bone
        // already placed. With hand (child of arm), arm (child of root) and root listed in that
        // order, the first walk collects 0, 1, 2, and the other two starts find their bones
        // placed.
        for (std::size_t start = 0; start < raw.size(); ++start) {
            std::vector<int> chain;
            int b = static_cast<int>(start);
            while (b >= 0 && state[static_cast<std::size_t>(b)] == 0) {
                state[static_cast<std::size_t>(b)] = 1;
                chain.push_back(b);
                b = parentOf[static_cast<std::size_t>(b)];
            }
            // Every earlier walk has moved its bones to state 2, so a bone in state 1 can only be
            // from this walk: the parents have led back to it.
            if (b >= 0 && state[static_cast<std::size_t>(b)] == 1) {
                std::string cycle = raw[static_cast<std::size_t>(b)].bone.name;
                // Starts at the bone where the walk closed, which lies on the loop even if the
                // walk began outside it. If a and b are each other's parent the text is "a -> b ->
                // a"; a bone that is its own parent gives "a -> a".
                for (int c = parentOf[static_cast<std::size_t>(b)]; c != b; c = parentOf[static_cast<std::size_t>(c)])
                    cycle.append(" -> ").append(raw[static_cast<std::size_t>(c)].bone.name);
                cycle.append(" -> ").append(raw[static_cast<std::size_t>(b)].bone.name);
                return Fail(Join(Index(path, static_cast<std::size_t>(b)), "parent"), "the bones form a cycle: " + cycle);
            }
            // The chain runs from child to ancestor, so it is placed backwards. In the hand, arm,
            // root case the order becomes 2, 1, 0.
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                state[static_cast<std::size_t>(*it)] = 2;
                order.push_back(*it);
            }
        }
        // Inverts `order`, from old index to new. All entries are filled because each bone is
        // placed exactly once.
        std::vector<int> newIndex(raw.size());
        for (std::size_t i = 0; i < order.size(); ++i) newIndex[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        for (int old : order) {
            BoneData bone = raw[static_cast<std::size_t>(old)].bone;
            int parent = parentOf[static_cast<std::size_t>(old)];
            // `parentOf` holds file indices and must be translated. Hand, old index 0, lands at 2
            // and its parent, old 1, becomes 1. The result keeps every parent index below the
            // index of its child.
            bone.parent = parent < 0 ? -1 : newIndex[static_cast<std::size_t>(parent)];
            _out._bones.push_back(std::move(bone));
        }
        return true;
    }

    // Slots are optional and keep the file's order. Each needs a name of its own and an existing
    // bone.
    bool ReadSlots(const JsonNode& j) {
        const FieldPath path("slots");
        if (j.is_null()) return true;
        if (!j.is_array()) return Fail(path, "expected a list, got " + JsonKind(j));
        for (std::size_t i = 0; i < j.size(); ++i) {
            const FieldPath p = Index(path, i);
            const JsonNode& s = j[i];
            if (!Object(s, p) || !Keys(s, p, {"name", "bone", "attachment", "color"})) return false;
            SlotData slot;
            std::string bone, attachment;
            if (!Text(s, p, "name", slot.name, true) || !Text(s, p, "bone", bone, true) ||
                !Text(s, p, "attachment", attachment, false) || !Value(s, p, "color", slot.color))
                return false;
            if (_out.FindSlot(slot.name) >= 0) return Fail(Join(p, "name"), "a second slot '" + slot.name + "'");
            slot.bone = _out.FindBone(bone);
            if (slot.bone < 0) return Fail(Join(p, "bone"), "no bone '" + bone + "'");
            // An empty name counts as no attachment. The name is only given an id here; Read
            // checks it against the skins later.
            if (!attachment.empty()) slot.attachment = NameId(attachment);
            _out._slots.push_back(std::move(slot));
        }
        return true;
    }

    // Reads the common fields first, then settles size and bounds by kind. The bounds are in the
    // attachment's own space, with neither `offset` nor `rotation` applied.
    bool ReadAttachment(const JsonNode& j, const FieldPath& p, AttachmentData& a) {
        if (!Object(j, p) ||
            !Keys(j, p, {"type", "x", "y", "rotation", "size", "cornerRadius", "points", "color", "path"}))
            return false;
        std::string type;
        if (!Text(j, p, "type", type, true)) return false;
        static constexpr std::pair<std::string_view, AttachmentKind> kinds[] = {
            {"circle", AttachmentKind::Circle},       {"ellipse", AttachmentKind::Ellipse},
            {"rect", AttachmentKind::Rectangle},      {"roundedRect", AttachmentKind::RoundedRectangle},
            {"polygon", AttachmentKind::Polygon},     {"sprite", AttachmentKind::Sprite},
        };
        auto kind = std::find_if(std::begin(kinds), std::end(kinds), [&](const auto& k) { return k.first == type; });
        if (kind == std::end(kinds))
            return Fail(Join(p, "type"), "'" + type + "' is none of circle, ellipse, rect, roundedRect, polygon, sprite");
        a.kind = kind->second;
        if (!Number(j, p, "x", a.offset.x) || !Number(j, p, "y", a.offset.y) || !Number(j, p, "rotation", a.rotation) ||
            !Number(j, p, "cornerRadius", a.cornerRadius) || !Value(j, p, "color", a.color) ||
            !Value(j, p, "points", a.points))
            return false;
        // Remembered apart from the value, because `a.size` alone cannot show whether the file set
        // it, and a sprite needs to know.
        const bool hasSize = j.contains("size");
        if (!Value(j, p, "size", a.size)) return false;
        // A polygon's extent comes from its points, so it returns before the size check and a
        // "size" in the file has no bearing on its bounds.
        if (a.kind == AttachmentKind::Polygon) {
            if (a.points.size() < 3) return Fail(Join(p, "points"), "a polygon needs at least three points");
            if (!ShapeRenderer::Triangulate(a.points, a.triangles))
                return Fail(Join(p, "points"), "the polygon's edges cross");
            // Starts from a real point and not from zero, as the polygon need not contain the
            // origin. Points (2,1), (6,1), (3,5) give the bounds (2,1) to (6,5).
            a.boundsMin = a.boundsMax = a.points.front();
            for (Vector2 q : a.points) {
                a.boundsMin = {std::min(a.boundsMin.x, q.x), std::min(a.boundsMin.y, q.y)};
                a.boundsMax = {std::max(a.boundsMax.x, q.x), std::max(a.boundsMax.y, q.y)};
            }
            return true;
        }
        if (a.kind == AttachmentKind::Sprite) {
            std::string spritePath, error;
            if (!Text(j, p, "path", spritePath, true)) return false;
            a.sprite = Sprite::LoadResource(spritePath, error);  // missing art: a placeholder
            if (!a.sprite) return Fail(Join(p, "path"), "cannot load sprite '" + spritePath + "': " + error);
            // Without a size in the file the sprite's own is used; a given size replaces it whole.
            if (!hasSize) a.size = a.sprite->size();
        }
        // Only x counts for a circle: a size of 10 by 4 becomes 10 by 10. It has to precede the
        // check below, which looks at both sides.
        if (a.kind == AttachmentKind::Circle) a.size.y = a.size.x;
        // Put as a negated "above 0" so that a NaN, for which every comparison is false, is
        // refused too.
        if (!(a.size.x > 0 && a.size.y > 0)) return Fail(Join(p, "size"), "the size must be above 0");
        // Shapes and sprites are centred on their origin: 10 by 6 spans (-5,-3) to (5,3).
        a.boundsMin = a.size * -0.5f;
        a.boundsMax = a.size * 0.5f;
        return true;
    }

    // Attachments are nested as slot, then name, then the attachment itself; colours map a slot
    // straight to its tint. Slots are stored by index, so an unknown slot name is an error. Either
    // section may be absent.
    bool ReadSkin(const JsonNode& j, const FieldPath& p, SkinData& skin) {
        if (!Object(j, p) || !Keys(j, p, {"attachments", "colors"})) return false;
        const JsonNode& attachments = Member(j, "attachments");
        const FieldPath ap = Join(p, "attachments");
        if (!attachments.is_null()) {
            if (!Object(attachments, ap)) return false;
            for (auto s = attachments.begin(); s != attachments.end(); ++s) {
                const FieldPath sp = Join(ap, s.key());
                int slot = _out.FindSlot(s.key());
                if (slot < 0) return Fail(sp, "no slot '" + std::string(s.key()) + "'");
                if (!Object(*s, sp)) return false;
                for (auto a = s->begin(); a != s->end(); ++a) {
                    SkinData::Entry e{slot, NameId(a.key()), {}};
                    if (!ReadAttachment(*a, Join(sp, a.key()), e.attachment)) return false;
                    skin.attachments.push_back(std::move(e));
                }
            }
        }
        const JsonNode& colors = Member(j, "colors");
        const FieldPath cp = Join(p, "colors");
        if (!colors.is_null()) {
            if (!Object(colors, cp)) return false;
            for (auto c = colors.begin(); c != colors.end(); ++c) {
                int slot = _out.FindSlot(c.key());
                if (slot < 0) return Fail(Join(cp, c.key()), "no slot '" + std::string(c.key()) + "'");
                Color tint;
                if (!Value(colors, cp, c.key(), tint)) return false;
                skin.tints.emplace_back(slot, tint);
            }
        }
        return true;
    }

    // The default skin always takes index 0, empty if the file has none, and is read first
    // wherever it stands in the object. The others follow in the order of iteration, with
    // "default" skipped so it is not added twice.
    bool ReadSkins(const JsonNode& j) {
        _out._skins.push_back({"default", {}, {}});
        if (j.is_null()) return true;
        if (!Object(j, "skins")) return false;
        if (auto d = j.find("default"); d != j.end())
            if (!ReadSkin(*d, "skins.default", _out._skins[0])) return false;
        for (auto s = j.begin(); s != j.end(); ++s) {
            if (s.key() == "default") continue;
            SkinData skin{std::string(s.key()), {}, {}};
            if (!ReadSkin(*s, Join("skins", s.key()), skin)) return false;
            _out._skins.push_back(std::move(skin));
        }
        return true;
    }

    // Key times ascend; a key's curve is "linear" (default), "stepped" or "easeInOut".
    bool KeyBase(const JsonNode& k, const FieldPath& p, float& time, float previous, CurveKind* curve) {
        if (!Object(k, p) || !Number(k, p, "time", time, true)) return false;
        if (time < 0) return Fail(Join(p, "time"), "a key time cannot be negative");
        if (time < previous) return Fail(Join(p, "time"), "key times must not go back");
        auto c = k.find("curve");
        // Keys without a curve pass nullptr. A "curve" in such a key is ignored here and then
        // refused by the caller's Keys check.
        if (!curve || c == k.end()) return true;
        if (!c->is_string()) return Fail(Join(p, "curve"), "expected a text, got " + JsonKind(*c));
        const std::string_view name = c->text();
        if (name == "linear") *curve = CurveKind::Linear;
        else if (name == "stepped") *curve = CurveKind::Stepped;
        else if (name == "easeInOut") *curve = CurveKind::EaseInOut;
        else return Fail(Join(p, "curve"), "'" + std::string(name) + "' is none of linear, stepped, easeInOut");
        return true;
    }

    // An empty list is an error, so every stored timeline has a first and a last key.
    bool KeyList(const JsonNode& j, const FieldPath& p) {
        if (!j.is_array()) return Fail(p, "expected a list of keys, got " + JsonKind(j));
        if (j.empty()) return Fail(p, "a timeline needs at least one key");
        return true;
    }

    // Most of a file: a well-formed bone key read in one pass over its members. False for
    // anything else, which the careful reading below then words.
    static bool QuickKey(const JsonNode& k, bool rotate, float previous, FloatKey& key) {
        if (!k.is_object()) return false;
        bool time = false, angle = false;
        for (auto it = k.begin(); it != k.end(); ++it) {
            const std::string_view name = it.key();
            if (name == "curve") {
                const std::string_view c = it->text();  // empty unless a text
                if (c == "linear") key.curve = CurveKind::Linear;
                else if (c == "stepped") key.curve = CurveKind::Stepped;
                else if (c == "easeInOut") key.curve = CurveKind::EaseInOut;
                else return false;
                continue;
            }
            if (!it->is_number() || !InFloatRange(it->number())) return false;
            const float v = static_cast<float>(it->number());
            if (name == "time") time = true, key.time = v;
            else if (rotate && name == "angle") angle = true, key.a = v;
            else if (!rotate && name == "x") key.a = v;
            else if (!rotate && name == "y") key.b = v;
            else return false;
        }
        // A rotate key needs its angle, while x and y are optional and keep the caller's fallback.
        // The time rules match those of KeyBase.
        return time && (angle || !rotate) && key.time >= 0 && key.time >= previous;
    }

    // Appends the keys to `t` and raises `end` to the last key's time if that is later.
    bool ReadBoneTimeline(const JsonNode& j, const FieldPath& p, BoneTimeline& t, float& end) {
        if (!KeyList(j, p)) return false;
        const bool rotate = t.property == BoneProperty::Rotate;
        // Stands in for an omitted axis: 1 leaves a scale unchanged, 0 leaves a position
        // unchanged. A scale key with only x = 2 is stored as 2 and 1.
        const float fallback = t.property == BoneProperty::Scale ? 1.0f : 0.0f;
        float previous = 0;
        t.keys.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            const JsonNode& k = j[i];
            FloatKey key;
            key.a = key.b = fallback;
            if (QuickKey(k, rotate, previous, key)) {
                previous = key.time;
                t.keys.push_back(key);
                continue;
            }
            // Read again field by field, for the message.
            key = FloatKey{};
            key.a = key.b = fallback;
            const FieldPath kp = Index(p, i);
            if (!KeyBase(k, kp, key.time, previous, &key.curve)) return false;
            if (rotate) {
                if (!Keys(k, kp, {"time", "curve", "angle"}) || !Number(k, kp, "angle", key.a, true)) return false;
            } else if (!Keys(k, kp, {"time", "curve", "x", "y"}) || !Number(k, kp, "x", key.a) ||
                       !Number(k, kp, "y", key.b)) {
                return false;
            }
            previous = key.time;
            t.keys.push_back(key);
        }
        // Times never go back, so `previous` now holds the largest one.
        end = std::max(end, previous);
        return true;
    }

    // Collects bone, attachment, colour and event timelines, resolving bone and slot names to
    // indices. `end` gathers the latest key time along the way.
    bool ReadAnimation(const JsonNode& j, const FieldPath& p, AnimationData& anim) {
        if (!Object(j, p) || !Keys(j, p, {"duration", "bones", "slots", "events"})) return false;
        // The -1 marks a duration the file does not give. A negative number from the file is
        // refused just below, so the marker cannot be mistaken for one.
        float end = 0, duration = -1;
        if (!Number(j, p, "duration", duration)) return false;
        if (j.contains("duration") && duration < 0) return Fail(Join(p, "duration"), "a duration cannot be negative");
        const JsonNode& bones = Member(j, "bones");
        if (!bones.is_null()) {
            const FieldPath bp = Join(p, "bones");
            if (!Object(bones, bp)) return false;
            for (auto b = bones.begin(); b != bones.end(); ++b) {
                const FieldPath bonePath = Join(bp, b.key());
                int bone = _out.FindBone(b.key());
                if (bone < 0) return Fail(bonePath, "no bone '" + std::string(b.key()) + "'");
                if (!Object(*b, bonePath) || !Keys(*b, bonePath, {"rotate", "translate", "scale"})) return false;
                static constexpr std::pair<const char*, BoneProperty> properties[] = {
                    {"rotate", BoneProperty::Rotate}, {"translate", BoneProperty::Translate}, {"scale", BoneProperty::Scale}};
                // Looks the properties up in a fixed order, so a bone's timelines come out as
                // rotate, translate, scale however the file arranges them.
                for (const auto& [key, property] : properties) {
                    auto it = b->find(key);
                    if (it == b->end()) continue;
                    BoneTimeline t{bone, property, {}};
                    if (!ReadBoneTimeline(*it, Join(bonePath, key), t, end)) return false;
                    anim.bones.push_back(std::move(t));
                }
            }
        }
        const JsonNode& slots = Member(j, "slots");
        if (!slots.is_null()) {
            const FieldPath sp = Join(p, "slots");
            if (!Object(slots, sp)) return false;
            for (auto s = slots.begin(); s != slots.end(); ++s) {
                const FieldPath slotPath = Join(sp, s.key());
                int slot = _out.FindSlot(s.key());
                if (slot < 0) return Fail(slotPath, "no slot '" + std::string(s.key()) + "'");
                if (!Object(*s, slotPath) || !Keys(*s, slotPath, {"attachment", "color"})) return false;
                if (auto it = s->find("attachment"); it != s->end()) {
                    const FieldPath tp = Join(slotPath, "attachment");
                    if (!KeyList(*it, tp)) return false;
                    SlotAttachmentTimeline t{slot, {}};
                    float previous = 0;
                    for (std::size_t i = 0; i < it->size(); ++i) {
                        const FieldPath kp = Index(tp, i);
                        const JsonNode& k = (*it)[i];
                        AttachmentKey key;
                        // Attachments switch at their key and have no curve, hence the nullptr and
                        // the shorter list of allowed keys.
                        if (!KeyBase(k, kp, key.time, previous, nullptr) || !Keys(k, kp, {"time", "name"})) return false;
                        auto name = k.find("name");
                        // The name must be written out, even as null, so that a forgotten name is
                        // not taken for hiding the slot.
                        if (name == k.end()) return Fail(Join(kp, "name"), "missing (null shows nothing)");
                        if (!name->is_null() && !name->is_string())
                            return Fail(Join(kp, "name"), "expected an attachment name or null, got " + JsonKind(*name));
                        // Null leaves the key's default name. An empty text, unlike in a slot, is
                        // looked up as a name and fails unless a skin has an attachment called
                        // that.
                        if (name->is_string()) key.name = NameId(std::string(name->text()));
                        if (!CheckAttachment(slot, key.name, Join(kp, "name"))) return false;
                        previous = key.time;
                        t.keys.push_back(key);
                    }
                    end = std::max(end, previous);
                    anim.attachments.push_back(std::move(t));
                }
                if (auto it = s->find("color"); it != s->end()) {
                    const FieldPath tp = Join(slotPath, "color");
                    if (!KeyList(*it, tp)) return false;
                    SlotColorTimeline t{slot, {}};
                    float previous = 0;
                    for (std::size_t i = 0; i < it->size(); ++i) {
                        const FieldPath kp = Index(tp, i);
                        const JsonNode& k = (*it)[i];
                        ColorKey key;
                        if (!KeyBase(k, kp, key.time, previous, &key.curve) || !Keys(k, kp, {"time", "curve", "color"}))
                            return false;
                        // Needed because Value treats the field as optional and would let a key
                        // without a colour through.
                        if (!k.contains("color")) return Fail(Join(kp, "color"), "missing");
                        if (!Value(k, kp, "color", key.color)) return false;
                        previous = key.time;
                        t.keys.push_back(key);
                    }
                    end = std::max(end, previous);
                    anim.colors.push_back(std::move(t));
                }
            }
        }
        if (!ReadEvents(Member(j, "events"), Join(p, "events"), anim)) return false;
        // A given duration wins, even 0 or one shorter than the last key. Otherwise it is the
        // latest bone, attachment or colour key; events do not count. Keys up to 1.2 and an event
        // at 1.5 give 1.2, and events alone give 0.
        anim.duration = duration >= 0 ? duration : end;
        return true;
    }

    // Events are optional, but a list that is present must have keys. Name and sound may each be
    // left out.
    bool ReadEvents(const JsonNode& j, const FieldPath& p, AnimationData& anim) {
        if (j.is_null()) return true;
        if (!KeyList(j, p)) return false;
        float previous = 0;
        for (std::size_t i = 0; i < j.size(); ++i) {
            const FieldPath kp = Index(p, i);
            const JsonNode& k = j[i];
            AnimationEventKey key;
            if (!KeyBase(k, kp, key.time, previous, nullptr) || !Keys(k, kp, {"time", "name", "sound", "volume"}))
                return false;
            if (!Text(k, kp, "name", key.name, false)) return false;
            std::string sound;
            if (!Text(k, kp, "sound", sound, false)) return false;
            if (!Number(k, kp, "volume", key.volume)) return false;
            // Also covers the default volume when the field is absent. Both ends of the range are
            // allowed.
            if (!(key.volume >= 0 && key.volume <= 1)) return Fail(Join(kp, "volume"), "a volume goes from 0 to 1");
            // The sound is loaded with the skeleton, so one that cannot be loaded fails the whole
            // file here and not when the event fires.
            if (!sound.empty()) {
                std::string error;
                key.sound = AudioClip::LoadResource(sound, error);
                if (!key.sound) return Fail(Join(kp, "sound"), "cannot load sound '" + sound + "': " + error);
            }
            previous = key.time;
            anim.events.push_back(std::move(key));
        }
        return true;
    }

    bool ReadAnimations(const JsonNode& j) {
        if (j.is_null()) return true;
        if (!Object(j, "animations")) return false;
        for (auto a = j.begin(); a != j.end(); ++a) {
            AnimationData anim;
            anim.name = std::string(a.key());
            if (!ReadAnimation(*a, Join("animations", a.key()), anim)) return false;
            _out._animations.push_back(std::move(anim));
        }
        return true;
    }

    SkeletonData& _out;
    std::string _file;
    std::string _error;
};

namespace {

// Built at the first call, which avoids depending on the order in which globals in different
// source files are constructed.
ContentCache<SkeletonData>& Cache() {
    static ContentCache<SkeletonData> cache;
    return cache;
}

// A failure of the skeleton at `path`, as the scene loader names files.
std::nullptr_t Failed(std::string& error, std::string_view path, std::string_view why) {
    error = "content/";
    error.append(path).append(": ").append(why);
    return nullptr;
}

// The file text and its parsed tree, kept between loads so that a run of loads need not start from
// new objects each time.
struct ReadBuffers {
    std::string text;
    JsonTree tree;
};

// Each thread has its own pair, so parallel loads do not overwrite each other's text or tree.
ReadBuffers& Buffers() {
    thread_local ReadBuffers buffers;
    return buffers;
}

}  // namespace

// Returns a pointer the caller does not own, or nullptr with `error` set.
const SkeletonData* SkeletonData::LoadResource(std::string_view path, std::string& error) {
    auto& cache = Cache();
    const SkeletonData* found = nullptr;
    std::string why;
    // Three outcomes: false is a failure explained by `why`, true with a pointer is a hit, and
    // true without one means the file still has to be read.
    if (!cache.Find(path, found, why)) return Failed(error, path, why);
    if (found) return found;

    ReadBuffers& buffers = Buffers();
    if (!Content::ReadText(path, buffers.text, why, Content::MaxJsonBytes)) return Failed(error, path, why);
    auto data = Read(buffers.text, path, buffers.tree, error);
    // On failure Read has already filled `error`, and nothing is handed to the cache.
    return data ? cache.Keep(path, std::move(data)) : nullptr;
}

// Affects the calling thread only; buffers of other threads stay. The next load on this thread
// fills them again.
void SkeletonData::ReleaseReadBuffers() { Buffers() = {}; }

// The caller owns the result, and `path` serves only as its name and in messages. The tree ends
// with this call, so the data must not hold views into it; the reader copies texts into strings.
std::unique_ptr<SkeletonData> SkeletonData::FromText(std::string_view text, std::string_view path, std::string& error) {
    JsonTree tree;
    return Read(text, path, tree, error);
}

// Parses into the caller's tree and then fills new data. Parser exceptions become error texts
// here.
std::unique_ptr<SkeletonData> SkeletonData::Read(std::string_view text, std::string_view path, JsonTree& tree,
                                                 std::string& error) {
    try {
        tree.Parse(text);
    } catch (const JsonTooBig& e) {
        return Failed(error, path, e.what());
    } catch (const Json::parse_error& e) {
        return Failed(error, path, "not valid JSON (byte " + std::to_string(e.byte) + ")");
    } catch (const Json::exception&) {  // a number too big for a double
        return Failed(error, path, "not valid JSON (a number out of range)");
    }
    auto data = std::make_unique<SkeletonData>();
    data->_path = std::string(path);
    SkeletonReader reader(*data, "content/" + std::string(path));
    if (!reader.Read(tree.root())) {
        // The reader's message already carries the file name, so it does not go through Failed,
        // which would add it again.
        error = reader.error();
        return nullptr;
    }
    return data;
}

}  // namespace Platform
