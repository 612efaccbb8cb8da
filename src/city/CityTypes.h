/*
 * Declares the call that registers the City's types by name.
 */
#pragma once

namespace City {
void RegisterTypes();
}
