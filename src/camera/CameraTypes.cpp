#include "camera/CameraTypes.h"

#include "camera/CameraZoom.h"
#include "platform/FieldCodecs.h"

namespace CameraSystems {

void RegisterTypes() { Platform::TypeRegistry::Instance().Register<CameraZoom>("CameraSystems.CameraZoom"); }

}  // namespace CameraSystems
