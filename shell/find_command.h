#pragma once

// orvanel --find PATTERN [--whole-words] [--exact-finals] prints every verse of the book where
// the pattern occurs, one line a hit: the place, a tab, the verse's text in reading order, in
// UTF-8. The pattern is typed in reading order, "*" any run, "?" any one letter. No window and
// no display. Exit status: 0 when something was found, 1 when nothing was, 2 for a pattern or
// an argument it cannot take.
int RunFindCommand(int argc, char** argv);
