#pragma once
// The bulk editors' windows as the shell reaches them by name.

#include <QPointer>
#include <QStringList>

struct CardSession;
struct ListSession;
struct ShellState;
struct WindowRegistry;
class SettingsStore;
class frm_dbase_superedit;
class frm_superedit;

// What the bulk editors read: the lists the channel editor edits; and the list settings, the card
// session, the shell's Sentinel folder and the settings the database editor finds its files by.
struct BulkSessions {
    ListSession& list;
    CardSession& card;
    ShellState& shell;
    SettingsStore& settings;
    WindowRegistry& windows;
};

// The bulk editors open now, each nullptr when none is: made afresh on every opening, deleted
// when it closes.
struct BulkWindows {
    QPointer<frm_superedit> channels;
    QPointer<frm_dbase_superedit> database;
};

// Registers "frm_superedit" and "frm_dbase_superedit" over the sessions s; windows names the
// open ones.
void install_bulk(const BulkSessions& s, BulkWindows& windows);

// The widest texts of a bulk editor's channel list, column by column: the number of a row of
// a long department and the longest frequency; the tag and place columns share what is left.
inline const QStringList kWidestRow = {QStringLiteral("999"), QStringLiteral("1300.000000"),
                                       QString(), QString()};
