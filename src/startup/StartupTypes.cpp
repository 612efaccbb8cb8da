/*
 * Ties each start-up component class to a text name in the shared type registry. The names are
 * string literals, so renaming a C++ class leaves its registered name as it was until the literal
 * is changed too.
 */
#include "startup/StartupTypes.h"

#include "platform/FieldCodecs.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/MenuWidgets.h"
#include "startup/Advertisment.h"
#include "startup/BootScene.h"

namespace Startup {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<InitScene::InitScene>("InitScene.InitScene");
    r.Register<InitScene::LoadingBar>("InitScene.LoadingBar");
    r.Register<UI::StartGameButton>("UI.StartGameButton");
    r.Register<Analytics::GDPROnVelaInit>("Analytics.GDPROnVelaInit");
    r.Register<Monetization::Advertisment>("Monetization.Advertisment");
    r.Register<Monetization::InterstitialAds>("Monetization.InterstitialAds");
}

}  // namespace Startup
