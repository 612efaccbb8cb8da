/*
 * Enters the interactive component types in the type registry, each under a full dotted name. The
 * names are string literals separate from the C++ types, so renaming a class does not change its
 * registered name. RegisterTypes has to run before anything looks these names up.
 */
#include "interactive/InteractiveTypes.h"

#include "interactive/ConnectingPlayerDropInput.h"
#include "interactive/DropInputComplicatedInteractive.h"
#include "interactive/DropInputMultipleAnimation.h"
#include "interactive/DropInputWithMultiplePosition.h"
#include "interactive/InteractiveAudio.h"
#include "interactive/InteractiveIcon.h"
#include "interactive/InteractiveIconCollider.h"
#include "interactive/OneTimeInteractive.h"
#include "interactive/OneTimeInteractives.h"
#include "interactive/ParticleInteractive.h"
#include "interactive/SimpleInteractives.h"
#include "platform/FieldCodecs.h"

namespace Interactive {

void RegisterTypes() {
    using namespace DropInputInteractive;
    // Bound by reference, so the entries go into the shared registry and not into a copy.
    auto& r = Platform::TypeRegistry::Instance();
    // DropInputBase has no entry because it is abstract; its fields come in through the Describe
    // chain of the kinds built on it.
    r.Register<ConnectingPlayerDropInput>("Interactive.DropInputInteractive.ConnectingPlayerDropInput");
    r.Register<DropInputComplicatedInteractive>("Interactive.DropInputInteractive.DropInputComplicatedInteractive");
    r.Register<DropInputMultipleAnimation>("Interactive.DropInputInteractive.DropInputMultipleAnimation");
    // Needs an entry besides its base class, as its own Describe adds _position to the inherited
    // fields.
    r.Register<DropInputMultipleAnimationWithLookPosition>(
        "Interactive.DropInputInteractive.DropInputMultipleAnimationWithLookPosition");
    r.Register<DropInputWithMultiplePosition>("Interactive.DropInputInteractive.DropInputWithMultiplePosition");
    r.Register<OneTimeInteractive>("Interactive.DropInputInteractive.OneTimeInteractive");

    r.Register<InteractiveIcon>("Interactive.InteractiveIcon");
    r.Register<InteractiveIconCollider>("Interactive.InteractiveIconCollider");
    r.Register<ParticleInteractive>("Interactive.ParticleInteractive");
    r.Register<InteractiveAudio>("Interactive.InteractiveAudio");

    using namespace SimpleInteractive;
    // The directive above puts these names beside those of Interactive and DropInputInteractive,
    // so from here on an unqualified type name must be unique across the three namespaces.
    r.Register<AreaInteractive>("Interactive.SimpleInteractive.AreaInteractive");
    // The spelling is part of the key: changing it in the string changes the name under which the
    // type is found. The same goes for BounceSimpleInteractivecs and DestroybleFallItems below.
    r.Register<RotateInteractuve>("Interactive.SimpleInteractive.RotateInteractuve");
    r.Register<BookInteractiveFolder>("Interactive.SimpleInteractive.BookInteractiveFolder");
    r.Register<BookMovement>("Interactive.SimpleInteractive.BookMovement");
    r.Register<InfinityRotation>("Interactive.SimpleInteractive.InfinityRotation");
    r.Register<BounceSimpleInteractivecs>("Interactive.SimpleInteractive.BounceSimpleInteractivecs");
    r.Register<SimpleOneTimeInteractiveWithFolder>("Interactive.SimpleInteractive.SimpleOneTimeInteractiveWithFolder");
    r.Register<FallInteractive>("Interactive.SimpleInteractive.FallInteractive");
    r.Register<FallInteractiveDestroyer>("Interactive.SimpleInteractive.FallInteractiveDestroyer");
    r.Register<DestroybleFallItems>("Interactive.SimpleInteractive.DestroybleFallItems");
    r.Register<Floor>("Interactive.SimpleInteractive.Floor");
    r.Register<SimpleSkeletonAnimator>("Interactive.SimpleInteractive.SimpleSkeletonAnimator");
    r.Register<SimpleAnimationWithRotate>("Interactive.SimpleInteractive.SimpleAnimationWithRotate");
}

}  // namespace Interactive
