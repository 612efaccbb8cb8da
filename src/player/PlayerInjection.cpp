/*
 * Holds the interaction listener from Start to OnDisable and reports its state. Outside that span
 * there is no listener, and the dump writes null for both entries.
 */
#include "player/PlayerInjection.h"

#include "platform/GameObject.h"
#include "platform/LiveState.h"
#include "player/ClickHandler.h"
#include "player/PlayerFacade.h"
#include "player/PlayerMover.h"

namespace Player {

void PlayerInjection::Start() {
    _inputOpportunity =
        std::make_unique<InputOpportunityLisener>(_clickHandler.get(), _playerFacade.get(), _playerMover.get());
}

void PlayerInjection::DumpLive(Platform::LiveStateWriter& out) const {
    const auto* listener = _inputOpportunity.get();
    const auto* offer = listener ? dynamic_cast<const Platform::Component*>(listener->dropInputBase()) : nullptr;
    if (offer)
        out.Text("offer", offer->gameObject().name());
    else
        out.Null("offer");
    // A non-null offer implies a listener, so the pointer can be used without a test of its own.
    if (offer && listener->isInteractive())
        out.Text("interaction", offer->gameObject().name());
    else
        out.Null("interaction");
}

void PlayerInjection::OnDisable() {
    if (!_inputOpportunity) return;
    // Needed before the delete: the listener declares no destructor that would unsubscribe it.
    _inputOpportunity->Clear();
    _inputOpportunity.reset();
}

}  // namespace Player
