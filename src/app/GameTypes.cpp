#include "app/GameTypes.h"

#include "app/demo/DemoComponents.h"
#include "interactive/InteractiveTypes.h"
#include "platform/Fields.h"
#include "platform/PlatformTypes.h"

namespace App {

void RegisterGameTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    Platform::RegisterPlatformTypes();
    Demo::RegisterDemoTypes();
    Interactive::RegisterTypes();
}

}  // namespace App
