#pragma once
// The print job of the running program, which the print menus and the HTML export work with.

#include "print/print_state.h"

// The program's one print job; a fresh program gives a fresh one.
PrintState& print_state();
