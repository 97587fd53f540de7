#pragma once

// orvanel --pdf PLACE --out FILE.pdf: sets the place (a chapter, a run of verses, a run of
// chapters) as the reader's page shows it, in the settings' face, on pages of the locale's paper,
// into a PDF, without a window. Exit 0 written, 1 not written (the file left as it was), 2 a
// command line or place it cannot read.
int RunPdfCommand(int argc, char** argv);
