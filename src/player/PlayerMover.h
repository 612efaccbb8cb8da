#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "player/MoveSpeed.h"

namespace Move::Animation {
class SkeletonHandler;
}

namespace Move {

// Flies its own object (the bird) to a target, faster the farther away it is, turned to face
// the target horizontally, and says when it gets there.
class PlayerMover final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_moveSpeed", &PlayerMover::_moveSpeed);
        t.Field("_skeletonHandler", &PlayerMover::_skeletonHandler);
        t.Field("_delta", &PlayerMover::_delta);
    }

    // Every move's end; for a move to an interactive position, then ReachedPosition.
    Platform::Event<> MoveEnded;
    Platform::Event<> ReachedPosition;

    bool IsMoving() const { return _isMoving; }

    // A target from the finger: ignored, apart from being remembered, while it stays within
    // _delta of the last one that started a move.
    void MoveToPosition(Platform::Vector3 position);
    // To where an interaction starts; always a move.
    void MoveToInteractiblePosition(Platform::Vector2 position);
    // Faces the point's side: +x unturned, -x half a turn about y (mirrored).
    void LookAt(Platform::Vector2 target);

    Platform::Vector3 currentPosition() const { return _currentPosition; }

    // "target" (the last point asked for) and "moving".
    void DumpLive(Platform::LiveStateWriter& out) const override;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Step = void (PlayerMover::*)();

    void MoveEnd();
    void PositionReached();
    void MoveEndThenPositionReached();

    Platform::Ref<MoveSpeed> _moveSpeed;
    Platform::Ref<Animation::SkeletonHandler> _skeletonHandler;
    float _delta = 0.5f;
    Platform::Vector3 _currentPosition;
    Platform::Vector3 _previousPosition;
    bool _isMoving = false;
    Step OnCompliteAction = nullptr;
};

}  // namespace Move
