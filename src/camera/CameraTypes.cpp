/*
 * Registers the camera components by qualified name in the shared type registry. The abstract
 * CameraFixator is left out, since only its X and Y variants can be instantiated.
 */
#include "camera/CameraTypes.h"

#include "camera/CameraZones.h"
#include "camera/CameraZoom.h"
#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/followcamera/VirtualCamera.h"

namespace CameraSystems {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<CameraZoom>("CameraSystems.CameraZoom");
    r.Register<CameraTriggerHandler>("CameraSystems.CameraTriggerHandler");
    r.Register<CameraFixatorX>("CameraSystems.CameraFixatorX");
    r.Register<CameraFixatorY>("CameraSystems.CameraFixatorY");
    r.Register<VirtualCameraSetter>("CameraSystems.VirtualCameraSetter");
}

}  // namespace CameraSystems
