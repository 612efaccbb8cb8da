/*
 * Registers the shared test component types once per process, after the game's own types, however
 * many fixtures ask for it.
 */
#include "platform/TestComponents.h"

#include "app/GameTypes.h"

namespace TestTypes {

void Register() {
    static bool done = false;
    if (done) return;
    done = true;
    App::RegisterGameTypes();
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<Probe>("Tests.Probe");
    r.Register<Greeter>("Tests.Greeter");
    r.Register<Speed>("Tests.Speed");
    r.Register<Everything>("Tests.Everything");
}

}  // namespace TestTypes
