#pragma once
// The busy indicator of the windows: the application's wait cursor. The program installs it at
// start-up (set_busy_indicator).

class BusyIndicator;

BusyIndicator& wait_cursor_indicator();
