#pragma once
// The bulk editors' windows as the shell reaches them by name.

// Registers "frm_superedit" and "frm_dbase_superedit".
void install_bulk();

#include <QStringList>

// The widest texts of a bulk editor's channel list, column by column: the number of a row of
// a long department and the longest frequency; the tag and place columns share what is left.
inline const QStringList kWidestRow = {QStringLiteral("999"), QStringLiteral("1300.000000"),
                                       QString(), QString()};
