#pragma once

// orvanel --export-notes FILE writes every note to FILE, Markdown for a name ending in .md and
// HTML for one ending in .html; orvanel --import-notes FILE.md adds the notes of such a Markdown
// file that are not there already. Both work on the notes database in the user's data folder,
// with no window and no display. Exit status 0 when done, 2 with a message on stderr for an
// argument, a file or a database they cannot use.
int RunExportNotesCommand(int argc, char** argv);
int RunImportNotesCommand(int argc, char** argv);
