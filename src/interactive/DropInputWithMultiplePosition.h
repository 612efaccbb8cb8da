#pragma once

#include <vector>

#include "interactive/DropInputBase.h"

namespace Interactive::DropInputInteractive {

// Sends the bird to its start points in turn, one interaction each, round and round.
class DropInputWithMultiplePosition final : public DropInputBase {
public:
    static void Describe(auto& t) {
        DropInputBase::Describe(t);
        t.Field("_position", &DropInputWithMultiplePosition::_position);
        t.Field("_animationFolder", &DropInputWithMultiplePosition::_animationFolder);
    }

    // The current point; the next call answers the one after it.
    Platform::Vector2 GetStartPosition() override;
    FolderLists Folders() const override { return {&_animationFolder, nullptr}; }
    void Interact(Move::Animation::ISkeletonHandler& skeletonHandler) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Platform::Ref<Platform::Transform>> _position;
    FolderList _animationFolder;
    int _positionNumber = 0;
};

}  // namespace Interactive::DropInputInteractive
