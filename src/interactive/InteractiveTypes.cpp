#include "interactive/InteractiveTypes.h"

#include "interactive/ConnectingPlayerDropInput.h"
#include "interactive/DropInputComplicatedInteractive.h"
#include "interactive/DropInputMultipleAnimation.h"
#include "interactive/DropInputWithMultiplePosition.h"
#include "interactive/InteractiveAudio.h"
#include "interactive/InteractiveIcon.h"
#include "interactive/InteractiveIconCollider.h"
#include "interactive/OneTimeInteractive.h"
#include "interactive/ParticleInteractive.h"
#include "platform/FieldCodecs.h"

namespace Interactive {

void RegisterTypes() {
    using namespace DropInputInteractive;
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<ConnectingPlayerDropInput>("Interactive.DropInputInteractive.ConnectingPlayerDropInput");
    r.Register<DropInputComplicatedInteractive>("Interactive.DropInputInteractive.DropInputComplicatedInteractive");
    r.Register<DropInputMultipleAnimation>("Interactive.DropInputInteractive.DropInputMultipleAnimation");
    r.Register<DropInputMultipleAnimationWithLookPosition>(
        "Interactive.DropInputInteractive.DropInputMultipleAnimationWithLookPosition");
    r.Register<DropInputWithMultiplePosition>("Interactive.DropInputInteractive.DropInputWithMultiplePosition");
    r.Register<OneTimeInteractive>("Interactive.DropInputInteractive.OneTimeInteractive");

    r.Register<InteractiveIcon>("Interactive.InteractiveIcon");
    r.Register<InteractiveIconCollider>("Interactive.InteractiveIconCollider");
    r.Register<ParticleInteractive>("Interactive.ParticleInteractive");
    r.Register<InteractiveAudio>("Interactive.InteractiveAudio");
}

}  // namespace Interactive
