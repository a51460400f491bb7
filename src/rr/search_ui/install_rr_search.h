#pragma once
// The frequency search window reached by name, and the way other windows hand it a frequency.

#include <QString>

#include "rr/search_ui/search_sessions.h"

// Registers "frm_rr_search" with the shell; the window opens on the sessions s.
void install_rr_search(const RrSearchSessions& s);

// Loads the window when it is not open, then shows it and brings it to the front.
void show_rr_search_window(const RrSearchSessions& s, bool modal);
void unload_rr_search_window(RrSearchWindows& windows);
// The open window, or nullptr.
frm_rr_search* rr_search_window(const RrSearchWindows& windows);

// The frequency-search buttons of the virtual-control windows: with an account stored and a
// text holding ".", puts the text (less every "MHz") into the window's frequency box, shows
// the window and starts its search timer. False, and nothing done, otherwise.
bool start_frequency_search(const RrSearchSessions& s, const QString& text);
