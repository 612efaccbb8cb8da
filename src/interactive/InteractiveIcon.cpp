/*
 * Runs the icon as a chain of scale tweens, with _tweener holding the current one. Show grows the
 * icon and hands over to Bounce, which starts itself again on completion. Hide breaks that loop,
 * shrinks the icon and then deactivates the object.
 */
#include "interactive/InteractiveIcon.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace Interactive {

void InteractiveIcon::Awake() {
    // The negated test also catches NaN, which a plain <= 0 would let through.
    if (!(_scaleValue > 0)) {
        // Dividing by it would blow the icon up to no size at all, or to infinity.
        Platform::Log::Write("InteractiveIcon on '" + gameObject().name() + "': _scaleValue must be above 0, 1 is used");
        _scaleValue = 1;
    }
    // Read before any tween changes the scale, since Show grows back to this size.
    _startScale = transform().localScale();
    gameObject().SetActive(false);
}

void InteractiveIcon::Update() {
    // Multiplied by the frame time to keep the speed even: at 180, a deltaTime of 0.02 turns it by
    // 3.6.
    if (Platform::Transform* flower = _flower.get()) flower->Rotate({0, 0, _rotationSpeed * Platform::Time::deltaTime()});
}

void InteractiveIcon::Show() {
    ClearTweener();
    gameObject().SetActive(true);
    transform().SetLocalScale({0, 0, 0});
    _tweener = Platform::Tweens::LocalScale(transform(), _startScale, _startScaleTime)
                   .OnComplete<&InteractiveIcon::Bounce>(this);
}

void InteractiveIcon::Hide() {
    ClearTweener();
    _tweener = Platform::Tweens::LocalScale(transform(), {0, 0, 0}, _startScaleTime)
                   .OnComplete<&InteractiveIcon::Disable>(this);
}

// Out to the larger scale and down to the smaller one, again and again.
void InteractiveIcon::Bounce() {
    ClearTweener();
    Platform::Transform& t = transform();
    // With a start scale of 1 and _scaleValue 1.25, the pulse swings between 1.25 and 0.8.
    _tweener = Platform::Tweens::Sequence(gameObject().world())
                   .Append(Platform::Tweens::LocalScale(t, _startScale * _scaleValue, _scaleTime))
                   .Append(Platform::Tweens::LocalScale(t, _startScale / _scaleValue, _scaleTime))
                   .OnComplete<&InteractiveIcon::Bounce>(this);
}

void InteractiveIcon::Disable() { gameObject().SetActive(false); }

void InteractiveIcon::ClearTweener() {
    _tweener.Kill();
    _tweener = {};
}

}  // namespace Interactive
