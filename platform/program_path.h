#pragma once

#include <string>

// The full path of the running executable; empty when the system does not tell it.
std::u16string ProgramPath();
