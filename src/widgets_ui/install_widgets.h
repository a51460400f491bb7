#pragma once

struct ShellState;

// Makes the main window's toolbar out of CandyButtons; the hook is the shell's own state.
void install_widgets(ShellState& shell);
