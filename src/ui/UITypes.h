/*
 * Declares the call that registers the UI component types by name.
 */
#pragma once

namespace UI {
void RegisterTypes();
}
