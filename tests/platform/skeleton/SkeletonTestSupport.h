/*
 * Supplies the skeleton tests with one shared rig as JSON text and a helper that writes a text
 * into temporary content and loads it. The rig lists the arm before its parent and leaves some
 * durations to the last key on purpose of the tests that rely on both. Its times, angles and
 * colours are the source of expected numbers in several test files, so a change here has to be
 * carried over to them.
 */
#pragma once

#include <string>

#include "TestSupport.h"
#include "platform/skeleton/SkeletonData.h"

namespace SkeletonTest {

// A rig with an arm on a root, two slots and one animation of each kind of timeline.
inline constexpr const char* Rig = R"({
  "bones": [
    {"name": "arm", "parent": "root", "x": 1},
    {"name": "root", "y": 0.5}
  ],
  "slots": [
    {"name": "body", "bone": "root", "attachment": "body", "color": "#FFFFFF"},
    {"name": "hand", "bone": "arm", "attachment": "hand"}
  ],
  "skins": {
    "default": {"attachments": {
      "body": {"body": {"type": "rect", "size": [2, 1], "color": "#FF0000"},
               "closed": {"type": "ellipse", "size": [2, 0.2]}},
      "hand": {"hand": {"type": "circle", "size": [0.5, 0.5]}}}},
    "Blue": {"attachments": {"body": {"body": {"type": "roundedRect", "size": [2, 1], "cornerRadius": 0.2, "color": "#0000FF"}}},
             "colors": {"hand": "#00FF00"}}
  },
  "animations": {
    "loop1": {"duration": 1},
    "one": {"duration": 0.5},
    "spin": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 1, "angle": 360}]}}},
    "wave": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10, "curve": "stepped"}, {"time": 0.5, "angle": 90}, {"time": 1, "angle": 30}]}}},
    "ease": {"bones": {"root": {"translate": [{"time": 0, "x": 0, "curve": "easeInOut"}, {"time": 1, "x": 4}]}}},
    "slide": {"bones": {"arm": {"translate": [{"time": 0.5, "x": 0, "y": 0}, {"time": 1.5, "x": 2, "y": -1}],
                                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 0.5}]}}},
    "blink": {"duration": 2, "slots": {
      "body": {"attachment": [{"time": 0.5, "name": "closed"}, {"time": 1, "name": null}],
               "color": [{"time": 0, "color": "#FF0000"}, {"time": 1, "color": "#0000FF"}]}}}
  }
})";

// Loads `text` written at content/skeletons/<name>.json of a temporary content root.
inline const Platform::SkeletonData* Load(const TestSupport::TempContent& content, const std::string& name,
                                          const std::string& text, std::string& error) {
    // Write comes first, as LoadResource reads from the content root. Results are cached by path,
    // so give different texts different names within a test.
    content.Write("skeletons/" + name + ".json", text);
    return Platform::SkeletonData::LoadResource("skeletons/" + name + ".json", error);
}

}  // namespace SkeletonTest
