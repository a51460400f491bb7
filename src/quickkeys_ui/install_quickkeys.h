#pragma once
// The quick-key windows as the shell reaches them by name.

#include <QPointer>

struct CardSession;
struct ListSession;
struct ShellState;
struct WindowRegistry;
class SettingsStore;
class frm_qkey_browser;

// What the quick-key windows read: the lists whose layout the layout window edits, and the
// card session and the settings the overview finds the card with, and the shell's state (the
// main window both belong to).
struct QuickKeySessions {
    ListSession& list;
    CardSession& card;
    SettingsStore& settings;
    const ShellState& shell;
    WindowRegistry& windows;
};

// The overview while it is open, nullptr when it is not: one at a time.
struct QuickKeyWindows {
    QPointer<frm_qkey_browser> browser;
};

// Registers "frm_qkview" and "frm_qkey_browser" over the sessions s; windows names the open
// overview.
void install_quickkeys(const QuickKeySessions& s, QuickKeyWindows& windows);
