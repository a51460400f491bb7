#pragma once
// What the card windows are given by the composition root: the sessions they read and change,
// and the family's windows open now.

#include <QPointer>

struct CardSession;
struct CommandRegistry;
struct ListSession;
struct ShellState;
struct WindowRegistry;
class SettingsStore;
class frm_patrol;
class frm_patrol2;
class frm_system_importer;
class frm_system_saver;
class frm_system_selector;

// The two card windows' sessions: the lists they read into and write from, the card session
// (the card folder chosen, the locator, the clock), the shell's state (the opener's mode, the
// browser's tree, the service-search folder) and the settings the windows keep between runs.
struct CardSessions {
    ListSession& list;
    CardSession& card;
    ShellState& shell;
    SettingsStore& settings;
    WindowRegistry& windows;
    CommandRegistry& commands;
};

// The family's windows open now, each nullptr when none is. All but the importer are made
// afresh on every opening; each is owned by the main window and deleted when it closes.
struct CardWindows {
    QPointer<frm_patrol> patrol;
    QPointer<frm_patrol2> patrol2;
    QPointer<frm_system_saver> saver;
    QPointer<frm_system_selector> selector;
    QPointer<frm_system_importer> importer;
};
