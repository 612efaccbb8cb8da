#pragma once

#include <array>
#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/Object.h"

namespace Platform {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Platform

namespace Input {
class InputHandler;
}

namespace UI::Kapcha {

// One digit button of the parental gate: raises Clicked with its digit.
class NumberButton final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_text", &NumberButton::_text);
        t.Field("_button", &NumberButton::_button);
    }

    Platform::Event<int> Clicked;

    void SetValue(int value);
    int value() const { return _value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick() { Clicked.Raise(_value); }

    Platform::Ref<Platform::Text> _text;
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Button> _subscribed;
    int _value = 0;
};

// Numbers the digit buttons by their place in the list: the layout is fixed, 0 to 9.
class ButtonSetter final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_numberButtons", &ButtonSetter::_numberButtons); }

    const std::vector<Platform::Ref<NumberButton>>& CreateButtons();

private:
    std::vector<Platform::Ref<NumberButton>> _numberButtons;
};

// The parental gate: four digits of a year strictly between the publisher's two bounds run
// the caller's action; any other complete entry runs the incorrect one. Either way the gate
// then closes and forgets its actions, so a caller sets them anew for every opening
// (SetFillActions, then activate the gate's object). While open, gameplay taps are latched off.
class KapchaScreen final : public Platform::Component {
public:
    using Action = std::function<void()>;

    static void Describe(auto& t) {
        t.Field("_buttonSetter", &KapchaScreen::_buttonSetter);
        t.Field("_clearButton", &KapchaScreen::_clearButton);
        t.Field("_images", &KapchaScreen::_images);
        t.Field("_selected", &KapchaScreen::_selected);
        t.Field("_defult", &KapchaScreen::_defult);
        t.template Invokable<&KapchaScreen::InvokeCloseEvent>("InvokeCloseEvent");
        t.template Invokable<&KapchaScreen::Hide>("Hide");
    }

    void SetFillActions(Action correct, Action incorrect, Action closed);
    // For a close control on the gate: runs Closed alone; hiding the gate is the control's.
    void InvokeCloseEvent();
    // Closes the gate without an entry (its close control, the back key): nothing runs.
    void Hide();

    int minValue() const { return _minValue; }
    int maxValue() const { return _maxValue; }
    int enteredCount() const { return _valueNumber; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnNumberButtonClick(int value);
    void OnClrearButtonClick();
    void CheckRezult();
    void DropValue();
    void ReadBounds();
    void SetSlot(int index, const Platform::Sprite* sprite);

    Platform::Ref<ButtonSetter> _buttonSetter;
    Platform::Ref<Input::InputHandler> _clearButton;
    std::vector<Platform::Ref<Platform::Image>> _images;
    const Platform::Sprite* _selected = nullptr;
    const Platform::Sprite* _defult = nullptr;

    // Publisher settings parentalGate.minYear and maxYear, both excluded.
    int _minValue = 0;
    int _maxValue = 0;
    std::vector<Platform::Ref<NumberButton>> _numberButtons;
    Platform::Ref<Input::InputHandler> _subscribedClear;
    int _valueNumber = 0;
    std::array<int, 4> _values{};
    // The gate was already latched by the screen it opened over, which still needs it.
    bool _foundLatched = false;
    unsigned _backHandle = 0;
    Action FilledCorrect, FilledInCorrect, Closed;
};

}  // namespace UI::Kapcha
