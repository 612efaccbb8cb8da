#pragma once

namespace Input {
// Script commands about gameplay input: `expect-gate open|closed|latched`.
void AddScriptCommands();
}
