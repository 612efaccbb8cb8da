#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Demo {

// Counts the taps on a button: the count in a text, a bar that fills a step per tap (and
// starts again once full) and a little bounce of the button.
class TapCounter final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_button", &TapCounter::_button);
        t.Field("_counter", &TapCounter::_counter);
        t.Field("_bar", &TapCounter::_bar);
        t.Field("_prefix", &TapCounter::_prefix);
        t.Field("_tapsToFill", &TapCounter::_tapsToFill);
        t.Field("_bounceScale", &TapCounter::_bounceScale);
        t.Field("_bounceTime", &TapCounter::_bounceTime);
    }

    int taps() const { return _taps; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTap();
    Platform::Routine Bounce();

    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Text> _counter;
    Platform::Ref<Platform::Image> _bar;
    std::string _prefix = "Taps: ";
    int _tapsToFill = 5;
    float _bounceScale = 1.12f;
    float _bounceTime = 0.25f;
    int _taps = 0;
    std::string _line;
    Platform::RoutineHandle _bounce;
};

}  // namespace Demo
