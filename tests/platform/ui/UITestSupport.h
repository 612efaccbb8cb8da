/*
 * Builds small UI scenes laid out in screen pixels and records which pointer events reach their
 * objects. PixelCanvas makes the root, Box and BoxImage place rectangles under a parent, and a
 * PointerRecorder added to an object appends each notification to the shared PointerLog. Nothing
 * here empties that log, so a test that compares its whole content has to clear it first.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/TestComponents.h"
#include "platform/World.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace UITest {

using namespace Platform;

// A rectangle of a canvas whose canvas units are screen pixels (reference = screen), placed
// by its centre in screen pixels (y down), so tests read like the screen.
inline GameObject* Box(World& world, Transform& parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject* go = world.CreateGameObject(name, &parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 1};  // the top left corner of the parent
    // The parent's y grows upward while centre.y grows downward, so a centre of (100, 40) becomes
    // an offset of (100, -40) from the top left corner.
    rt->anchoredPosition = {centre.x, -centre.y};
    rt->sizeDelta = size;
    return go;
}

inline Image* BoxImage(World& world, Transform& parent, const char* name, Vector2 centre, Vector2 size) {
    GameObject* go = Box(world, parent, name, centre, size);
    return go->AddComponent<Image>();
}

inline Canvas* PixelCanvas(World& world, const char* name, int width, int height, int order = 0) {
    GameObject* go = world.CreateGameObject(name);
    auto* c = go->AddComponent<Canvas>();
    c->referenceResolution = {static_cast<float>(width), static_cast<float>(height)};
    c->sortingOrder = order;
    return c;
}

// The static sits in an inline function, so every source file that includes this header shares one
// log, and entries from different objects keep their order.
inline std::vector<std::string>& PointerLog() {
    static std::vector<std::string> log;
    return log;
}

// Writes every pointer notification its object hears as "object.Kind".
class PointerRecorder : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
public:
    void OnPointerDown(const PointerEventData&) override { Note("Down"); }
    void OnPointerUp(const PointerEventData&) override { Note("Up"); }
    void OnPointerClick(const PointerEventData&) override { Note("Click"); }
    void OnPointerEnter(const PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("Exit"); }

private:
    void Note(const char* kind) { PointerLog().push_back(gameObject().name() + "." + kind); }
};

inline void RegisterTypes() {
    // The flag makes repeated calls harmless, so each fixture can call this without registering
    // the types twice.
    static bool done = false;
    if (done) return;
    done = true;
    TestTypes::Register();
    TypeRegistry::Instance().Register<PointerRecorder>("Tests.PointerRecorder");
}

}  // namespace UITest
