#pragma once
// The busy indicator of the windows: the application's wait cursor. The program makes its own
// at start-up and installs it (set_busy_indicator).

#include <memory>

class BusyIndicator;

// An indicator of its own, for main to keep as long as the program runs.
std::unique_ptr<BusyIndicator> make_wait_cursor_indicator();
BusyIndicator& wait_cursor_indicator();
