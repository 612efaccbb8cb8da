/*
 * Registers the input components under fixed string names and adds the input script commands. The
 * names act as keys, so renaming one affects whatever refers to the type by it.
 */
#include "input/InputTypes.h"

#include "input/InputFolder.h"
#include "input/InputHandler.h"
#include "input/InputScript.h"
#include "platform/FieldCodecs.h"

namespace Input {

void RegisterTypes() {
    auto& r = Platform::TypeRegistry::Instance();
    r.Register<InputFolder>("Input.InputFolder");
    r.Register<InputHandler>("Input.InputHandler");
    r.Register<ButtonInputHandler>("Input.ButtonInputHandler");
    r.Register<PointerInputHandler>("Input.PointerInputHandler");
    AddScriptCommands();
}

}  // namespace Input
