/*
 * Runs the registration function of the platform layer and then that of the game modules one after
 * another, so that one call makes their types known.
 */
#include "app/GameTypes.h"

#include "analytics/AnalyticsTypes.h"
#include "animation/AnimationTypes.h"
#include "app/demo/DemoComponents.h"
#include "camera/CameraTypes.h"
#include "city/CityTypes.h"
#include "collectibles/CollectiblesTypes.h"
#include "input/InputTypes.h"
#include "interactive/InteractiveTypes.h"
#include "player/PlayerTypes.h"
#include "platform/Fields.h"
#include "platform/PlatformTypes.h"
#include "scenery/SceneryTypes.h"
#include "startup/StartupTypes.h"
#include "ui/UITypes.h"

namespace App {

void RegisterGameTypes() {
    static bool done = false;
    // The flag is set before the first registration, so a repeated call, even one made from inside
    // a registration function, returns at once and registers nothing twice.
    if (done) return;
    done = true;
    Platform::RegisterPlatformTypes();
    Input::RegisterTypes();
    CameraSystems::RegisterTypes();
    Player::RegisterTypes();
    Demo::RegisterDemoTypes();
    Interactive::RegisterTypes();
    Interactive::Animation::RegisterTypes();
    Analytics::RegisterTypes();
    UI::RegisterTypes();
    Scenery::RegisterTypes();
    City::RegisterTypes();
    Startup::RegisterTypes();
    Collectibles::RegisterTypes();
}

}  // namespace App
