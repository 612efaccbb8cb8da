/*
 * Turns presses on digit buttons into a four-digit year and runs one of the caller's actions,
 * depending on whether the year lies between two configured bounds. Awake reads the bounds,
 * numbers the buttons, subscribes to them and hides the object; OnEnable then starts each opening
 * with empty slots. A press travels from NumberButton through Clicked to OnNumberButtonClick, and
 * filling the last slot leads to CheckRezult. OnDisable drops the actions and gives up the back
 * key, whichever way the gate was closed.
 */
#include "ui/Kapcha.h"

#include <algorithm>
#include <string>

#include "input/InputFolder.h"
#include "input/InputHandler.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PublisherSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace UI::Kapcha {

void NumberButton::SetValue(int value) {
    _value = value;
    if (Platform::Text* text = _text.get()) text->SetText(std::to_string(value));
}

void NumberButton::OnEnable() {
    // The button subscribed to is remembered apart from _button, so OnDisable unsubscribes from
    // that same one even if _button has changed in between.
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get()) button->onClick.Subscribe<&NumberButton::OnClick>(this);
}

void NumberButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get()) button->onClick.Unsubscribe<&NumberButton::OnClick>(this);
    _subscribed = {};
}

const std::vector<Platform::Ref<NumberButton>>& ButtonSetter::CreateButtons() {
    // The index is the digit. An empty reference is skipped but still uses up its index, so the
    // buttons after it keep their digits.
    for (std::size_t i = 0; i < _numberButtons.size(); ++i)
        if (NumberButton* button = _numberButtons[i].get()) button->SetValue(static_cast<int>(i));
    return _numberButtons;
}

void KapchaScreen::SetFillActions(Action correct, Action incorrect, Action closed) {
    FilledCorrect = std::move(correct);
    FilledInCorrect = std::move(incorrect);
    Closed = std::move(closed);
}

// Actions run from a copy: one may hand the gate new actions while it runs.
void KapchaScreen::InvokeCloseEvent() {
    if (Action closed = Closed) closed();
}

// Broken bounds accept no year at all: a gate that lets everything through would be worse.
void KapchaScreen::ReadBounds() {
    // Both bounds start at zero and are written together at the end, after both have passed. An
    // early return therefore leaves a range that no year can satisfy, not one new bound beside an
    // old one.
    _minValue = _maxValue = 0;
    const std::string file = Platform::PublisherSettings::File().empty() ? std::string("publisher settings")
                                                                         : Platform::PublisherSettings::File().string();
    int bounds[2] = {};
    const char* keys[2] = {"parentalGate.minYear", "parentalGate.maxYear"};
    for (int i = 0; i < 2; ++i) {
        const bool number = Platform::PublisherSettings::KindOf(keys[i]) == Platform::PublisherSettings::Kind::Number;
        // The fallback of -1 fails the range check below. Comparing with the truncated value turns
        // fractions down: 1990.5 becomes 1990 and no longer matches.
        const double value = Platform::PublisherSettings::GetDouble(keys[i], -1);
        if (!number || value != static_cast<int>(value) || value < 1000 || value > 9999) {
            Platform::Log::Write(file + ": " + keys[i] + ": expected a four-digit year; the parental gate accepts no year");
            return;
        }
        bounds[i] = static_cast<int>(value);
    }
    if (bounds[0] >= bounds[1]) {
        Platform::Log::Write(file + ": parentalGate.minYear: not below maxYear; the parental gate accepts no year");
        return;
    }
    _minValue = bounds[0];
    _maxValue = bounds[1];
}

// The scene places the gate active so that this runs once at load, and it hides at once.
void KapchaScreen::Awake() {
    SetFillActions({}, {}, {});
    ReadBounds();
    if (_images.size() != _values.size())
        Platform::Log::Write("KapchaScreen on '" + gameObject().name() + "': _images: expected 4 slots, has " +
                             std::to_string(_images.size()) + "; no year can be entered");
    if (ButtonSetter* setter = _buttonSetter.get()) _numberButtons = setter->CreateButtons();
    // Subscribed here and not in OnEnable, so the handlers outlast closing and reopening and are
    // removed in OnDestroy. The gate's own copy of the list lets OnDestroy find the buttons
    // without the setter.
    for (const auto& ref : _numberButtons)
        if (NumberButton* button = ref.get()) button->Clicked.Subscribe<&KapchaScreen::OnNumberButtonClick>(this);
    _subscribedClear = _clearButton;
    if (Input::InputHandler* clear = _subscribedClear.get()) clear->Clicked().Subscribe<&KapchaScreen::OnClrearButtonClick>(this);
    gameObject().SetActive(false);
}

void KapchaScreen::Hide() { gameObject().SetActive(false); }

void KapchaScreen::OnEnable() {
    // Read before the gate sets its own latch. Read afterwards, it would show the gate's latch,
    // and OnDisable could not tell whether another screen had set one.
    _foundLatched = Input::InputFolder::isLatched();
    Input::InputFolder::DisableInfinity();
    DropValue();
    _backHandle = Platform::Application::PushBackHandler(this, [](void* self) {
        auto* gate = static_cast<KapchaScreen*>(self);
        // The closed action runs before hiding, because hiding leads to OnDisable, which empties
        // the actions.
        gate->InvokeCloseEvent();
        gate->Hide();
    });
}

void KapchaScreen::OnDisable() {
    // Zero means no handler is registered; resetting it keeps a handle from being removed twice.
    if (_backHandle) Platform::Application::RemoveBackHandler(_backHandle);
    _backHandle = 0;
    SetFillActions({}, {}, {});
    // Opened over a modal screen (the settings), the latch stays that screen's to clear.
    if (_foundLatched)
        Input::InputFolder::DisableInfinity();
    else
        Input::InputFolder::EnableInfinity();
    _foundLatched = false;
}

void KapchaScreen::OnDestroy() {
    for (const auto& ref : _numberButtons)
        if (NumberButton* button = ref.get()) button->Clicked.Unsubscribe<&KapchaScreen::OnNumberButtonClick>(this);
    if (Input::InputHandler* clear = _subscribedClear.get())
        clear->Clicked().Unsubscribe<&KapchaScreen::OnClrearButtonClick>(this);
    SetFillActions({}, {}, {});
}

void KapchaScreen::SetSlot(int index, const Platform::Sprite* sprite) {
    // Callers pass an index unchecked: clearing with no images configured asks for slot 0 and
    // changes nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= _images.size()) return;
    if (Platform::Image* image = _images[static_cast<std::size_t>(index)].get()) image->sprite = sprite;
}

void KapchaScreen::OnNumberButtonClick(int value) {
    // A fifth digit cannot come (the fourth closes the gate); a gate with other than four
    // slots takes none, so it never checks a year it could not show.
    if (_valueNumber >= static_cast<int>(_values.size()) || _images.size() != _values.size()) return;
    // _valueNumber is both the count and the next index, so digit and slot are written before it
    // rises. The fourth press fills index 3, raises the count to 4 and so starts the check.
    _values[static_cast<std::size_t>(_valueNumber)] = value;
    SetSlot(_valueNumber, _selected);
    ++_valueNumber;
    if (_valueNumber >= static_cast<int>(_images.size())) CheckRezult();
}

// The digit stays in _values; the next one entered overwrites it.
void KapchaScreen::OnClrearButtonClick() {
    // The count stops at zero. After three digits it drops to 2 and slot 2 is redrawn as empty,
    // which is where the next digit goes.
    _valueNumber = std::max(0, _valueNumber - 1);
    SetSlot(_valueNumber, _defult);
}

void KapchaScreen::CheckRezult() {
    // The digits 1, 9, 8, 7 give 1000 + 900 + 80 + 7 = 1987. Both bounds are excluded: with 1920
    // and 2010, the years 1921 to 2009 pass.
    const int year = _values[0] * 1000 + _values[1] * 100 + _values[2] * 10 + _values[3];
    if (year > _minValue && year < _maxValue) {
        if (Action correct = FilledCorrect) correct();
    } else {
        if (Action incorrect = FilledInCorrect) incorrect();
        DropValue();
    }
    SetFillActions({}, {}, {});
    gameObject().SetActive(false);
}

// After a correct year the digits stay in place; the call from OnEnable is what keeps them out of
// the next opening.
void KapchaScreen::DropValue() {
    _valueNumber = 0;
    for (std::size_t i = 0; i < _images.size(); ++i) SetSlot(static_cast<int>(i), _defult);
    _values = {};
}

}  // namespace UI::Kapcha
