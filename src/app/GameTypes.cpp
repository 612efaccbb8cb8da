#include "app/GameTypes.h"

#include "app/demo/DemoComponents.h"
#include "platform/Fields.h"
#include "platform/PlatformTypes.h"
#include "player/PlayerTypes.h"

namespace App {

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Platform::RegisterPlatformTypes();
    Demo::RegisterDemoTypes();
    Player::RegisterTypes();
}

}  // namespace App
