/*
 * Shifts the follow camera's framing while the player crosses a zone. VirtualCameraSetter passes
 * the camera to each listed zone through Init, which records the starting framing and subscribes
 * to the zone's trigger; before that a zone hears no events. An enter event starts a per-frame
 * routine that turns the player's progress between two points into a screen coordinate, and an
 * exit event stops it.
 */
#include "camera/CameraZones.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/physics/Collider2D.h"
#include "player/PlayerFacade.h"

namespace CameraSystems {

using Platform::Transform;

void CameraTriggerHandler::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (Player::PlayerFacade* player = Player::PlayerFacade::Of(other)) Entered.Raise(&player->transform());
}

void CameraTriggerHandler::OnTriggerExit2D(Platform::Collider2D& other) {
    if (Player::PlayerFacade::Of(other)) Exited.Raise();
}

void CameraFixator::Init(Platform::VirtualCamera* camera) {
    _virtualCamera = camera;
    _framingBody = camera ? camera->framingBody() : nullptr;
    // A repeated Init takes the framing of that moment as the new start, including a shift left by
    // an earlier crossing.
    if (const Platform::FramingBody* body = _framingBody.get()) _startOffcet = {body->screenX, body->screenY};
    // Without this, a second Init would leave the zone subscribed twice.
    Unsubscribe();
    // Keeps the trigger actually subscribed to, so Unsubscribe detaches from that one even if
    // _cameraTriggerHandler changes later.
    _subscribed = _cameraTriggerHandler;
    if (CameraTriggerHandler* trigger = _subscribed.get()) {
        trigger->Entered.Subscribe<&CameraFixator::OnPlayerEnter>(this);
        trigger->Exited.Subscribe<&CameraFixator::OnPlayerExit>(this);
    }
}

void CameraFixator::Unsubscribe() {
    if (CameraTriggerHandler* trigger = _subscribed.get()) {
        trigger->Entered.Unsubscribe<&CameraFixator::OnPlayerEnter>(this);
        trigger->Exited.Unsubscribe<&CameraFixator::OnPlayerExit>(this);
    }
    _subscribed = {};
}

void CameraFixator::OnDestroy() { Unsubscribe(); }

// A routine ends with its object's activation too, so the handle alone does not tell.
bool CameraFixator::isTracking() const { return _routine && gameObject().world().routines().IsRunning(_routine); }

void CameraFixator::OnPlayerEnter(Transform* target) {
    // Repeated enter events are ignored while tracking, so a zone has one routine writing the
    // framing.
    if (isTracking() || isBeingDestroyed()) return;
    _routine = StartCoroutine(SetingCameraOffcet(Platform::Ref<Transform>(target)));
}

void CameraFixator::OnPlayerExit() {
    if (!isTracking()) return;
    StopCoroutine(_routine);
    _routine = {};
}

float CameraFixator::Progress(float start, float end, float value) {
    const float length = std::fabs(start - end);
    // Coinciding points count as fully crossed, which also avoids dividing by zero.
    if (length <= 0) return 1;
    // From 10 to 20, a value of 15 gives 0.5 and 25 is clamped to 1. Only distance counts, so 5
    // gives 0.5 as well.
    return Platform::Clamp01(std::fabs(start - value) / length);
}

Platform::Routine CameraFixator::FollowAxis(Platform::Ref<Transform> target, bool alongX, float targetOffcet) {
    for (;;) {
        // The references are resolved again each frame because an object may die between frames.
        // If one is missing, the framing keeps its last value and the routine goes on waiting.
        const Transform* start = _startPosition.get();
        const Transform* end = _endPosition.get();
        const Transform* bird = target.get();
        Platform::FramingBody* body = _framingBody.get();
        if (start && end && bird && body) {
            const auto along = [alongX](const Platform::Vector3& v) { return alongX ? v.x : v.y; };
            const float t = Progress(along(start->position()), along(end->position()), along(bird->position()));
            // From 0.5 to a target of 0.3, a progress of 0.5 puts the framing at 0.4.
            const float from = alongX ? _startOffcet.x : _startOffcet.y;
            (alongX ? body->screenX : body->screenY) = from + (targetOffcet - from) * t;
        }
        co_await Platform::NextFrame{};
    }
}

Platform::Routine CameraFixatorX::SetingCameraOffcet(Platform::Ref<Transform> target) {
    return FollowAxis(target, true, _targetOffcet);
}

Platform::Routine CameraFixatorY::SetingCameraOffcet(Platform::Ref<Transform> target) {
    return FollowAxis(target, false, _targetOffcet);
}

void VirtualCameraSetter::Start() {
    for (const auto& zone : _cameraFixators)
        if (CameraFixator* z = zone.get()) z->Init(_virtualCamera.get());
}

}  // namespace CameraSystems
