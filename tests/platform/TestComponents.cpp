#include "platform/TestComponents.h"

#include "app/GameTypes.h"
#include "platform/Time.h"
#include "platform/followcamera/VirtualCamera.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/tween/Tweens.h"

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
    using namespace Platform;
    Time::BeginFrame(1.0 / 60);
    world.BeginFrame();
    world.RunStarts();
    world.RunUpdates();
    world.RunRoutinesAndInvokes();
    if (auto* tweens = world.FindService<TweenManager>()) tweens->Step();
    if (auto* physics = world.FindService<PhysicsSystem>()) physics->Step(Time::deltaTime());
    world.RunLateUpdates();
    if (auto* cameras = world.FindService<VirtualCameraSystem>()) cameras->Step(Time::deltaTime());
    world.FlushDestroyed();
}

}  // namespace TestTypes
