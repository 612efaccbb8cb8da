#pragma once

#include "interactive/DropInputBase.h"
#include "platform/physics/Collider2D.h"

namespace Interactive::DropInputInteractive {

// Plays once: when its interaction has ended, its collider goes off for good, so an object
// whose trigger it is never offers itself again. The bird faces right.
class OneTimeInteractive final : public DropInputBase {
public:
    static void Describe(auto& t) {
        DropInputBase::Describe(t);
        t.Field("_collider", &OneTimeInteractive::_collider);
        t.Field("_point", &OneTimeInteractive::_point);
        t.Field("_animationFolder", &OneTimeInteractive::_animationFolder);
    }

    Platform::Vector2 GetStartPosition() override;

    FolderLists Folders() const override { return {&_animationFolder, nullptr}; }
    Platform::Vector2 GetLookAtPosition() override;
    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DisableCollider();

    Platform::Ref<Platform::Collider2D> _collider;
    Platform::Ref<Platform::Transform> _point;
    FolderList _animationFolder;
};

}  // namespace Interactive::DropInputInteractive
