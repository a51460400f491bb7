#pragma once
// The frequency search window reached by name, and the way other windows hand it a frequency.

#include <QString>

struct RrSearchTimings;

class frm_rr_search;

// Registers "frm_rr_search" with the shell.
void install_rr_search();

// Loads the window when it is not open, then shows it and brings it to the front.
void show_rr_search_window(bool modal);
void unload_rr_search_window();
// The open window, or nullptr.
frm_rr_search* rr_search_window();

// The intervals of the program's search window's timers; tests shorten them.
RrSearchTimings& rr_search_timings();

// The frequency-search buttons of the virtual-control windows: with an account stored and a
// text holding ".", puts the text (less every "MHz") into the window's frequency box, shows
// the window and starts its search timer. False, and nothing done, otherwise.
bool start_frequency_search(const QString& text);
