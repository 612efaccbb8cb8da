#pragma once

#include "city/CurrentLocation.h"
#include "city/FirstEntry.h"
#include "platform/Component.h"
#include "platform/ads/AdvertisingSdk.h"
#include "platform/tween/Tweens.h"

namespace Platform {
class Button;
class Transform;
class Image;
}  // namespace Platform

namespace UI {
class ImageColorChanger;
}

namespace InitScene {

// Resets what one run of the game starts from: one finger only, the city intro to play
// again, and no location to come back from.
class InitScene final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_startAnimationState", &InitScene::_startAnimationState);
        t.Field("_currentLocation", &InitScene::_currentLocation);
    }

protected:
    void Start() override;

private:
    Platform::Ref<City::StartAnimationState> _startAnimationState;
    Platform::Ref<City::CurrentLocation> _currentLocation;
};

// Fills its image to full in `_time` seconds, then switches its own object off.
class LoadingBar final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_time", &LoadingBar::_time);
        t.Field("_loading", &LoadingBar::_loading);
    }

protected:
    void Start() override;

private:
    void Filled();

    float _time = 3;
    Platform::Ref<Platform::Image> _loading;
};

}  // namespace InitScene

namespace UI {

// The title screen's start button: the first press fades the cover in and loads the City.
class StartGameButton final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_imageColorChanger", &StartGameButton::_imageColorChanger);
        t.Field("_button", &StartGameButton::_button);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Load();
    Platform::Routine WaitEndOfAnimation();

    Platform::Ref<ImageColorChanger> _imageColorChanger;
    Platform::Ref<Platform::Button> _button;
};

}  // namespace UI

namespace Analytics {

// Waits five seconds for the advertising SDK's consent answer, then fades into the City, or
// shows the consent window first when consent was never given.
class GDPROnVelaInit final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("GDPRWindow", &GDPROnVelaInit::GDPRWindow);
        t.Field("_screening", &GDPROnVelaInit::_screening);
        t.template Invokable<&GDPROnVelaInit::AcceptGDPR>("AcceptGDPR");
    }

    void AcceptGDPR();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Choose(const Platform::AdSdkConfiguration& configuration);
    void LoadCity();
    void Faded();
    Platform::Routine VelaSdkInitializationTimeOut();

    Platform::Ref<Platform::Transform> GDPRWindow;
    Platform::Ref<Platform::Image> _screening;
};

}  // namespace Analytics
