#pragma once

#include <ostream>
#include <string>

// The subcommands of orvanel-book. Each returns the process's exit status: EXIT_OK, EXIT_ERROR
// for input that cannot be compiled or files that cannot be read or written, EXIT_USAGE for a
// command line that asks for something that does not exist.
constexpr int EXIT_OK = 0;
constexpr int EXIT_ERROR = 1;
constexpr int EXIT_USAGE = 2;

// Compiles the source at `sourcePath` into the C++ file `outPath`, written whole or not at all.
// A summary goes to `out`, a failure's message to `err`.
int RunCompile(const std::string& sourcePath, const std::string& outPath, std::ostream& out, std::ostream& err);

// Prints resource `what` ("1".."201" or "index") of the book compiled from `sourcePath`.
int RunShow(const std::string& what, const std::string& sourcePath, std::ostream& out, std::ostream& err);

// Writes the book source made from the verse table at `tablePath` to `outPath`.
int RunImport(const std::string& tablePath, const std::string& outPath, std::ostream& err);
