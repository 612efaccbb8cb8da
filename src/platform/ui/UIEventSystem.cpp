/*
 * Turns each frame's pointer events into handler calls on UI objects. Step feeds every event to
 * Process, which raycasts the canvases, climbs from the hit graphic to the nearest object with a
 * fitting handler and delivers the call to that object's enabled components. Mouse and first
 * finger each keep a record of what is hovered and pressed. The record holds ids that are resolved
 * again at each use, so an object destroyed by a handler or between events reads as null.
 */
#include "platform/ui/UIEventSystem.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace Platform {

namespace {

// An object already being destroyed counts as gone, so callers have a single null to test for both
// cases.
GameObject* Live(ObjectId id) {
    auto* go = dynamic_cast<GameObject*>(ObjectTable::Resolve(id));
    return go && !go->isBeingDestroyed() ? go : nullptr;
}

ObjectId IdOf(const GameObject* go) { return go ? go->Id() : ObjectId{}; }

template <class I>
bool HasHandler(const GameObject& object) {
    if (!object.GetComponent<I>()) return false;  // most objects: a remembered miss
    // One enabled handler is enough: with a disabled first one and an enabled second one, the
    // object still counts.
    for (const auto& c : object.components())
        if (dynamic_cast<I*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// Enter and exit are one concern: an object that has either handler is the one told.
struct EnterExit {};

}  // namespace

UIEventSystem::UIEventSystem(World& world) : _world(world) {
    _canvases.reserve(32);
    _targets.reserve(32);
}

// Climbs from the hit object through its parents and returns the first with an enabled handler. A
// null hit gives null.
template <class I>
GameObject* UIEventSystem::HandlerOf(GameObject* hit) {
    for (GameObject* o = hit; o;) {
        // The tag stands for two interfaces, so it is split into two tests here. An object with
        // only an exit handler still becomes the hovered one.
        if constexpr (std::is_same_v<I, EnterExit>) {
            if (HasHandler<IPointerEnterHandler>(*o) || HasHandler<IPointerExitHandler>(*o)) return o;
        } else {
            if (HasHandler<I>(*o)) return o;
        }
        // Tested after the handlers, so a handler on the root canvas's own object is still found.
        // A nested canvas does not stop the climb.
        if (Canvas* c = o->GetComponent<Canvas>(); c && c->isRoot()) break;  // not past its canvas
        Transform* parent = o->transform().parent();
        o = parent ? &parent->gameObject() : nullptr;
    }
    return nullptr;
}

template <class I, class F>
void UIEventSystem::Deliver(GameObject* target, F&& call) {
    if (!target || !target->activeInHierarchy()) return;
    // Handlers may add components or destroy the object: call from a copy, checking each.
    const std::size_t base = _targets.size();
    // The list is complete before the first call, so a component added by a handler does not hear
    // this notification. Whether each one is enabled is asked later, just before its call.
    for (const auto& c : target->components())
        if (dynamic_cast<I*>(c.get())) _targets.emplace_back(c.get(), c->Id());
    for (std::size_t i = base; i < _targets.size(); ++i) {
        auto [component, id] = _targets[i];
        // The id comes first: an earlier handler may have destroyed the component, and then the
        // raw pointer must not be touched.
        if (!ObjectTable::IsAlive(id) || component->isBeingDestroyed() || !component->isActiveAndEnabled()) continue;
        call(*dynamic_cast<I*>(component));
    }
    // _targets works as a stack. A handler that causes another Deliver appends above the outer
    // entries, and the inner call trims back to its own base, so the outer loop finds its list
    // unchanged.
    _targets.resize(base);
}

GameObject* UIEventSystem::Raycast(Vector2 pixel) {
    _canvases.clear();
    for (ScreenLayer* layer : ScreenLayer::listedLayers())
        if (auto* c = dynamic_cast<Canvas*>(layer); c && &c->gameObject().world() == &_world &&
                                                    c->isActiveAndEnabled() && !c->isBeingDestroyed() && c->isRoot())
            _canvases.push_back(c);
    // Topmost first: the highest sorting order, ties to the one drawn last.
    std::sort(_canvases.begin(), _canvases.end(), [](const Canvas* a, const Canvas* b) {
        // Sorting orders 5, 2, 5 with list orders 1, 2, 3 come out as third, first, second.
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->listOrder() > b->listOrder();
    });
    for (const Canvas* c : _canvases) {
        GameObject* top = nullptr;
        // There is no early exit: each later hit replaces top, so the last graphic visited wins.
        // The pixel is brought into the graphic's own placement before it is tested.
        c->ForEachGraphic([&top, pixel](Graphic& g) {
            if (!g.raycastTarget) return;
            UIPlacement at;
            if (RectTransform::PlacementOf(g.gameObject(), at) && g.Hits(at.rect, at.Unplace(pixel)))
                top = &g.gameObject();
        });
        // A hit ends the search; a canvas without one lets the pointer through to the next below.
        if (top) return top;
    }
    return nullptr;
}

GameObject* UIEventSystem::hovered(PointerEvent::Device device) const {
    return Live(device == PointerEvent::Device::Mouse ? _mouse.hovered : _touch.hovered);
}

void UIEventSystem::Hover(Pointer& p, GameObject* hit, const PointerEventData& data) {
    GameObject* now = HandlerOf<EnterExit>(hit);
    GameObject* before = Live(p.hovered);
    // Also the way out when both are null, such as a pointer moving over empty space.
    if (now == before) return;
    // Stored before any handler runs, so code called from the exit handler already sees the new
    // object as hovered.
    p.hovered = IdOf(now);
    Deliver<IPointerExitHandler>(before, [&data](IPointerExitHandler& h) { h.OnPointerExit(data); });
    // Looked up again instead of using now: the exit handler may have destroyed the new object,
    // and then nobody is told enter.
    Deliver<IPointerEnterHandler>(Live(p.hovered), [&data](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void UIEventSystem::Process(const PointerEvent& e) {
    // Gameplay follows the first finger only; so does the UI.
    if (e.device == PointerEvent::Device::Touch && e.finger != 0) return;
    Pointer& p = StateOf(e.device);
    p.position = e.position;
    PointerEventData data{e.position, p.pressPosition, e.device};
    switch (e.kind) {
        case PointerEvent::Kind::Move:
            if (e.device == PointerEvent::Device::Touch && !p.down) return;
            Hover(p, Raycast(e.position), data);
            break;
        case PointerEvent::Kind::Down: {
            GameObject* hit = Raycast(e.position);
            p.down = true;
            // Both copies are set: the pointer's for later events of this press, the data's for
            // the handlers called just below.
            p.pressPosition = data.pressPosition = e.position;
            Hover(p, hit, data);
            p.pressedHit = IdOf(hit);
            // Kept apart from the hit object, since the nearest click handler may be one of its
            // parents.
            p.clickTarget = IdOf(HandlerOf<IPointerClickHandler>(hit));
            Deliver<IPointerDownHandler>(HandlerOf<IPointerDownHandler>(hit),
                                         [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case PointerEvent::Kind::Up: {
            if (!p.down) return;
            p.down = false;
            GameObject* hit = Raycast(e.position);
            if (e.device == PointerEvent::Device::Mouse) Hover(p, hit, data);
            // The climb starts at the object pressed, not the one now under the pointer, so a
            // button still gets its up after the pointer has slid off it.
            Deliver<IPointerUpHandler>(HandlerOf<IPointerUpHandler>(Live(p.pressedHit)),
                                       [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
            GameObject* clicked = Live(p.clickTarget);
            // Handlers are compared, not hit objects: a press on a button's label released on its
            // icon still clicks the button.
            if (clicked && HandlerOf<IPointerClickHandler>(hit) == clicked)
                Deliver<IPointerClickHandler>(clicked, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
            p.pressedHit = p.clickTarget = {};
            // A lifted finger is over nothing. Its exit comes last, after up and click.
            if (e.device == PointerEvent::Device::Touch) Hover(p, nullptr, data);
            break;
        }
    }
}

void UIEventSystem::Step() {
    const auto events = InputDevices::FrameEvents();
    for (const PointerEvent& e : events) Process(e);
    // The UI can move under a resting mouse.
    if (events.empty() && InputDevices::mouse().present) {
        PointerEventData data{_mouse.position, _mouse.pressPosition, PointerEvent::Device::Mouse};
        Hover(_mouse, Raycast(_mouse.position), data);
    }
}

}  // namespace Platform
