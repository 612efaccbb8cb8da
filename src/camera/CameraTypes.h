/*
 * Declares the call that registers the camera components by name.
 */
#pragma once

namespace CameraSystems {
void RegisterTypes();
}
