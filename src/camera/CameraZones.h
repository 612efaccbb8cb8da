#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace Platform {
class FramingBody;
class Transform;
class VirtualCamera;
}  // namespace Platform

namespace CameraSystems {

// The trigger of a camera zone: the bird coming in (its transform) and going out.
class CameraTriggerHandler final : public Platform::Component {
public:
    static void Describe(auto&) {}

    Platform::Event<Platform::Transform*> Entered;
    Platform::Event<> Exited;

protected:
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;
};

// A stretch between two points where the bird's place on the screen shifts with how far it
// has gone from the start toward the end. Leaving keeps the last shift; it is not undone.
class CameraFixator : public Platform::Component {
public:
    template <class T>
    static void DescribeBase(T& t) {
        t.Field("_startPosition", &CameraFixator::_startPosition);
        t.Field("_endPosition", &CameraFixator::_endPosition);
        t.Field("_cameraTriggerHandler", &CameraFixator::_cameraTriggerHandler);
    }

    void Init(Platform::VirtualCamera* camera);
    bool isTracking() const;

protected:
    void OnDestroy() override;

    // The zone's routine: every frame until the bird leaves.
    virtual Platform::Routine SetingCameraOffcet(Platform::Ref<Platform::Transform> target) = 0;
    // How far from start to end `value` lies on one axis, 0 to 1 (distances are absolute).
    static float Progress(float start, float end, float value);
    // Moves the framing on one axis from where it was to `targetOffcet` as the bird crosses the zone.
    Platform::Routine FollowAxis(Platform::Ref<Platform::Transform> target, bool alongX, float targetOffcet);

    Platform::Ref<Platform::Transform> _startPosition;
    Platform::Ref<Platform::Transform> _endPosition;
    Platform::Ref<CameraTriggerHandler> _cameraTriggerHandler;
    Platform::Vector2 _startOffcet;
    Platform::Ref<Platform::VirtualCamera> _virtualCamera;
    Platform::Ref<Platform::FramingBody> _framingBody;
    Platform::RoutineHandle _routine;

private:
    void OnPlayerEnter(Platform::Transform* target);
    void OnPlayerExit();
    void Unsubscribe();

    Platform::Ref<CameraTriggerHandler> _subscribed;
};

// Shifts the screen x along the zone's x.
class CameraFixatorX final : public CameraFixator {
public:
    static void Describe(auto& t) {
        DescribeBase(t);
        t.Field("_targetOffcet", &CameraFixatorX::_targetOffcet);
    }

protected:
    Platform::Routine SetingCameraOffcet(Platform::Ref<Platform::Transform> target) override;

private:
    float _targetOffcet = 0;
};

// Shifts the screen y along the zone's y.
class CameraFixatorY final : public CameraFixator {
public:
    static void Describe(auto& t) {
        DescribeBase(t);
        t.Field("_targetOffcet", &CameraFixatorY::_targetOffcet);
    }

protected:
    Platform::Routine SetingCameraOffcet(Platform::Ref<Platform::Transform> target) override;

private:
    float _targetOffcet = 0;
};

// Hands the scene's follow camera to each zone before the first frame, in list order.
class VirtualCameraSetter final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_virtualCamera", &VirtualCameraSetter::_virtualCamera);
        t.Field("_cameraFixators", &VirtualCameraSetter::_cameraFixators);
    }

protected:
    void Start() override;

private:
    Platform::Ref<Platform::VirtualCamera> _virtualCamera;
    std::vector<Platform::Ref<CameraFixator>> _cameraFixators;
};

}  // namespace CameraSystems
