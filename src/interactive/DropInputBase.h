#pragma once

#include <array>
#include <vector>

#include "animation/AnimationFolder.h"
#include "contracts/IDropInputBase.h"
#include "contracts/IInteractive.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"

namespace Interactive::DropInputInteractive {

using FolderList = std::vector<Platform::Ref<Interactive::Animation::AnimationFolder>>;
// The folder lists an object runs, for content checks; unused places are null.
using FolderLists = std::array<const FolderList*, 2>;

// An object the bird walks to. Touching it offers it to the bird; Interact zooms the camera
// and announces the start; the kind decides which folder's end ends it (NotifyEnd).
class DropInputBase : public Platform::Component, public IDropInputBase, public Interactive::IInteractive {
public:
    static void Describe(auto& t) {
        t.Field("_lookAtPosition", &DropInputBase::_lookAtPosition);
        t.Field("_zoomValue", &DropInputBase::_zoomValue);
    }

    Platform::Event<>& Interacting() override { return _interacting; }
    Platform::Event<>& EndInteracting() override { return _endInteracting; }
    Platform::Vector2 GetStartPosition() override = 0;
    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;
    Platform::Vector2 GetLookAtPosition() override;
    virtual FolderLists Folders() const = 0;

protected:
    // Announces the end, zooms back and reopens gameplay input, always in this order.
    void NotifyEnd();

    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

    // The point of a scene-set transform; this object's own when the reference is empty.
    Platform::Vector2 PointOf(const Platform::Ref<Platform::Transform>& point) const;
    // The folder whose end is listened to, or null for an empty list.
    static Interactive::Animation::AnimationFolder* First(const FolderList& folders);
    static void AnimateAll(const FolderList& folders, Move::Animation::ISkeletonHandler& skeletonHandler);

private:
    Platform::Ref<Platform::Transform> _lookAtPosition;
    float _zoomValue = 1;
    Platform::Event<> _interacting;
    Platform::Event<> _endInteracting;
};

}  // namespace Interactive::DropInputInteractive
