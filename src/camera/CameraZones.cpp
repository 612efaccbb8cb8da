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
    if (const Platform::FramingBody* body = _framingBody.get()) _startOffcet = {body->screenX, body->screenY};
    Unsubscribe();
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
    if (length <= 0) return 1;
    return Platform::Clamp01(std::fabs(start - value) / length);
}

Platform::Routine CameraFixatorX::SetingCameraOffcet(Platform::Ref<Transform> target) {
    for (;;) {
        const Transform* start = _startPosition.get();
        const Transform* end = _endPosition.get();
        const Transform* bird = target.get();
        Platform::FramingBody* body = _framingBody.get();
        if (start && end && bird && body) {
            const float t = Progress(start->position().x, end->position().x, bird->position().x);
            body->screenX = _startOffcet.x + (_targetOffcet - _startOffcet.x) * t;
        }
        co_await Platform::NextFrame{};
    }
}

Platform::Routine CameraFixatorY::SetingCameraOffcet(Platform::Ref<Transform> target) {
    for (;;) {
        const Transform* start = _startPosition.get();
        const Transform* end = _endPosition.get();
        const Transform* bird = target.get();
        Platform::FramingBody* body = _framingBody.get();
        if (start && end && bird && body) {
            const float t = Progress(start->position().y, end->position().y, bird->position().y);
            body->screenY = _startOffcet.y + (_targetOffcet - _startOffcet.y) * t;
        }
        co_await Platform::NextFrame{};
    }
}

void VirtualCameraSetter::Start() {
    for (const auto& zone : _cameraFixators)
        if (CameraFixator* z = zone.get()) z->Init(_virtualCamera.get());
}

}  // namespace CameraSystems
