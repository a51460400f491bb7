#pragma once
// The command lines the windows send to a scanner: plain ASCII fields joined by "," and ended
// by one CR, never a line feed. Empty fields are part of the syntax and stay.

#include <QByteArray>
#include <QList>
#include <QString>

// One command line from its fields: "KEY","E","P" gives "KEY,E,P\r".
QByteArray VcCommand(const QList<QByteArray>& fields);

// The mode command of a jump-list item ("Scan Mode" gives "JPM,SCN_MODE\r"); "" for a text
// that is no jump-list item.
QByteArray VcModeCommand(const QString& jump_item);

// The jump-list items in the order the list shows them.
const QStringList& vc_jump_items();

// A key press ("KEY,<code>,P\r") or, with hold, the key held ("KEY,<code>,H\r").
QByteArray vc_key_command(const QByteArray& code, bool hold = false);

// "VOL,<level>\r" / "SQL,<level>\r".
QByteArray vc_volume_command(int level);
QByteArray vc_squelch_command(int level);

// The quick search of a frequency typed in MHz: "QSH," the MHz times 10000, rounded, then
// twelve commas. "" (nothing to send) when the text holds no number above 0.
QByteArray vc_quick_search_command(const QString& mhz_text);

// What the watchdog sends before it closes the port: a bare CR.
QByteArray vc_wake_command();
