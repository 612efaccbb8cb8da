#pragma once

#include "interactive/DropInputBase.h"

namespace Interactive::DropInputInteractive {

// The plain kind: stand at one point, start every folder, end with the first.
class DropInputMultipleAnimation : public DropInputBase {
public:
    static void Describe(auto& t) {
        DropInputBase::Describe(t);
        t.Field("_interactivePosition", &DropInputMultipleAnimation::_interactivePosition);
        t.Field("_animationFolder", &DropInputMultipleAnimation::_animationFolder);
    }

    Platform::Vector2 GetStartPosition() override;

    FolderLists Folders() const override { return {&_animationFolder, nullptr}; }
    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Transform> _interactivePosition;
    FolderList _animationFolder;
};

// The same, facing a point of its own instead of the object.
class DropInputMultipleAnimationWithLookPosition final : public DropInputMultipleAnimation {
public:
    static void Describe(auto& t) {
        DropInputMultipleAnimation::Describe(t);
        t.Field("_position", &DropInputMultipleAnimationWithLookPosition::_position);
    }

    Platform::Vector2 GetLookAtPosition() override;

private:
    Platform::Ref<Platform::Transform> _position;
};

}  // namespace Interactive::DropInputInteractive
