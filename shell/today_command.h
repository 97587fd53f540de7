#pragma once

// orvanel --today [YYYY-MM-DD] prints the Hebrew date of that day (without one, of today) and the
// psalms read on it in the monthly cycle. The process's exit status: 0, or 2 for a bad date or
// argument.
int RunTodayCommand(int argc, char** argv);
