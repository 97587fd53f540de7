#pragma once

#include "platform/handles.h"
#include "store/places.h"

// File → Print... and File → Export PDF...: the place in the page's face, set as the page shows it.

// What both commands set: the selection's verses when something is selected, else the chapter
// being read.
Place PlaceToPrint();

// Asks for a printer in the desktop's print dialog and prints the place there; a failure is told
// in a message box.
void PrintPlaceOnPrinter(WindowHandle window);

// Asks where to save and writes the place there as a PDF; a failure is told in a message box and
// leaves any file there as it was.
void ExportPlaceAsPdf(WindowHandle window);
