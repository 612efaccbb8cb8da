#pragma once

namespace Startup {
// Registers the boot scene's components and the advertising SDK start-up.
void RegisterTypes();
}
