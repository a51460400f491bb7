#pragma once
// The main window's validation ("Check", and the check before the card is written).

struct ListSettings;
struct ShellState;

// Checks the editor window's channel grid and talkgroup grid of every bank, leaves "Validate"
// and the last bank in status panel 1, and lists the cells it could not read in one message.
// The banks and grid kinds are those of shell; the values are checked by settings.
void valideer_procedure(ShellState& shell, ListSettings& settings);
