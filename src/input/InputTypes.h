/*
 * Declares the call that registers input components and script commands.
 */
#pragma once

namespace Input {
void RegisterTypes();
}
