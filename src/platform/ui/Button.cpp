/*
 * Turns pointer notifications into a tint and a click. The handlers record the press in `_down`
 * and `_inside`, and ApplyTint derives the colour afresh from those flags and `_interactable`, so
 * it must follow any change to them. A click arrives as its own notification and does not consult
 * the two flags.
 */
#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TypeInfo.h"

namespace Platform {

Graphic* Button::targetGraphic() const {
    if (Graphic* g = _targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Button::SetInteractable(bool value) {
    _interactable = value;
    // Dropping the press keeps a button that is made interactable again under a held pointer from
    // showing as pressed.
    if (!value) _down = false;
    ApplyTint();
}

void Button::ApplyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (!_interactable)
        g->SetTint(_disabledTint);
    else if (pressed())
        g->SetTint(_pressedTint);
    else
        g->SetTint({1, 1, 1, 1});
}

void Button::Awake() {
    // A misspelt method is a scene fault: said once here rather than at every click.
    for (const ButtonCall& call : _calls)
        if (Component* c = call.target.get(); c && !c->Type().FindMethod(call.method))
            Log::Write("Button '" + gameObject().name() + "': " + c->Type().name + " has no method '" + call.method +
                       "' to call");
}

void Button::OnEnable() { ApplyTint(); }

void Button::OnDisable() {
    _down = _inside = false;
    ApplyTint();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!_interactable) return;
    // `_inside` is set as well, so the press shows even if no enter came first.
    _down = _inside = true;
    ApplyTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _down = false;
    ApplyTint();
}

void Button::OnPointerEnter(const PointerEventData&) {
    _inside = true;
    ApplyTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    // `_down` stays set: sliding back on while still holding shows the pressed tint again.
    _inside = false;
    ApplyTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    if (!_interactable || !isActiveAndEnabled()) return;
    // Copied up front, since after a call `this` may be gone; IsAlive must be asked before
    // isBeingDestroyed, which reads the object.
    const ObjectId self = Id();
    for (const ButtonCall& call : _calls) {
        Component* c = call.target.get();
        if (!c || c->isBeingDestroyed()) continue;
        if (auto method = c->Type().FindMethod(call.method)) method(c);
        // A call may have taken the button away.
        if (!ObjectTable::IsAlive(self) || isBeingDestroyed()) return;
    }
    onClick.Raise();
}

}  // namespace Platform
