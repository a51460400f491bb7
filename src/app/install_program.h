#pragma once
// Installs every subsystem into the shell: the commands behind the menus, the procedures the
// main window calls by name and the windows it opens. The program's main runs it once before
// the main window loads; the end-to-end tests run it too.
void install_program();
