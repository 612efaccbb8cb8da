/*
 * Adds the script command expect-gate, which compares its argument with InputFolder::StateName()
 * and fails with a message when they differ.
 */
#include "input/InputScript.h"

#include "input/InputFolder.h"
#include "platform/ScriptRunner.h"

namespace Input {

void AddScriptCommands() {
    using Line = Platform::ScriptRunner::Line;
    Platform::ScriptRunner::AddCommand("expect-gate", {1, 1, [](Platform::ScriptRunner&, const Line& l, std::string& e) {
        const char* state = InputFolder::StateName();
        // A misspelt state is reported as a bad argument, not as a mismatch. The comma expression
        // sets the message and returns false.
        if (l.args[0] != "open" && l.args[0] != "closed" && l.args[0] != "latched")
            return e = "expected open, closed or latched", false;
        if (l.args[0] == state) return true;
        return e = std::string("the gate is ") + state, false;
    }});
}

}  // namespace Input
