#pragma once

#include <vector>

#include "platform/Math.h"
#include "platform/skeleton/SkeletonData.h"

namespace Platform {

// A 2D affine placement: p' = (a x + b y + x0, c x + d y + y0).
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + x, c * p.x + d * p.y + y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
                a * o.x + b * o.y + x, c * o.x + d * o.y + y};
    }
    // Translate, turn (degrees), then scale.
    static Affine2 Place(Vector2 at, float degrees, Vector2 scale = {1, 1});
};

struct SlotPose {
    int attachment = -1;  // attachment name id
    Color color;
};

// One skeleton's changing state: bone placements, slot attachments and colours. Buffers
// are sized when the data is set, so posing never allocates.
class SkeletonPose {
public:
    void SetData(const SkeletonData* data);
    const SkeletonData* data() const { return _data; }

    // Null: the default skin alone.
    void SetSkin(const SkinData* skin) { _skin = skin; }
    const SkinData* skin() const { return _skin; }

    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // Sets what the animation's timelines say at `time`; bones not keyed keep their value.
    void Apply(const AnimationData& animation, float time);
    void UpdateWorld();

    const std::vector<BonePose>& bones() const { return _bones; }
    const std::vector<Affine2>& world() const { return _world; }  // in the object's local frame
    const std::vector<SlotPose>& slots() const { return _slots; }
    // The slot's attachment in the skin, else in the default skin; null when none.
    const AttachmentData* AttachmentOf(int slot) const;
    Color TintOf(int slot) const;

private:
    const SkeletonData* _data = nullptr;
    const SkinData* _skin = nullptr;
    std::vector<BonePose> _bones;
    std::vector<Affine2> _world;
    std::vector<SlotPose> _slots;
};

}  // namespace Platform
