#pragma once

#include "contracts/IDropInputBase.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

namespace Move::Animation {
class SkeletonHandler;
}

namespace Player {

// The bird's face to the world, and its mark: a trigger contact is the bird's when the
// other collider's object carries a PlayerFacade.
class PlayerFacade final : public Platform::Component {
public:
    using IDropInputBase = Interactive::DropInputInteractive::IDropInputBase;

    static void Describe(auto& t) { t.Field("_sceletonHandler", &PlayerFacade::_sceletonHandler); }

    Platform::Event<IDropInputBase*> SettedInteractOpportunity;
    Platform::Event<IDropInputBase*> DropedInteractOpportunity;

    void SetInteractOpportunity(IDropInputBase* dropInputBase) { SettedInteractOpportunity.Raise(dropInputBase); }
    void RemoveInteractOpportunity(IDropInputBase* dropInputBase) { DropedInteractOpportunity.Raise(dropInputBase); }
    void PlayIdle();
    Move::Animation::ISkeletonHandler* GetSceletonHandler();

    // The facade on the object of a collider that touched something, or null.
    static PlayerFacade* Of(const Platform::Component& colliderComponent);

private:
    Platform::Ref<Move::Animation::SkeletonHandler> _sceletonHandler;
};

}  // namespace Player
