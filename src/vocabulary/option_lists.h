#pragma once
// Filling combo boxes with the named option lists of scanner settings. The grid's in-cell
// editor passes its column header as the list name, so those names equal the headers.

#include <QList>
#include <QString>
#include <QStringList>

#include "vocabulary/option_catalogue.h"

class QComboBox;

// The fixed items a prefix kind puts before a list. Each test is made on its own, in order:
// odd "None", 2 "", 3 "Search", 4 "Off", 6 "0", 8 "Auto" (so 3 gives "None", "Search").
QStringList option_prefix_items(int prefix_kind);

// Every item a fill with these arguments appends, prefix items first. A name that matches no
// list gives the prefix items alone. item_prefix goes before each number of the generated
// number lists ("range99", ...) and is ignored by every other list.
QList<OptionItem> option_list_items(const QString& list_name, int prefix_kind,
                                    const QString& item_prefix = QString());

// Empties box and fills it with option_list_items(list_name, prefix_kind, item_prefix).
// A select index of 100 + n then selects item n, counted from 0 with the prefix items, and
// runs the box's selection reaction (see select_combo_index); a smaller index, or an n past
// the last item, leaves nothing selected. Emptying and filling run no reaction. A non-zero
// hide flag hides the box while it is filled and shows it afterwards, also when it was hidden
// before. Service types carry their number as item data: box->itemData(i).toInt().
void fill_option_list(QComboBox* box, const QString& list_name, int prefix_kind, int select_index,
                      const QString& item_prefix = QString(), int hide_flag = 0);
