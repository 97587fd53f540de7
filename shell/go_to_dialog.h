#pragma once

#include <cstdint>

#include "platform/hand_over.h"
#include "platform/handles.h"
#include "store/places.h"

// The Go To dialog (template 120): one edit for a place as people write it ("משלי ג ה",
// "Ps 23:1-3"). OK or Return goes there and closes the dialog; a place that cannot be read
// leaves the dialog open with the reason under the edit, which keeps its text.

// Runs the dialog modally over `owner`; 1 after going to a place, 2 after Cancel.
intptr_t RunGoToDialog(WindowHandle owner);

intptr_t GoToDialogProc(WindowHandle dialog, unsigned message, uintptr_t wParam, intptr_t lParam);

// A place as the numbers that travel to a running reader, and back. The way back checks them
// against the book: false for numbers that name no chapter or no verses of it.
VerseNumbers VerseNumbersOfPlace(const Place& place);
bool PlaceOfVerseNumbers(VerseNumbers numbers, Place* place);

// Goes to the place a second start sent; numbers that name no place do nothing.
void GoToVerseNumbers(WindowHandle window, VerseNumbers numbers);
