#pragma once

#include "contracts/IDropInputBase.h"
#include "platform/Object.h"

namespace Move {
class ClickHandler;
class PlayerMover;
}  // namespace Move

namespace Player {

class PlayerFacade;

// Takes the offer of the object the bird touches once the finger is up and the bird has
// stopped: closes the gate, walks the bird to the object and hands it the bird. Not a
// component: its PlayerInjection makes it and clears it away.
class InputOpportunityLisener {
public:
    using IDropInputBase = Interactive::DropInputInteractive::IDropInputBase;

    InputOpportunityLisener(Move::ClickHandler* clickHandler, PlayerFacade* playerFacade,
                            Move::PlayerMover* playerMover);
    InputOpportunityLisener(const InputOpportunityLisener&) = delete;
    InputOpportunityLisener& operator=(const InputOpportunityLisener&) = delete;

    // Detaches from everything; an interaction in progress is left to its object.
    void Clear();

    IDropInputBase* dropInputBase() const { return _dropInputBase.get(); }
    bool isInteractive() const { return _isInteractive; }

private:
    void SetInteractOpportunity(IDropInputBase* dropInputBase);
    void DropInteractOpporunity(IDropInputBase* dropInputBase);
    void InteractIfPossible();
    void OnPositionReached();
    void OnInteractEnded();
    void ReturnMoveOpportunity();
    void Forget();

    Platform::Ref<Move::PlayerMover> _playerMover;
    Platform::Ref<PlayerFacade> _playerFacade;
    Platform::Ref<Move::ClickHandler> _clickHandler;
    Platform::Ref<IDropInputBase> _dropInputBase;
    bool _isInteractive = false;
};

}  // namespace Player
