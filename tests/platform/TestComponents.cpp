#include "platform/TestComponents.h"

#include "app/GameTypes.h"
#include "platform/Time.h"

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

void StepWorld(Platform::World& world) {
    Platform::Time::BeginFrame(1.0 / 60);
    world.BeginFrame();
    world.RunStarts();
    world.RunUpdates();
    world.RunRoutinesAndInvokes();
    world.RunLateUpdates();
    world.FlushDestroyed();
}

}  // namespace TestTypes
