#pragma once

#include "animation/AudioHandler.h"
#include "interactive/DropInputBase.h"
#include "platform/physics/Collider2D.h"

namespace Interactive::DropInputInteractive {

// Two phases: when the first ends, the collider goes off, a sound plays and the second
// phase starts; when the second ends, the collider comes back and the interaction ends.
class DropInputComplicatedInteractive final : public DropInputBase {
public:
    static void Describe(auto& t) {
        DropInputBase::Describe(t);
        t.Field("_collider", &DropInputComplicatedInteractive::_collider);
        t.Field("_interactivePosition", &DropInputComplicatedInteractive::_interactivePosition);
        t.Field("_firstAnimation", &DropInputComplicatedInteractive::_firstAnimation);
        t.Field("_secondAnimation", &DropInputComplicatedInteractive::_secondAnimation);
        t.Field("_audioHandler", &DropInputComplicatedInteractive::_audioHandler);
    }

    Platform::Vector2 GetStartPosition() override;

    FolderLists Folders() const override { return {&_firstAnimation, &_secondAnimation}; }
    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlaySecondAnimation();
    void EnableCollider();

    Platform::Ref<Platform::Collider2D> _collider;
    Platform::Ref<Platform::Transform> _interactivePosition;
    FolderList _firstAnimation;
    FolderList _secondAnimation;
    Platform::Ref<Interactive::Animation::AudioHandler> _audioHandler;
    Platform::Ref<Move::Animation::ISkeletonHandler> _skeletonHandler;  // the bird of the running interaction
};

}  // namespace Interactive::DropInputInteractive
