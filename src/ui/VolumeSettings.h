#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Object.h"

namespace Platform {
class Button;
class Sprite;
}  // namespace Platform

namespace UI::Kapcha {
class KapchaScreen;
}

namespace UI {

// The sound switch's button on the settings screen: its picture shows the sound state and its
// one click action flips it. Open, the screen latches gameplay taps off; the close control
// that hides it clears the latch.
class VolumeSettingScreen final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_button", &VolumeSettingScreen::_button);
        t.Field("_enableVolume", &VolumeSettingScreen::_enableVolume);
        t.Field("_disableVolume", &VolumeSettingScreen::_disableVolume);
    }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void EnableVolume();
    void DisableVolume();
    void ChangeButtonToEnable();
    void ChangeButtonToDisable();
    void ShowOnButton(const Platform::Sprite* sprite);

    Platform::Ref<Platform::Button> _button;
    const Platform::Sprite* _enableVolume = nullptr;
    const Platform::Sprite* _disableVolume = nullptr;
};

}  // namespace UI

namespace UI::VolumeSettingS {

// An address opened at once or only after a right year at the parental gate. `_url` is an
// address, or "settings:KEY" for one of the publisher settings (webLinks.privacyPolicy).
class WebLink final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_url", &WebLink::_url);
        t.Field("_kapchaScreen", &WebLink::_kapchaScreen);
        t.Field("needKapcha", &WebLink::needKapcha);
        t.template Invokable<&WebLink::Open>("Open");
    }

    void Open();

private:
    std::string _url;
    Platform::Ref<Kapcha::KapchaScreen> _kapchaScreen;
    bool needKapcha = false;
};

// Bound to the settings screen's close control: reports the "settings" event.
class SettingsCloseEventSender final : public Platform::Component {
public:
    static void Describe(auto& t) { t.template Invokable<&SettingsCloseEventSender::SendEvent>("SendEvent"); }

    void SendEvent();
};

}  // namespace UI::VolumeSettingS
