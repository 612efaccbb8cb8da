#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/Object.h"
#include "platform/render/Camera.h"

namespace Move {

class PlayerMover;

// Follows a held press: every frame the finger's point becomes the mover's target, unless a
// collider of the blocking layers lies under it.
class ClickHandler final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_playerMover", &ClickHandler::_playerMover);
        t.Field("_layerMask", &ClickHandler::_layerMask);
    }

    // Once per followed press, when it ends.
    Platform::Event<> ClickEnded;

    bool IsMoving() const { return _isMoving; }
    // The layers whose colliders keep a touch from moving the bird.
    Platform::LayerMask layerMask() const { return _layerMask; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnClicked();
    void OnClickEnded();

    Platform::Ref<PlayerMover> _playerMover;
    Platform::LayerMask _layerMask;
    bool _isMoving = false;
    Platform::Ref<Platform::Camera> _camera;
    // Switching off does not unsubscribe, so a later switch-on must not subscribe twice.
    bool _subscribed = false;
};

}  // namespace Move
