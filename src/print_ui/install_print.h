#pragma once

#include "print_ui/print_session.h"

// Binds the HTML and Print menu entries to the sessions they print from.
void install_print(const PrintSessions& s);
