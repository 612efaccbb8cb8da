#include "player/PlayerInjection.h"

#include "player/ClickHandler.h"
#include "player/PlayerFacade.h"
#include "player/PlayerMover.h"

namespace Player {

void PlayerInjection::Start() {
    _inputOpportunity =
        std::make_unique<InputOpportunityLisener>(_clickHandler.get(), _playerFacade.get(), _playerMover.get());
}

void PlayerInjection::OnDisable() {
    if (!_inputOpportunity) return;
    _inputOpportunity->Clear();
    _inputOpportunity.reset();
}

}  // namespace Player
