/*
 * Puts the UI components and the sound listener into the platform's type registry, each under a
 * dotted string name. Content files name a component by such a string in their "type" field, as a
 * prefab does with "GameSystems.VolumeLisener", so the registry is what ties that text to a C++
 * class.
 */
#include "ui/UITypes.h"

#include "input/InputHandler.h"
#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sound/VolumeLisener.h"
#include "ui/Kapcha.h"
#include "ui/MenuWidgets.h"
#include "ui/StarRate.h"
#include "ui/VolumeSettings.h"

namespace UI {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    // The strings are a contract with the content: renaming a class or namespace in C++ must leave
    // them as they are, or content holding the old name no longer matches.
    r.Register<GameSystems::VolumeLisener>("GameSystems.VolumeLisener");
    r.Register<MainMenuButton>("UI.MainMenuButton");
    r.Register<OpenButton>("UI.OpenButton");
    r.Register<CloseButton>("UI.CloseButton");
    r.Register<UiBounce>("UI.UiBounce");
    r.Register<ImageColorChanger>("UI.ImageColorChanger");
    r.Register<BlackScreeningEffect>("UI.BlackScreeningEffect");
    r.Register<DontDestroy>("UI.DontDestroy");
    r.Register<Kapcha::NumberButton>("UI.Kapcha.NumberButton");
    r.Register<Kapcha::ButtonSetter>("UI.Kapcha.ButtonSetter");
    r.Register<Kapcha::KapchaScreen>("UI.Kapcha.KapchaScreen");
    r.Register<VolumeSettingScreen>("UI.VolumeSettingScreen");
    r.Register<VolumeSettingS::WebLink>("UI.VolumeSettingS.WebLink");
    r.Register<VolumeSettingS::SettingsCloseEventSender>("UI.VolumeSettingS.SettingsCloseEventSender");
    r.Register<Popup::StarRate::StarButton>("UI.Popup.StarRate.StarButton");
    r.Register<Popup::StarRate::StarButtonLisener>("UI.Popup.StarRate.StarButtonLisener");
}

}  // namespace UI
