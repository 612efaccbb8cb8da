#include "app/GameTypes.h"

#include "app/demo/DemoComponents.h"
#include "camera/CameraTypes.h"
#include "input/InputTypes.h"
#include "player/PlayerTypes.h"
#include "platform/Fields.h"
#include "platform/PlatformTypes.h"

namespace App {

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Platform::RegisterPlatformTypes();
    Input::RegisterTypes();
    CameraSystems::RegisterTypes();
    Player::RegisterTypes();
    Demo::RegisterDemoTypes();
}

}  // namespace App
