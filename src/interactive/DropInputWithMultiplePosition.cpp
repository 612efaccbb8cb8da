/*
 * Picks the start point by an index that GetStartPosition itself moves on, so a second call for
 * the same interaction would skip a point.
 */
#include "interactive/DropInputWithMultiplePosition.h"

namespace Interactive::DropInputInteractive {

Platform::Vector2 DropInputWithMultiplePosition::GetStartPosition() {
    // Leaves before the modulo below, which would divide by zero; the empty reference makes
    // PointOf answer this object's own position.
    if (_position.empty()) return PointOf({});
    const int count = static_cast<int>(_position.size());
    if (_positionNumber < 0 || _positionNumber >= count) _positionNumber = 0;
    Platform::Vector2 point = PointOf(_position[static_cast<std::size_t>(_positionNumber)]);
    // With three points the index runs 0, 1, 2, and then (2 + 1) % 3 = 0.
    _positionNumber = (_positionNumber + 1) % count;
    return point;
}

void DropInputWithMultiplePosition::Interact(Move::Animation::ISkeletonHandler& skeletonHandler) {
    DropInputBase::Interact(skeletonHandler);
    AnimateAll(_animationFolder, skeletonHandler);
}

void DropInputWithMultiplePosition::OnEnable() {
    if (auto* f = First(_animationFolder)) f->Ended.Subscribe<&DropInputWithMultiplePosition::NotifyEnd>(this);
}

void DropInputWithMultiplePosition::OnDisable() {
    if (auto* f = First(_animationFolder)) f->Ended.Unsubscribe<&DropInputWithMultiplePosition::NotifyEnd>(this);
}

}  // namespace Interactive::DropInputInteractive
