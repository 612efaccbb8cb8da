#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/followcamera/VirtualCamera.h"

namespace CameraSystems {

// Glides the scene's follow camera to another orthographic size and back to the size the
// scene started with. Routines never stop each other: two at once both write the lens.
class CameraZoom final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_virtualCamera", &CameraZoom::_virtualCamera);
        t.Field("_animationTime", &CameraZoom::_animationTime);
    }

    static void Zoom(float value);
    static void Zoom(float value, float time);
    static void Rezoome();

    static float startLength() { return s_startLenght; }
    static CameraZoom* live() { return s_cameraZoom.get(); }

protected:
    void Awake() override;

private:
    void StartZoom(float target, float maxTime);
    Platform::Routine ZoomRoutine(float target, float maxTime);

    Platform::Ref<Platform::VirtualCamera> _virtualCamera;
    float _animationTime = 0.5f;
    Platform::LensSettings _lensSettings;

    static inline Platform::Ref<CameraZoom> s_cameraZoom;
    static inline float s_startLenght = 5;
};

}  // namespace CameraSystems
