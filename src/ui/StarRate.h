#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/Object.h"

namespace Platform {
class Button;
class Image;
class Sprite;
}  // namespace Platform

namespace UI::Kapcha {
class KapchaScreen;
}

namespace UI::Popup::StarRate {

// One star of the rate-us screen: raises Selected with itself when pressed.
class StarButton final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_image", &StarButton::_image);
        t.Field("_button", &StarButton::_button);
    }

    Platform::Event<StarButton*> Selected;

    void SetSprite(const Platform::Sprite* sprite);
    void SetDefultSprite();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick() { Selected.Raise(this); }

    Platform::Ref<Platform::Image> _image;
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Button> _subscribed;
    const Platform::Sprite* _defultSprite = nullptr;  // what the image showed at creation
};

// The rate-us screen. At creation it stays only while no rating was completed in the last 23
// hours (by the engine clock); the rate button reports the stars, hides the screen and opens
// the parental gate, whose right year opens the store page (five stars) or the support mail
// link (fewer) and stores the moment. `_playMarketPageUrl` may name a setting
// ("settings:store.pageUrl"); the mail link is the setting store.supportMailUrl.
class StarButtonLisener final : public Platform::Component {
public:
    static constexpr const char* LastShowKey = "LastRateScreenShowDate";
    static constexpr const char* IsRateKey = "IsRate";
    static constexpr long long HiddenSeconds = 23 * 3600;

    static void Describe(auto& t) {
        t.Field("_playMarketPageUrl", &StarButtonLisener::_playMarketPageUrl);
        t.Field("_rateUsButton", &StarButtonLisener::_rateUsButton);
        t.Field("_starButtons", &StarButtonLisener::_starButtons);
        t.Field("_selectedSprite", &StarButtonLisener::_selectedSprite);
        t.Field("_kapchaScreen", &StarButtonLisener::_kapchaScreen);
    }

    int value() const { return _value; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowRateScreenIfNeeded();
    void OnStarSelected(StarButton* star);
    void ShowSelectedSpriteCount(int number);
    void ClearStart();
    void OnRateButtonClick();

    std::string _playMarketPageUrl;
    Platform::Ref<Platform::Button> _rateUsButton;
    std::vector<Platform::Ref<StarButton>> _starButtons;
    const Platform::Sprite* _selectedSprite = nullptr;
    Platform::Ref<Kapcha::KapchaScreen> _kapchaScreen;

    Platform::Ref<Platform::Button> _subscribedRate;
    int _value = 3;
};

}  // namespace UI::Popup::StarRate
