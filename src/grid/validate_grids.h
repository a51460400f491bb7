#pragma once
// The main window's validation ("Check", and the check before the card is written).

struct GridSessions;

// Checks the editor window's channel grid and talkgroup grid of every bank, leaves "Values
// checked" in status panel 1, and lists the cells it could not read in one message.
// The banks, grid kinds and windows are those of the sessions' shell; the values are checked
// by the list's settings.
void valideer_procedure(const GridSessions& s);
