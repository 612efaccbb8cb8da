/*
 * Animates the orthographic size of the follow camera. The static calls go to the instance that
 * woke last and do nothing once it is gone; each starts a routine that blends a private lens copy
 * and writes that whole copy to the camera. Awake has to run first, as it takes the copy and the
 * size Rezoome returns to.
 */
#include "camera/CameraZoom.h"

#include "platform/Time.h"

namespace CameraSystems {

void CameraZoom::Awake() {
    s_cameraZoom = this;
    if (auto* cam = _virtualCamera.get()) _lensSettings = cam->lens;
    s_startLenght = _lensSettings.orthographicSize;
}

void CameraZoom::Zoom(float value) {
    if (CameraZoom* z = s_cameraZoom.get()) z->StartZoom(value, z->_animationTime);
}

void CameraZoom::Zoom(float value, float time) {
    if (CameraZoom* z = s_cameraZoom.get()) z->StartZoom(value, time);
}

void CameraZoom::Rezoome() {
    if (CameraZoom* z = s_cameraZoom.get()) z->StartZoom(s_startLenght, z->_animationTime);
}

void CameraZoom::StartZoom(float target, float maxTime) { StartCoroutine(ZoomRoutine(target, maxTime)); }

Platform::Routine CameraZoom::ZoomRoutine(float target, float maxTime) {
    // Read from the copy, so a zoom begun during another starts at the size reached so far.
    const float startZoom = _lensSettings.orthographicSize;
    float time = 0;
    for (;;) {
        // A zero duration lands on the target in the first step.
        time += maxTime > 0 ? Platform::Time::deltaTime() / maxTime : 2.0f;
        // The last step overshoots 1, and the clamp makes it land on the target.
        const float t = time < 0 ? 0 : (time > 1 ? 1 : time);
        _lensSettings.orthographicSize = startZoom + (target - startZoom) * t;
        if (auto* cam = _virtualCamera.get()) cam->lens = _lensSettings;
        if (time > 1) co_return;
        co_await Platform::NextFrame{};
    }
}

}  // namespace CameraSystems
