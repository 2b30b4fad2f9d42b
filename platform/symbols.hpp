#pragma once
// The program's own symbol table: which named function or table an address
// lies in. Addresses differ from build to build (gcc, clang, sanitised,
// position-independent or not); names do not, so checks that must tell two
// builds' states apart by content (the state digest) name functions and
// tables by these.
#include <cstddef>

struct ProgramSymbol {
    const char* name;    // the linker's name; a file-local one is "FILE:name"
    std::size_t offset;  // bytes from the symbol's start
};

// The function or data symbol whose extent holds the address (for a
// function, also its exact start). False when the address lies in none, or
// the program carries no symbol table (a stripped build). The table is read
// once, on the first call.
bool findProgramSymbol(const void* address, ProgramSymbol& out);

// Whether the address lies in the program's read-only data (string literals
// and constant tables), which cannot change while it runs: what is worked
// out from such bytes once holds for good.
bool isReadOnlyProgramData(const void* address);
