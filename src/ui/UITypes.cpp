#include "ui/UITypes.h"

#include "platform/FieldCodecs.h"
#include "ui/VolumeLisener.h"

namespace UI {

void RegisterTypes() { Platform::TypeRegistry::Instance().Register<GameSystems::VolumeLisener>("GameSystems.VolumeLisener"); }

}  // namespace UI
