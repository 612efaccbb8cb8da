#pragma once

#include "interactive/DropInputBase.h"

namespace Interactive::DropInputInteractive {

// The bird rides the object: it is made a child of the object for the interaction, so it
// follows whatever the folders do to the object, and is let go where the object left it.
class ConnectingPlayerDropInput final : public DropInputBase {
public:
    static void Describe(auto& t) {
        DropInputBase::Describe(t);
        t.Field("_interactPosition", &ConnectingPlayerDropInput::_interactPosition);
        t.Field("_animationFolders", &ConnectingPlayerDropInput::_animationFolders);
    }

    Platform::Vector2 GetStartPosition() override;

    FolderLists Folders() const override { return {&_animationFolders, nullptr}; }
    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EndInteract();

    Platform::Ref<Platform::Transform> _interactPosition;
    FolderList _animationFolders;
    Platform::Ref<Platform::Transform> _skeletonHandler;  // the attached bird, while it rides
};

}  // namespace Interactive::DropInputInteractive
