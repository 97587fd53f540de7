#pragma once

#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/handles.h"

// What the index and font dialogs ask of the shell when they start: sized to the screen, the
// input panel down, no menu bar.
constexpr unsigned PREPARE_DIALOG_FLAGS =
    SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN | SHIDIF_FULLSCREENNOMENUBAR;

// The shell's set-up of a starting dialog: an OK button in the caption unless the reader runs
// full screen, where the dialog is stretched up to the top of the screen instead; either way the
// dialog ends up inside the screen the reader is on.
void PrepareDialog(WindowHandle dialog, unsigned flags);

// The frame moved, and shrunk where it is larger, to lie inside `area`.
Rect FitInside(const Rect& frame, const Rect& area);
