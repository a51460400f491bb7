#pragma once
// The named option lists of scanner settings as the items a combo box is filled with (see
// vocabulary_ui/option_combos.h). The grid's in-cell editor passes its column header as the
// list name, so those names equal the headers.

#include <QList>
#include <QString>
#include <QStringList>

#include "vocabulary/option_catalogue.h"

// The fixed items a prefix kind puts before a list. Each test is made on its own, in order:
// odd "None", 2 "", 3 "Search", 4 "Off", 6 "0", 8 "Auto" (so 3 gives "None", "Search").
QStringList option_prefix_items(int prefix_kind);

// Every item a fill with these arguments appends, prefix items first. A name that matches no
// list gives the prefix items alone. item_prefix goes before each number of the generated
// number lists ("range99", ...) and is ignored by every other list.
QList<OptionItem> option_list_items(const QString& list_name, int prefix_kind,
                                    const QString& item_prefix = QString());
