#include "camera/CameraTypes.h"

#include "camera/CameraZoom.h"
#include "platform/Fields.h"

namespace CameraSystems {

void RegisterTypes() { Platform::TypeRegistry::Instance().Register<CameraZoom>("CameraSystems.CameraZoom"); }

}  // namespace CameraSystems
