/*
 * Declares the Collectibles entry point RegisterTypes, which takes and returns nothing.
 */
#pragma once

namespace Collectibles {
void RegisterTypes();
}
