#include "ui/UITypes.h"

#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sound/VolumeLisener.h"
#include "ui/MenuWidgets.h"

namespace UI {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<GameSystems::VolumeLisener>("GameSystems.VolumeLisener");
    r.Register<MainMenuButton>("UI.MainMenuButton");
    r.Register<OpenButton>("UI.OpenButton");
    r.Register<CloseButton>("UI.CloseButton");
    r.Register<UiBounce>("UI.UiBounce");
    r.Register<ImageColorChanger>("UI.ImageColorChanger");
    r.Register<BlackScreeningEffect>("UI.BlackScreeningEffect");
    r.Register<DontDestroy>("UI.DontDestroy");
}

}  // namespace UI
