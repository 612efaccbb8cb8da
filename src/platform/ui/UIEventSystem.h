#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/InputDevices.h"
#include "platform/Object.h"
#include "platform/World.h"
#include "platform/ui/PointerHandlers.h"

namespace Platform {

class Canvas;
class GameObject;

// Pointer notifications for UI objects, apart from gameplay input. In the UI-events step
// of each frame (after the input step, where the input actions have already seen the same
// events) it reads this frame's pointer events in order, for the mouse and the first
// finger, and tells the topmost UI object under the pointer: down, up, click (down and up
// on the same object), enter and exit.
//
// Which object hears it: the topmost graphic with raycastTarget under the pointer, or the
// nearest of its parents (within its canvas) with an enabled component that implements the
// notification, so a label over a button does not hide the button. Up goes to the object
// that heard the down, wherever the pointer is lifted. Enter and exit follow the object
// that has a handler of either. A finger that lifts also exits.
//
// A press on a button is seen by gameplay input too; controls that must keep a tap from the
// game close the gameplay gate themselves on pointer down.
class UIEventSystem final : public WorldService {
public:
    explicit UIEventSystem(World& world);

    void Step();
    void Process(const PointerEvent& event);

    // The topmost hit graphic's object under a drawable pixel, or nullptr.
    GameObject* Raycast(Vector2 pixel);
    bool IsPointerOverUI(Vector2 pixel) { return Raycast(pixel) != nullptr; }

    // The object the mouse or the first finger is over, as told by enter and exit.
    GameObject* hovered(PointerEvent::Device device) const;

private:
    struct Pointer {
        ObjectId hovered;     // told enter
        ObjectId pressedHit;  // the object hit at the press
        ObjectId clickTarget;
        bool down = false;
        Vector2 pressPosition;
        Vector2 position;
    };

    Pointer& StateOf(PointerEvent::Device device) { return device == PointerEvent::Device::Mouse ? _mouse : _touch; }
    void Hover(Pointer& p, GameObject* hit, const PointerEventData& data);

    template <class I>
    static GameObject* HandlerOf(GameObject* hit);
    template <class I, class F>
    void Deliver(GameObject* target, F&& call);

    World& _world;
    Pointer _mouse, _touch;
    std::vector<Canvas*> _canvases;
    std::vector<std::pair<Component*, ObjectId>> _targets;
};

}  // namespace Platform
