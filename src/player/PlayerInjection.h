#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Object.h"
#include "player/InputOpportunityLisener.h"

namespace Move {
class ClickHandler;
class PlayerMover;
}  // namespace Move

namespace Player {

class PlayerFacade;

// Makes the scene's interaction opportunity listener before the first frame and clears it
// away when switched off.
class PlayerInjection final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_playerMover", &PlayerInjection::_playerMover);
        t.Field("_playerFacade", &PlayerInjection::_playerFacade);
        t.Field("_clickHandler", &PlayerInjection::_clickHandler);
    }

    InputOpportunityLisener* inputOpportunity() const { return _inputOpportunity.get(); }

    // "offer": the object on offer; "interaction": the one the bird walks to or plays with
    // (object names, or null).
    void DumpLive(Platform::LiveStateWriter& out) const override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    Platform::Ref<Move::PlayerMover> _playerMover;
    Platform::Ref<PlayerFacade> _playerFacade;
    Platform::Ref<Move::ClickHandler> _clickHandler;
    std::unique_ptr<InputOpportunityLisener> _inputOpportunity;
};

}  // namespace Player
