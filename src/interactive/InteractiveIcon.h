#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/tween/Tweens.h"

namespace Interactive {

// The marker over an object that the bird may play with: it pops up from nothing, then
// pulses between its scale divided and multiplied by `_scaleValue` while its flower spins,
// and shrinks away when hidden. Hidden (inactive) from its creation until the first Show.
class InteractiveIcon final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_startScaleTime", &InteractiveIcon::_startScaleTime);
        t.Field("_scaleTime", &InteractiveIcon::_scaleTime);
        t.Field("_scaleValue", &InteractiveIcon::_scaleValue);
        t.Field("_rotationSpeed", &InteractiveIcon::_rotationSpeed);
        t.Field("_flower", &InteractiveIcon::_flower);
    }

    // Both restart from where the icon is; Show first snaps it to nothing.
    void Show();
    void Hide();

protected:
    void Awake() override;
    void Update() override;

private:
    void Bounce();
    void Disable();
    void ClearTweener();

    float _startScaleTime = 0;
    float _scaleTime = 0;
    float _scaleValue = 1;
    float _rotationSpeed = 180;
    Platform::Ref<Platform::Transform> _flower;
    Platform::Vector3 _startScale = Platform::Vector3One;
    Platform::TweenHandle _tweener;
};

}  // namespace Interactive
