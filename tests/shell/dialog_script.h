#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/dialog.h"
#include "platform/handles.h"

// Runs a dialog of the program's resources with its real procedure; once the procedure has
// handled MSG_INIT_DIALOG, `script` acts as the user would, through the dialog's messages. A
// dialog that the script leaves open is cancelled, so a test never waits on its loop. A script
// may run another scripted dialog over its own.
using DialogScript = std::function<void(WindowHandle dialog)>;
intptr_t RunScriptedDialog(int templateId, WindowHandle owner, DialogProcedure procedure, intptr_t parameter,
                           const DialogScript& script);
// The same with a dialog of another module.
intptr_t RunScriptedDialogOf(ModuleHandle module, int templateId, WindowHandle owner, DialogProcedure procedure,
                             intptr_t parameter, const DialogScript& script);

// What the user's action on an item tells the procedure: MSG_COMMAND with the item's id and the
// notification code.
intptr_t SendItemCommand(WindowHandle dialog, int id, uint16_t code);

// The item's text, and a list entry's.
std::u16string ItemText(WindowHandle dialog, int id);
std::u16string ListEntry(WindowHandle dialog, int id, int index);
std::u16string SelectedEntry(WindowHandle dialog, int id);
