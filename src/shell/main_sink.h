#pragma once
// Shows the progress of list-file operations in the main window.

// Installs the main window's sink; nothing is shown before.
void install_main_sink();
