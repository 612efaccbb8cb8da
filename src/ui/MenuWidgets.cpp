/*
 * Gives menu objects their small behaviours: clicks that leave the scene or switch panels,
 * repeating bounces, alpha fades, a dark cover and survival across scene loads. The clickable
 * widgets subscribe in OnEnable and unsubscribe in OnDisable through a remembered reference, so
 * both act on the same button. Pointer handlers and CloseButton share the InputFolder state, which
 * gates gameplay input for more than these widgets. Timed work runs as coroutines or tweens.
 */
#include "ui/MenuWidgets.h"

#include <algorithm>

#include "input/InputFolder.h"
#include "platform/GameObject.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace UI {

void MainMenuButton::OnEnable() {
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get()) button->onClick.Subscribe<&MainMenuButton::PrepareToExit>(this);
}

void MainMenuButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get()) {
        // Either handler may be the subscribed one, depending on whether the button is armed, so
        // both are removed. The next OnEnable then starts unarmed.
        button->onClick.Unsubscribe<&MainMenuButton::PrepareToExit>(this);
        button->onClick.Unsubscribe<&MainMenuButton::Exit>(this);
    }
    _subscribed = {};
    // Ending the countdown here keeps it from running into a later enable, where it would put
    // PrepareToExit on the button a second time.
    if (_routine) {
        StopCoroutine(_routine);
        _routine = {};
    }
}

// A handler added while the button raises its click runs from the next click, so the
// press that arms never also leaves.
void MainMenuButton::PrepareToExit() {
    Platform::Button* button = _subscribed.get();
    if (!button) return;
    button->onClick.Unsubscribe<&MainMenuButton::PrepareToExit>(this);
    button->onClick.Subscribe<&MainMenuButton::Exit>(this);
    _routine = StartCoroutine(WaitEndOfExitTime());
}

Platform::Routine MainMenuButton::WaitEndOfExitTime() {
    // With a delay of 2 seconds, a second press after 1.5 seconds leaves the scene, while one
    // after 2.5 seconds finds the button disarmed and arms it again.
    co_await Platform::WaitForSeconds{_delay};
    // The routine empties its own handle as it finishes, so confirming() turns false and OnDisable
    // has nothing to stop.
    _routine = {};
    if (Platform::Button* button = _subscribed.get()) {
        button->onClick.Unsubscribe<&MainMenuButton::Exit>(this);
        button->onClick.Subscribe<&MainMenuButton::PrepareToExit>(this);
    }
}

void MainMenuButton::Exit() { Platform::SceneManager::LoadScene(0); }

void MainMenuButton::OnPointerDown(const Platform::PointerEventData&) { Input::InputFolder::Disable(); }
void MainMenuButton::OnPointerExit(const Platform::PointerEventData&) { Input::InputFolder::Enable(); }

void OpenButton::OnEnable() {
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get()) button->onClick.Subscribe<&OpenButton::Open>(this);
}

void OpenButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get()) button->onClick.Unsubscribe<&OpenButton::Open>(this);
    _subscribed = {};
}

void OpenButton::Open() {
    if (Platform::Transform* panel = _panel.get()) panel->gameObject().SetActive(true);
}

void OpenButton::OnPointerDown(const Platform::PointerEventData&) { Input::InputFolder::Disable(); }
void OpenButton::OnPointerUp(const Platform::PointerEventData&) { Input::InputFolder::Enable(); }
void OpenButton::OnPointerExit(const Platform::PointerEventData&) { Input::InputFolder::Enable(); }

void CloseButton::OnEnable() {
    _subscribed = _button;
    if (Platform::Button* button = _subscribed.get()) button->onClick.Subscribe<&CloseButton::Close>(this);
}

void CloseButton::OnDisable() {
    if (Platform::Button* button = _subscribed.get()) button->onClick.Unsubscribe<&CloseButton::Close>(this);
    _subscribed = {};
}

void CloseButton::Close() {
    if (Platform::Transform* panel = _panel.get()) panel->gameObject().SetActive(false);
    // Runs even when the panel reference is empty, so a missing panel does not leave gameplay
    // input latched off.
    Input::InputFolder::EnableInfinity();
}

void UiBounce::Start() { StartBounce(); }

void UiBounce::StartBounce() {
    // Each finished punch starts the next through the completion callback, so the fields are read
    // afresh for every bounce.
    Platform::Tweens::PunchScale(transform(), _punch, _duration, _vibrato, _elasticity).OnComplete<&UiBounce::StartBounce>(this);
}

void ImageColorChanger::Show() { StartCoroutine(ChangeA(1)); }
void ImageColorChanger::Hide() { StartCoroutine(ChangeA(0)); }

Platform::Routine ImageColorChanger::ChangeA(float targetValue) {
    float t = 0;
    Platform::Image* image = _image.get();
    if (!image) co_return;
    // Colour and starting alpha are read once. The fade writes the whole colour back each frame,
    // so a colour set elsewhere meanwhile is overwritten.
    Platform::Color color = image->color;
    const float start = color.a;
    // With _time 2 and frames of 0.5 seconds, t goes 0.25, 0.5, 0.75, 1. A fade from 0 to 1 shows
    // those same alphas, and since t = 1 still passes the test, one more step writes the target
    // again.
    while (t <= 1) {
        // A zero time lands on the target in the first step.
        t += _time > 0 ? Platform::Time::deltaTime() / _time : 2.0f;
        color.a = t >= 1 ? targetValue : start + (targetValue - start) * std::clamp(t, 0.0f, 1.0f);
        // The reference is looked up again after each wait, since the image may have gone in the
        // meantime.
        if (Platform::Image* live = _image.get()) live->color = color;
        co_await Platform::NextFrame{};
    }
}

void BlackScreeningEffect::OnEnable() {
    if (Platform::Transform* cover = _blackScreen.get()) cover->gameObject().SetActive(true);
}

void BlackScreeningEffect::OnDisable() {
    // While the cover is itself being destroyed, as when both go down together, it is left alone
    // and not switched off.
    if (Platform::Transform* cover = _blackScreen.get(); cover && !cover->isBeingDestroyed())
        cover->gameObject().SetActive(false);
}

void DontDestroy::Awake() { gameObject().world().DontDestroyOnLoad(&gameObject()); }

}  // namespace UI
