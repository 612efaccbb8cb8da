/*
 * Keeps the sound button's picture and click action in step with the sound switch, and opens web
 * links at once or through the parental gate. Start picks the first state; from then on a click
 * runs EnableVolume or DisableVolume, which sets the switch and then calls the matching
 * ChangeButton method to swap picture and handler.
 */
#include "ui/VolumeSettings.h"

#include "analytics/EventSender.h"
#include "input/InputFolder.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sound/VolumeLisener.h"
#include "ui/Kapcha.h"
#include "ui/SettingText.h"

namespace UI {

void VolumeSettingScreen::OnEnable() { Input::InputFolder::DisableInfinity(); }

void VolumeSettingScreen::Start() {
    if (GameSystems::VolumeLisener::IsVolumeEnable())
        ChangeButtonToEnable();
    else
        ChangeButtonToDisable();
}

void VolumeSettingScreen::OnDestroy() {
    // The click event holds this screen as its target. Either handler may be the subscribed one,
    // so both come off.
    if (Platform::Button* button = _button.get()) {
        button->onClick.Unsubscribe<&VolumeSettingScreen::EnableVolume>(this);
        button->onClick.Unsubscribe<&VolumeSettingScreen::DisableVolume>(this);
    }
}

void VolumeSettingScreen::ShowOnButton(const Platform::Sprite* sprite) {
    if (Platform::Button* button = _button.get())
        if (auto* image = button->gameObject().GetComponent<Platform::Image>()) image->sprite = sprite;
}

// A click action swapped while the button raises its click runs from the next press, so
// each press switches the sound once.
void VolumeSettingScreen::ChangeButtonToEnable() {
    ShowOnButton(_enableVolume);
    if (Platform::Button* button = _button.get()) {
        // Both handlers come off before one goes on, so a repeated call still leaves a single
        // subscription.
        button->onClick.Unsubscribe<&VolumeSettingScreen::EnableVolume>(this);
        button->onClick.Unsubscribe<&VolumeSettingScreen::DisableVolume>(this);
        button->onClick.Subscribe<&VolumeSettingScreen::DisableVolume>(this);
    }
}

void VolumeSettingScreen::ChangeButtonToDisable() {
    ShowOnButton(_disableVolume);
    if (Platform::Button* button = _button.get()) {
        button->onClick.Unsubscribe<&VolumeSettingScreen::DisableVolume>(this);
        button->onClick.Unsubscribe<&VolumeSettingScreen::EnableVolume>(this);
        button->onClick.Subscribe<&VolumeSettingScreen::EnableVolume>(this);
    }
}

void VolumeSettingScreen::EnableVolume() {
    GameSystems::VolumeLisener::EnableVolume();
    ChangeButtonToEnable();
}

void VolumeSettingScreen::DisableVolume() {
    GameSystems::VolumeLisener::DisableVolume();
    ChangeButtonToDisable();
}

}  // namespace UI

namespace UI::VolumeSettingS {

void WebLink::Open() {
    std::string url = SettingText(_url, "WebLink on '" + gameObject().name() + "'");
    // An empty address ends the click here, before the gate is shown for nothing.
    if (url.empty()) return;
    if (!needKapcha) {
        Platform::Application::OpenURL(url);
        return;
    }
    Kapcha::KapchaScreen* gate = _kapchaScreen.get();
    if (!gate) return;
    // The action keeps its own copy of url, because the local is gone by the time the gate is
    // answered. It is set before the gate is activated.
    gate->SetFillActions([url] { Platform::Application::OpenURL(url); }, {}, {});
    gate->gameObject().SetActive(true);
}

void SettingsCloseEventSender::SendEvent() { Analytics::EventSender::SendSettingsClose(); }

}  // namespace UI::VolumeSettingS
