/*
 * Runs a dialog on behalf of a test. ScriptedProcedure sits in front of the caller's procedure and
 * forwards every message to it. After the procedure has handled MSG_INIT_DIALOG, it calls the
 * script, then sends Cancel if no OK or Cancel was seen and the dialog has not ended. The current
 * procedure, script and ended flag live in the global `run`. RunScriptedDialogOf saves `run` and
 * restores it around DialogBoxParam, so a dialog opened from inside a script gets its own record.
 * The text helpers read items through fixed buffers.
 */
#include "tests/shell/dialog_script.h"

#include "platform/window_messages.h"
#include "resources/program_resources.h"

namespace {

// Buffer size for ItemText and ListEntry; longer texts come back cut to what the buffer holds.
constexpr int TEXT_CAPACITY = 256;

struct ScriptedRun {
    DialogProcedure procedure;
    const DialogScript* script;
    // Set once an OK or Cancel command has passed through, so the script's end does not send a
    // second Cancel.
    bool ended;
};

// The single active run; nested runs swap their own record in and out of it.
ScriptedRun run{};

intptr_t ScriptedProcedure(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam)
{
    // The flag is set before forwarding, so a procedure that ends the dialog itself is still
    // recorded.
    if (message == MSG_COMMAND && (LowWord(wParam) == IDOK_COMMAND || LowWord(wParam) == IDCANCEL_COMMAND)) {
        run.ended = true;
    }
    intptr_t result = run.procedure(dialog, message, wParam, lParam);
    // The script runs inside the procedure's MSG_INIT_DIALOG handling, after the real procedure
    // has set the dialog up. The dialog is cancelled here if it is still open, so the modal loop
    // never waits for input.
    if (message == MSG_INIT_DIALOG) {
        (*run.script)(dialog);
        if (!run.ended && !DialogEnded(dialog)) {
            SendMessage(dialog, MSG_COMMAND, IDCANCEL_COMMAND, 0);
        }
    }
    return result;
}

} // namespace

intptr_t RunScriptedDialog(int templateId, WindowHandle owner, DialogProcedure procedure, intptr_t parameter,
                           const DialogScript& script)
{
    // Program resources are built once and kept, since the runner takes them by address.
    static const ResourceModule program = ProgramResources({});
    return RunScriptedDialogOf(&program, templateId, owner, procedure, parameter, script);
}

intptr_t RunScriptedDialogOf(ModuleHandle module, int templateId, WindowHandle owner, DialogProcedure procedure,
                             intptr_t parameter, const DialogScript& script)
{
    // A script may run a dialog of its own; the outer run carries on when that one is over.
    const ScriptedRun outer = run;
    run = {procedure, &script, false};
    const intptr_t result = DialogBoxParam(module, templateId, owner, ScriptedProcedure, parameter);
    run = outer;
    return result;
}

intptr_t SendItemCommand(WindowHandle dialog, int id, uint16_t code)
{
    // The low word of wParam holds the item's id and the high word the notification code; lParam
    // carries the item's handle.
    return SendMessage(dialog, MSG_COMMAND, static_cast<uintptr_t>(MakeLong(static_cast<uint16_t>(id), code)),
                       reinterpret_cast<intptr_t>(GetDlgItem(dialog, id)));
}

std::u16string ItemText(WindowHandle dialog, int id)
{
    char16_t text[TEXT_CAPACITY];
    int length = GetDlgItemText(dialog, id, text, TEXT_CAPACITY);
    // The length returned by the read is used as the string's size, so the terminator is not
    // included.
    return std::u16string(text, static_cast<size_t>(length));
}

std::u16string ListEntry(WindowHandle dialog, int id, int index)
{
    char16_t text[TEXT_CAPACITY];
    int length = ListBoxGetText(dialog, id, index, text, TEXT_CAPACITY);
    // An LB_ERR read gives an empty string.
    return length == LB_ERR ? std::u16string() : std::u16string(text, static_cast<size_t>(length));
}

std::u16string SelectedEntry(WindowHandle dialog, int id)
{
    // With nothing selected, the LB_ERR index reads as an empty string, which callers use to mean
    // no selection.
    return ListEntry(dialog, id, ListBoxGetCurSel(dialog, id));
}
