/*
 * Moves the bird toward _currentPosition frame by frame and ends the move through
 * OnCompliteAction, a member pointer chosen by the request that started it. A finger's move ends
 * with MoveEnded, a walk to an interaction with MoveEnded and then ReachedPosition.
 */
#include "player/PlayerMover.h"

#include "platform/LiveState.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "player/SkeletonHandler.h"

namespace Move {

using Platform::Vector2;
using Platform::Vector3;

namespace {
// Twice the base speed this far from the target, the base speed at it.
constexpr float SpeedUpDistance = 30;
}  // namespace

void PlayerMover::Start() { OnCompliteAction = &PlayerMover::MoveEnd; }

void PlayerMover::OnDestroy() { OnCompliteAction = nullptr; }

void PlayerMover::MoveToPosition(Vector3 position) {
    // Stored ahead of the distance test, so a move under way bends to small shifts without
    // starting anew. With _delta at 0.5, a point 0.3 from the last start changes just the target.
    _currentPosition = position;
    if (Vector2::Distance(position.xy(), _previousPosition.xy()) < _delta) return;
    _previousPosition = position;
    if (auto* s = _skeletonHandler.get()) s->StartMoving();
    OnCompliteAction = &PlayerMover::MoveEnd;
    LookAt(position.xy());
    _isMoving = true;
}

void PlayerMover::MoveToInteractiblePosition(Vector2 position) {
    _currentPosition = Vector3(position, 0);
    if (auto* s = _skeletonHandler.get()) s->StartMoving();
    LookAt(position);
    OnCompliteAction = &PlayerMover::MoveEndThenPositionReached;
    _isMoving = true;
}

void PlayerMover::DumpLive(Platform::LiveStateWriter& out) const {
    out.Vector("target", _currentPosition);
    out.Bool("moving", _isMoving);
}

void PlayerMover::LookAt(Vector2 target) {
    const float d = target.x - transform().position().x;
    // Straight above or below: no side to face, so the bird keeps the one it has.
    if (d == 0) return;
    transform().SetRotation(d > 0 ? Platform::Quaternion::Identity() : Platform::Quaternion::Euler(0, 180, 0));
}

void PlayerMover::Update() {
    if (!_isMoving) return;
    const Vector2 here = transform().position().xy();
    const Vector2 target = _currentPosition.xy();
    const float dist = Vector2::Distance(here, target);
    // At 30 units the factor is (30 + 30) / 30 = 2, at 15 it is 1.5. With a base speed of 10 and a
    // frame of 0.02 s, the step from 30 units away is 0.4.
    const float factor = (dist + SpeedUpDistance) / SpeedUpDistance;
    const MoveSpeed* moveSpeed = _moveSpeed.get();
    const float speed = moveSpeed ? moveSpeed->Speed() : 0;
    const float step = factor * speed * Platform::Time::deltaTime();
    // Landing on the target itself prevents overshoot, and with a step of zero or more it also
    // keeps a distance of 0 out of the division.
    const Vector2 next = dist <= step ? target : here + (target - here) / dist * step;
    transform().SetPosition(Vector3(next, 0));
    if (dist < step && OnCompliteAction) (this->*OnCompliteAction)();
}

void PlayerMover::MoveEnd() {
    // Lowered before the event, because listeners of MoveEnded test IsMoving.
    _isMoving = false;
    if (auto* s = _skeletonHandler.get()) s->StopMoving();
    MoveEnded.Raise();
}

void PlayerMover::PositionReached() {
    if (auto* s = _skeletonHandler.get()) s->StopMoving();
    _isMoving = false;
    ReachedPosition.Raise();
}

void PlayerMover::MoveEndThenPositionReached() {
    MoveEnd();
    PositionReached();
}

}  // namespace Move
