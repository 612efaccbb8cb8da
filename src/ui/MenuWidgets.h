#pragma once

#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/ui/PointerHandlers.h"

namespace Platform {
class Button;
class Image;
class Transform;
}  // namespace Platform

namespace UI {

// Leaves to the first scene of the list on a second press within `_delay` seconds; one
// press alone only arms it. Its pointer down shuts gameplay input until the pointer leaves.
class MainMenuButton final : public Platform::Component,
                             public Platform::IPointerDownHandler,
                             public Platform::IPointerExitHandler {
public:
    static void Describe(auto& t) {
        t.Field("_button", &MainMenuButton::_button);
        t.Field("_delay", &MainMenuButton::_delay);
    }

    void OnPointerDown(const Platform::PointerEventData& data) override;
    void OnPointerExit(const Platform::PointerEventData& data) override;
    bool confirming() const { return static_cast<bool>(_routine); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void PrepareToExit();
    void Exit();
    Platform::Routine WaitEndOfExitTime();

    Platform::Ref<Platform::Button> _button;
    float _delay = 0;
    Platform::Ref<Platform::Button> _subscribed;
    Platform::RoutineHandle _routine;
};

// Shows its panel when clicked; gameplay input is off from its pointer down to the pointer
// going up or leaving it.
class OpenButton final : public Platform::Component,
                         public Platform::IPointerDownHandler,
                         public Platform::IPointerUpHandler,
                         public Platform::IPointerExitHandler {
public:
    static void Describe(auto& t) {
        t.Field("_panel", &OpenButton::_panel);
        t.Field("_button", &OpenButton::_button);
    }

    void OnPointerDown(const Platform::PointerEventData& data) override;
    void OnPointerUp(const Platform::PointerEventData& data) override;
    void OnPointerExit(const Platform::PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open();

    Platform::Ref<Platform::Transform> _panel;
    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Button> _subscribed;
};

// Hides its panel when clicked and reopens gameplay input, latch included.
class CloseButton final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_button", &CloseButton::_button);
        t.Field("_panel", &CloseButton::_panel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Close();

    Platform::Ref<Platform::Button> _button;
    Platform::Ref<Platform::Transform> _panel;
    Platform::Ref<Platform::Button> _subscribed;
};

// Punches its scale from its first frame on, again and again.
class UiBounce final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_punch", &UiBounce::_punch);
        t.Field("_duration", &UiBounce::_duration);
        t.Field("_vibrato", &UiBounce::_vibrato);
        t.Field("_elasticity", &UiBounce::_elasticity);
    }

protected:
    void Start() override;

private:
    void StartBounce();

    Platform::Vector3 _punch;
    float _duration = 0;
    int _vibrato = 0;
    float _elasticity = 1;
};

// Fades an image's alpha in `_time` seconds, its colour kept. A new fade does not stop one
// that runs.
class ImageColorChanger final : public Platform::Component {
public:
    static void Describe(auto& t) {
        t.Field("_image", &ImageColorChanger::_image);
        t.Field("_time", &ImageColorChanger::_time);
    }

    void Show();
    void Hide();

private:
    Platform::Routine ChangeA(float targetValue);

    Platform::Ref<Platform::Image> _image;
    float _time = 1;
};

// Keeps a dark cover on while its own object is on.
class BlackScreeningEffect final : public Platform::Component {
public:
    static void Describe(auto& t) { t.Field("_blackScreen", &BlackScreeningEffect::_blackScreen); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Ref<Platform::Transform> _blackScreen;
};

// Its object survives scene loads.
class DontDestroy final : public Platform::Component {
public:
    static void Describe(auto&) {}

protected:
    void Awake() override;
};

}  // namespace UI
