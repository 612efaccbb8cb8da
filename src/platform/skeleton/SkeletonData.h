#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace Platform {

class AudioClip;
class JsonTree;

class Sprite;

// A bone's placement relative to its parent: translate, then turn, then scale.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

struct BoneData {
    std::string name;
    int parent = -1;  // always before the bone in SkeletonData::bones
    BonePose setup;
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // attachment name id, -1: none
    Color color;
};

enum class AttachmentKind { Circle, Ellipse, Rectangle, RoundedRectangle, Polygon, Sprite };

// Something drawn on a slot's bone, placed on it by an offset and a turn.
struct AttachmentData {
    AttachmentKind kind = AttachmentKind::Rectangle;
    Vector2 offset;
    float rotation = 0;  // degrees
    Vector2 size{1, 1};  // a circle's diameter is size.x; a sprite's size in world units
    float cornerRadius = 0;
    std::vector<Vector2> points;  // polygon corners
    std::vector<int> triangles;   // of the polygon, made at load
    Color color;
    const Sprite* sprite = nullptr;
    Vector2 boundsMin, boundsMax;  // in the attachment's own frame
};

// Attachments by (slot, attachment name). The default skin holds what every skin falls
// back to; a skin may also tint slots.
struct SkinData {
    std::string name;
    struct Entry {
        int slot;
        int name;
        AttachmentData attachment;
    };
    std::vector<Entry> attachments;
    std::vector<std::pair<int, Color>> tints;  // slot, colour

    const AttachmentData* Find(int slot, int nameId) const;
    const Color* TintOf(int slot) const;
};

enum class CurveKind { Linear, Stepped, EaseInOut };

// A key's curve shapes the way to the next key.
struct FloatKey {
    float time = 0;
    float a = 0, b = 0;  // angle (b unused), or x and y
    CurveKind curve = CurveKind::Linear;
};

struct ColorKey {
    float time = 0;
    Color color;
    CurveKind curve = CurveKind::Linear;
};

struct AttachmentKey {
    float time = 0;
    int name = -1;  // -1: nothing shown
};

enum class BoneProperty { Rotate, Translate, Scale };

struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<FloatKey> keys;
};

struct SlotColorTimeline {
    int slot = 0;
    std::vector<ColorKey> keys;
};

struct SlotAttachmentTimeline {
    int slot = 0;
    std::vector<AttachmentKey> keys;
};

// A moment of an animation the game may hear of; with a sound, the animator plays it on
// its object's audio source, so a creak lands on the very frame the swing turns.
struct AnimationEventKey {
    float time = 0;
    std::string name;
    const AudioClip* sound = nullptr;
    float volume = 1;
};

struct AnimationData {
    std::string name;
    float duration = 0;  // explicit, or the time of the last key
    std::vector<BoneTimeline> bones;
    std::vector<SlotColorTimeline> colors;
    std::vector<SlotAttachmentTimeline> attachments;
    std::vector<AnimationEventKey> events;  // in time order
};

// Skeleton data from a JSON file under content/ (see docs/architecture.md for the
// format). Loaded once and owned by its cache for the process.
class SkeletonData {
public:
    static constexpr std::string_view ResourceKind = "skeleton";
    // nullptr with `error` naming the file and the field when the file cannot be used.
    static const SkeletonData* LoadResource(std::string_view path, std::string& error);
    // The same from text already read, uncached; `path` names it in messages.
    static std::unique_ptr<SkeletonData> FromText(std::string_view text, std::string_view path, std::string& error);
    // The files of one load are read into the same memory (fresh memory for each costs its
    // page faults again); the scene loader lets it go when the load is done.
    static void ReleaseReadBuffers();

    const std::string& path() const { return _path; }
    const std::vector<BoneData>& bones() const { return _bones; }
    const std::vector<SlotData>& slots() const { return _slots; }
    const std::vector<SkinData>& skins() const { return _skins; }  // [0] is the default skin
    const std::vector<AnimationData>& animations() const { return _animations; }
    const std::vector<std::string>& attachmentNames() const { return _attachmentNames; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const SkinData* FindSkin(std::string_view name) const;
    const AnimationData* FindAnimation(std::string_view name) const;
    int FindAttachmentName(std::string_view name) const;

private:
    friend class SkeletonReader;
    static std::unique_ptr<SkeletonData> Read(std::string_view text, std::string_view path, JsonTree& tree,
                                              std::string& error);
    std::string _path;
    std::vector<BoneData> _bones;
    std::vector<SlotData> _slots;
    std::vector<SkinData> _skins;
    std::vector<AnimationData> _animations;
    std::vector<std::string> _attachmentNames;
};

// How far along the way to the next key a key's curve is at `t` (0 to 1) of the way's time.
float SampleCurve(CurveKind curve, float t);

}  // namespace Platform
