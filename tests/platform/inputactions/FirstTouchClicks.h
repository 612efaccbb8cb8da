/*
 * Records when the first touch goes down and up, with the position at that moment, so a test can
 * compare the log with the text it expects. The constructor builds and enables a small action set
 * from JSON, then hooks the click's start and end to Add, which reads the position action and
 * appends a line.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/inputactions/InputActions.h"

namespace TestSupport {

// A live set with a press-and-release click on the first touch and that touch's position, and
// the log of the click's starts and ends, each with the position it was read at ("start 160,50").
class FirstTouchClicks {
public:
    FirstTouchClicks() {
        std::string error;
        _set = Platform::InputActionAsset::FromJson(R"~({"maps": [{"name": "M",
            "actions": [{"name": "Click", "interactions": "Press(behavior=2)"}, {"name": "Position", "type": "Value"}],
            "bindings": [{"path": "<Touchscreen>/touch0/press", "action": "Click"},
                         {"path": "<Touchscreen>/touch0/position", "action": "Position"}]}]})~",
                                                    error);
        EXPECT_TRUE(_set) << error;
        // The failure is already recorded; the log then simply stays empty.
        if (!_set) return;
        _set->Enable();
        // Looked up before the subscriptions, because Add reads through it.
        _position = _set->FindAction("M/Position");
        Platform::InputAction& click = *_set->FindAction("M/Click");
        click.started.Subscribe(this, [](void* self, const Platform::InputAction::CallbackContext&) {
            static_cast<FirstTouchClicks*>(self)->Add("start");
        });
        click.canceled.Subscribe(this, [](void* self, const Platform::InputAction::CallbackContext&) {
            static_cast<FirstTouchClicks*>(self)->Add("end");
        });
    }
    // The subscriptions hold this object's address, so it must not be copied or moved.
    FirstTouchClicks(const FirstTouchClicks&) = delete;
    FirstTouchClicks& operator=(const FirstTouchClicks&) = delete;

    std::vector<std::string> log;

private:
    void Add(const char* what) {
        // Read during the callback, so the log shows whether the position was up to date when the
        // click fired. Fractions are cut off: 160.9 is logged as 160.
        const Platform::Vector2 p = _position->ReadValue<Platform::Vector2>();
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(p.x)) + "," +
                      std::to_string(static_cast<int>(p.y)));
    }

    std::unique_ptr<Platform::InputActionAsset> _set;
    Platform::InputAction* _position = nullptr;
};

}  // namespace TestSupport
