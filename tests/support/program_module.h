#pragma once

#include "resources/book_module.h"
#include "resources/program_resources.h"

// The program's resources over the compiled book, as the reader's own start makes them; one for
// the test process.
inline const ResourceModule& ProgramModule()
{
    static const ResourceModule program = ProgramResources(BOOK_MODULE.entries);
    return program;
}
