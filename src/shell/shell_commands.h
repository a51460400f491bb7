#pragma once
// Registers the commands of the main window's menus and toolbar that the shell owns or
// routes: the Options, Setup, Scanner, Tools and Help menus, the toolbar and the browser's
// "+", "-" and "<>" buttons.
struct ShellSessions;

void register_shell_commands(const ShellSessions& s);
