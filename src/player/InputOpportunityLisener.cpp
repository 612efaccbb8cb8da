/*
 * Runs one interaction at a time, driven by events of the mover, the facade and the click handler.
 * An offer is stored until the finger is up, the bird is still and input is enabled; then input is
 * disabled and the bird walks to the start position. On arrival the object gets the skeleton
 * handler, and its EndInteracting event closes the interaction. While _isInteractive is set,
 * offers and withdrawals are ignored, so the object in play stays the one held.
 */
#include "player/InputOpportunityLisener.h"

#include "input/InputFolder.h"
#include "player/ClickHandler.h"
#include "player/PlayerFacade.h"
#include "player/PlayerMover.h"

namespace Player {

using Input::InputFolder;
using Self = InputOpportunityLisener;

InputOpportunityLisener::InputOpportunityLisener(Move::ClickHandler* clickHandler, PlayerFacade* playerFacade,
                                                 Move::PlayerMover* playerMover)
    : _playerMover(playerMover), _playerFacade(playerFacade), _clickHandler(clickHandler) {
    if (auto* m = _playerMover.get()) {
        m->MoveEnded.Subscribe<&Self::InteractIfPossible>(this);
        m->ReachedPosition.Subscribe<&Self::OnPositionReached>(this);
    }
    if (auto* f = _playerFacade.get()) {
        f->SettedInteractOpportunity.Subscribe<&Self::SetInteractOpportunity>(this);
        f->DropedInteractOpportunity.Subscribe<&Self::DropInteractOpporunity>(this);
    }
    if (auto* c = _clickHandler.get()) c->ClickEnded.Subscribe<&Self::InteractIfPossible>(this);
}

void InputOpportunityLisener::Clear() {
    if (auto* m = _playerMover.get()) {
        m->MoveEnded.Unsubscribe<&Self::InteractIfPossible>(this);
        m->ReachedPosition.Unsubscribe<&Self::OnPositionReached>(this);
    }
    if (auto* f = _playerFacade.get()) {
        f->SettedInteractOpportunity.Unsubscribe<&Self::SetInteractOpportunity>(this);
        f->DropedInteractOpportunity.Unsubscribe<&Self::DropInteractOpporunity>(this);
    }
    if (auto* c = _clickHandler.get()) c->ClickEnded.Unsubscribe<&Self::InteractIfPossible>(this);
    Forget();
}

void InputOpportunityLisener::Forget() {
    // Must come before Reset, which gives up the way to the event.
    if (IDropInputBase* d = _dropInputBase.get()) d->EndInteracting().Unsubscribe<&Self::OnInteractEnded>(this);
    _dropInputBase.Reset();
}

void InputOpportunityLisener::SetInteractOpportunity(IDropInputBase* dropInputBase) {
    if (_isInteractive) return;
    // A newer offer replaces the older one, whose end event must no longer call back here.
    Forget();
    _dropInputBase.Set(dropInputBase);
    if (IDropInputBase* d = _dropInputBase.get()) d->EndInteracting().Subscribe<&Self::OnInteractEnded>(this);
}

// Whatever is on offer goes, whichever object withdrew.
void InputOpportunityLisener::DropInteractOpporunity(IDropInputBase*) {
    if (_isInteractive) return;
    Forget();
}

void InputOpportunityLisener::InteractIfPossible() {
    IDropInputBase* d = _dropInputBase.get();
    if (!d || _isInteractive) return;
    Move::ClickHandler* click = _clickHandler.get();
    Move::PlayerMover* mover = _playerMover.get();
    // MoveEnded and ClickEnded both lead here, as either can come last: a finger lifted in
    // mid-flight leaves the start to the move's end, a bird that arrives under a held finger
    // leaves it to the release.
    if (!click || !mover || click->IsMoving() || mover->IsMoving() || !InputFolder::IsEnable()) return;
    // Set before the walk: at its end the mover raises MoveEnded ahead of ReachedPosition, and
    // this flag turns that first call away.
    _isInteractive = true;
    InputFolder::Disable();
    mover->MoveToInteractiblePosition(d->GetStartPosition());
}

void InputOpportunityLisener::OnPositionReached() {
    IDropInputBase* d = _dropInputBase.get();
    Move::PlayerMover* mover = _playerMover.get();
    if (!d || !mover) {
        // The object went away during the walk: nobody is left to end the interaction.
        if (_isInteractive) {
            ReturnMoveOpportunity();
            InputFolder::Enable();
        }
        return;
    }
    // The walk left the bird facing the start position, so it is turned to the object's own
    // look-at point here.
    mover->LookAt(d->GetLookAtPosition());
    PlayerFacade* facade = _playerFacade.get();
    if (auto* skeleton = facade ? facade->GetSceletonHandler() : nullptr) d->Interact(*skeleton);
}

void InputOpportunityLisener::OnInteractEnded() { ReturnMoveOpportunity(); }

void InputOpportunityLisener::ReturnMoveOpportunity() {
    _isInteractive = false;
    Forget();
}

}  // namespace Player
