/*
 * Each click received while the component is enabled adds one to the count, rewrites the label,
 * sets the bar and restarts the bounce routine. Disabling only drops the click subscription, so
 * the count carries on after a re-enable.
 */
#include "app/demo/TapCounter.h"

#include <cmath>

#include "platform/Time.h"
#include "platform/Transform.h"

namespace Demo {

using namespace Platform;

void TapCounter::OnEnable() {
    if (Button* b = _button.get()) b->onClick.Subscribe<&TapCounter::OnTap>(this);
}

void TapCounter::OnDisable() {
    if (Button* b = _button.get()) b->onClick.Unsubscribe<&TapCounter::OnTap>(this);
}

void TapCounter::OnTap() {
    ++_taps;
    if (Text* t = _counter.get()) {
        _line = _prefix;
        _line.append(std::to_string(_taps));
        t->SetText(_line);
    }
    // With 5 taps to fill, tap 5 gives (4 % 5 + 1) / 5 = 1 and tap 6 gives 0.2. The check on
    // _tapsToFill avoids a modulo by zero.
    if (Image* bar = _bar.get(); bar && _tapsToFill > 0)
        bar->fillAmount = static_cast<float>((_taps - 1) % _tapsToFill + 1) / static_cast<float>(_tapsToFill);
    // Two bounces at once would both write the button's scale.
    StopCoroutine(_bounce);
    _bounce = StartCoroutine(Bounce());
}

Routine TapCounter::Bounce() {
    Button* b = _button.get();
    if (!b) co_return;
    Transform& t = b->transform();
    for (float time = 0; time < _bounceTime; time += Time::deltaTime()) {
        // Half a sine wave: 1 at time 0, _bounceScale at half time, then back towards 1.
        const float k = 1 + (_bounceScale - 1) * std::sin(Pi * time / _bounceTime);
        t.SetLocalScale({k, k, 1});
        co_await NextFrame{};
        // The button may be gone after the wait, and t would dangle with it.
        if (!_button.get()) co_return;
    }
    t.SetLocalScale({1, 1, 1});
}

}  // namespace Demo
