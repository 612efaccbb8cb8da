/*
 * Turns a held press into a stream of targets for the mover. The click events of InputFolder raise
 * and lower _isMoving, and while it is up, Update converts the input position to a world point and
 * passes it on each frame.
 */
#include "player/ClickHandler.h"

#include "analytics/EventSender.h"
#include "input/InputFolder.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "player/PlayerMover.h"

namespace Move {

using Input::InputFolder;

void ClickHandler::OnEnable() {
    if (!_subscribed) {
        InputFolder::Clicked.Subscribe<&ClickHandler::OnClicked>(this);
        InputFolder::ClickEnded.Subscribe<&ClickHandler::OnClickEnded>(this);
        _subscribed = true;
    }
    InputFolder::Enable();
    if (Analytics::EventSender::LevelStart) Analytics::EventSender::LevelStart();
}

void ClickHandler::Start() {
    _camera = Platform::Camera::main();
    // A latch left by a modal screen of an earlier scene ends when play begins.
    InputFolder::EnableInfinity();
}

void ClickHandler::OnDestroy() {
    if (!_subscribed) return;
    InputFolder::Clicked.Unsubscribe<&ClickHandler::OnClicked>(this);
    InputFolder::ClickEnded.Unsubscribe<&ClickHandler::OnClickEnded>(this);
    _subscribed = false;
}

void ClickHandler::OnClicked() { _isMoving = true; }

void ClickHandler::OnClickEnded() {
    // The end of a press that was not being followed raises nothing.
    if (!_isMoving) return;
    // Lowered before the event: InputOpportunityLisener reacts to ClickEnded by testing IsMoving,
    // and would refuse to start an interaction if it still read true.
    _isMoving = false;
    ClickEnded.Raise();
}

void ClickHandler::Update() {
    if (!_isMoving) return;
    Platform::Camera* camera = _camera.get();
    PlayerMover* mover = _playerMover.get();
    if (!camera || !mover) return;
    const Platform::Vector2 screen = InputFolder::GetInputPosition();
    const Platform::Vector3 point = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    // No physics in the world means no collider that could block.
    auto* physics = gameObject().world().FindService<Platform::PhysicsSystem>();
    // The mover keeps its earlier target and the press stays followed, so sliding off the collider
    // resumes the steering.
    if (physics && physics->OverlapPoint(point.xy(), _layerMask)) return;
    mover->MoveToPosition(point);
}

}  // namespace Move
