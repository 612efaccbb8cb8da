/*
 * Turns skeleton data and animations into bone matrices and slot looks. SetData sizes the bone,
 * world and slot buffers to the data, so an index means the same bone or slot in both. Apply
 * writes keyed values into the bones' own placements and the slots, and UpdateWorld then composes
 * those placements into matrices, so it has to run after Apply before the world matrices show the
 * change. Attachments and tints are resolved through the skin when asked for.
 */
#include "platform/skeleton/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Index of the key a time falls after: the last key with key.time <= time.
template <class Key>
std::size_t KeyBefore(const std::vector<Key>& keys, float time) {
    // Finds the first key later than the time and steps back one. The time must not lie before the
    // first key, or the index wraps round; both callers rule that out first.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return static_cast<std::size_t>(it - keys.begin()) - 1;
}

// Before the first key the first key holds, after the last the last.
template <class Key>
float Segment(const std::vector<Key>& keys, float time, std::size_t& i) {
    if (time <= keys.front().time) {
        i = 0;
        return 0;
    }
    i = KeyBefore(keys, time);
    // Past the last key there is nothing to blend towards, so the caller gets that key alone.
    if (i + 1 >= keys.size()) return 0;
    float span = keys[i + 1].time - keys[i].time;
    if (!(span > 0)) return 0;
    // With keys at 1 s and 3 s, a time of 1.5 s gives 0.25 before the curve shapes it.
    return SampleCurve(keys[i].curve, (time - keys[i].time) / span);
}

}  // namespace

Affine2 Affine2::Place(Vector2 at, float degrees, Vector2 scale) {
    float r = degrees * Deg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    // The scale multiplies the columns, so a point is scaled before it is turned: at 90 degrees
    // and scale (2, 1), (1, 0) lands on about (0, 2).
    return {cs * scale.x, -sn * scale.y, sn * scale.x, cs * scale.y, at.x, at.y};
}

void SkeletonPose::SetData(const SkeletonData* data) {
    _data = data;
    // A skin's entries use the slot indices and name ids of its own data, so a new skin must be
    // set after this call.
    _skin = nullptr;
    _bones.assign(data ? data->bones().size() : 0, {});
    _world.assign(_bones.size(), {});
    _slots.assign(data ? data->slots().size() : 0, {});
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
    UpdateWorld();
}

void SkeletonPose::SetBonesToSetupPose() {
    for (std::size_t i = 0; i < _bones.size(); ++i) _bones[i] = _data->bones()[i].setup;
}

void SkeletonPose::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const SlotData& s = _data->slots()[i];
        _slots[i] = {s.attachment, s.color};
    }
}

void SkeletonPose::Apply(const AnimationData& animation, float time) {
    for (const BoneTimeline& t : animation.bones) {
        std::size_t i;
        float f = Segment(t.keys, time, i);
        const FloatKey& k0 = t.keys[i];
        // On the last key both ends are the same key. A timeline needs at least one key.
        const FloatKey& k1 = t.keys[std::min(i + 1, t.keys.size() - 1)];
        float a = Lerp(k0.a, k1.a, f), b = Lerp(k0.b, k1.b, f);
        const BonePose& setup = _data->bones()[static_cast<std::size_t>(t.bone)].setup;
        BonePose& bone = _bones[static_cast<std::size_t>(t.bone)];
        switch (t.property) {
            case BoneProperty::Rotate:
                // Angles go as written, so keys 0 and 360 make a whole turn.
                bone.rotation = setup.rotation + a;
                break;
            case BoneProperty::Translate:
                bone.x = setup.x + a;
                bone.y = setup.y + b;
                break;
            case BoneProperty::Scale:
                // Scale keys multiply the setup scale where the others add to it: setup 2 with key
                // 0.5 gives 1.
                bone.scaleX = setup.scaleX * a;
                bone.scaleY = setup.scaleY * b;
                break;
        }
    }
    for (const SlotColorTimeline& t : animation.colors) {
        std::size_t i;
        float f = Segment(t.keys, time, i);
        const Color& c1 = t.keys[std::min(i + 1, t.keys.size() - 1)].color;
        // Keyed colours replace the slot's colour outright and do not mix with the setup colour.
        _slots[static_cast<std::size_t>(t.slot)].color = Color::Lerp(t.keys[i].color, c1, f);
    }
    for (const SlotAttachmentTimeline& t : animation.attachments) {
        if (time < t.keys.front().time) continue;  // the slot keeps what it shows
        _slots[static_cast<std::size_t>(t.slot)].attachment = t.keys[KeyBefore(t.keys, time)].name;
    }
}

void SkeletonPose::UpdateWorld() {
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        const BonePose& p = _bones[i];
        Affine2 local = Affine2::Place({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
        int parent = _data->bones()[i].parent;
        // One pass is enough because a parent comes before its children and its matrix is already
        // up to date.
        _world[i] = parent < 0 ? local : _world[static_cast<std::size_t>(parent)] * local;
    }
}

const AttachmentData* SkeletonPose::AttachmentOf(int slot) const {
    int name = _slots[static_cast<std::size_t>(slot)].attachment;
    if (name < 0) return nullptr;
    if (_skin)
        if (const AttachmentData* a = _skin->Find(slot, name)) return a;
    return _data->skins().front().Find(slot, name);
}

Color SkeletonPose::TintOf(int slot) const {
    if (_skin)
        if (const Color* c = _skin->TintOf(slot)) return *c;
    if (const Color* c = _data->skins().front().TintOf(slot)) return *c;
    return {};
}

}  // namespace Platform
