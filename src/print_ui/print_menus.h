#pragma once
// File > Print: the listings of the current department, the current system or every system.

#include <QString>

#include "print_ui/print_session.h"

// Prints department group of system from its channel file; false when the run must stop.
bool print_department(const PrintSessions& ps, int system, int group);

// The entries by caption: "Current Grid", "Current System", "All Systems"; their menu commands
// store the open editors first.
void print_command(const PrintSessions& ps, const QString& caption);
