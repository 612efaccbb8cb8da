#pragma once

#include <string>
#include <string_view>

#include "platform/Fields.h"
#include "platform/skeleton/SkeletonData.h"

namespace Platform {

// One animation of one skeleton, named in a scene as "skeletons/bird.json#fly" or
// {"skeleton": "skeletons/bird.json", "animation": "fly"}. Resolved when the scene loads,
// so a missing animation refuses the scene; the data it points at lives for the process.
class AnimationReference {
public:
    AnimationReference() = default;
    AnimationReference(const SkeletonData* skeleton, const AnimationData* animation)
        : _skeleton(skeleton), _animation(animation) {}

    // From the text form; false with `error` set.
    static bool Parse(std::string_view text, AnimationReference& out, std::string& error);
    static bool Resolve(std::string_view skeletonPath, std::string_view animation, AnimationReference& out,
                        std::string& error);

    bool IsValid() const { return _animation != nullptr; }
    const SkeletonData* skeleton() const { return _skeleton; }
    const AnimationData* animation() const { return _animation; }
    std::string_view name() const { return _animation ? std::string_view(_animation->name) : std::string_view{}; }
    // Seconds at time scale 1; 0 for an empty reference.
    float Duration() const { return _animation ? _animation->duration : 0; }
    std::string ToString() const;

    bool operator==(const AnimationReference& o) const { return _animation == o._animation; }

private:
    const SkeletonData* _skeleton = nullptr;
    const AnimationData* _animation = nullptr;
};

template <>
struct FieldCodec<AnimationReference> : PlainCopy<AnimationReference> {
    static void Read(AnimationReference& v, const JsonNode& j, LoadContext& ctx);
    static Json Write(const AnimationReference& v);
};

}  // namespace Platform
