/*
 * Turns the name of one animation of one skeleton into pointers to loaded data, and back into
 * text. Both JSON forms, the string and the object, end in Resolve, which loads the skeleton first
 * and then looks the animation up in it. The target is assigned only once both are found, and Read
 * empties it beforehand, so a failed read leaves an empty reference and a message in the context.
 */
#include "platform/skeleton/AnimationReference.h"

#include "platform/FieldCodecs.h"

namespace Platform {

bool AnimationReference::Resolve(std::string_view skeletonPath, std::string_view animation, AnimationReference& out,
                                 std::string& error) {
    std::string loadError;
    const SkeletonData* data = SkeletonData::LoadResource(skeletonPath, loadError);
    if (!data) {
        error = "cannot load skeleton '";
        error.append(skeletonPath).append("': ").append(loadError);
        return false;
    }
    const AnimationData* anim = data->FindAnimation(animation);
    if (!anim) {
        error = "skeleton '";
        error.append(skeletonPath).append("' has no animation '").append(animation).append("'");
        return false;
    }
    out = AnimationReference(data, anim);
    return true;
}

bool AnimationReference::Parse(std::string_view text, AnimationReference& out, std::string& error) {
    // Splits at the last '#', so the path may hold one itself: "a#b.json#fly" gives "a#b.json" and
    // "fly".
    std::size_t hash = text.rfind('#');
    // An empty half is refused along with a missing '#': neither "#fly" nor "bird.json#" gets as
    // far as loading.
    if (hash == std::string_view::npos || hash == 0 || hash + 1 == text.size()) {
        error = "expected \"skeleton path#animation\", got \"";
        error.append(text).append("\"");
        return false;
    }
    return Resolve(text.substr(0, hash), text.substr(hash + 1), out, error);
}

std::string AnimationReference::ToString() const {
    if (!_animation) return {};
    std::string out = _skeleton->path();
    out.append("#").append(_animation->name);
    return out;
}

void FieldCodec<AnimationReference>::Read(AnimationReference& v, const JsonNode& j, LoadContext& ctx) {
    v = {};
    // Null is the empty reference, not an error; Write gives null for one.
    if (j.is_null()) return;
    std::string error;
    if (j.is_string()) {
        if (!AnimationReference::Parse(j.text(), v, error)) ctx.Fail(error);
        return;
    }
    if (!j.is_object())
        return ctx.Fail("expected an animation reference (\"path#animation\" or an object), got " + JsonKind(j));
    auto skeleton = j.find("skeleton"), animation = j.find("animation");
    // Unknown keys are looked for first, so a misspelt "animaton" is reported by name and not as a
    // missing 'animation'.
    for (auto it = j.begin(); it != j.end(); ++it)
        if (it.key() != "skeleton" && it.key() != "animation")
            return ctx.Fail("unknown key '" + std::string(it.key()) + "'");
    if (skeleton == j.end() || !skeleton->is_string()) return ctx.Fail("'skeleton' must be a skeleton path");
    if (animation == j.end() || !animation->is_string()) return ctx.Fail("'animation' must be an animation name");
    if (!AnimationReference::Resolve(skeleton->text(), animation->text(), v, error)) ctx.Fail(error);
}

Json FieldCodec<AnimationReference>::Write(const AnimationReference& v) {
    return v.IsValid() ? Json(v.ToString()) : Json(nullptr);
}

}  // namespace Platform
