#pragma once

namespace Analytics {
// Registers the analytics components and sets the level-start hook.
void RegisterTypes();
}
