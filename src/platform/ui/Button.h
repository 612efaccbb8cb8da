#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Fields.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandlers.h"

namespace Platform {

// A method of a scene component, called by name (one registered with Invokable).
struct ButtonCall {
    Ref<Component> target;
    std::string method;

    static void Describe(auto& t) {
        t.Field("target", &ButtonCall::target);
        t.Field("method", &ButtonCall::method);
    }
};

// A control that raises onClick when pressed and released on it while interactable. The
// target graphic (by default the object's own) is tinted while pressed and while not
// interactable. Scene-set calls run first, then the listeners added in code.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler {
public:
    Event<> onClick;

    static void Describe(auto& t) {
        t.Field("interactable", &Button::_interactable);
        t.Field("targetGraphic", &Button::_targetGraphic);
        t.Field("pressedTint", &Button::_pressedTint);
        t.Field("disabledTint", &Button::_disabledTint);
        t.Field("onClick", &Button::_calls);
    }

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Held down with the pointer still on it.
    bool pressed() const { return _down && _inside; }
    Graphic* targetGraphic() const;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
    void OnPointerEnter(const PointerEventData& data) override;
    void OnPointerExit(const PointerEventData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ApplyTint();

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Color _pressedTint{0.8f, 0.8f, 0.8f, 1};
    Color _disabledTint{0.75f, 0.75f, 0.75f, 0.5f};
    std::vector<ButtonCall> _calls;
    bool _down = false;
    bool _inside = false;
};

}  // namespace Platform
