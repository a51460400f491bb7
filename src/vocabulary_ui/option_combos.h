#pragma once
// Filling combo boxes with the named option lists of scanner settings.

#include <QString>

#include "vocabulary/option_lists.h"

class QComboBox;

// Empties box and fills it with option_list_items(list_name, prefix_kind, item_prefix).
// A select index of 100 + n then selects item n, counted from 0 with the prefix items, and
// runs the box's selection reaction (see select_combo_index); a smaller index, or an n past
// the last item, leaves nothing selected. Emptying and filling run no reaction. A non-zero
// hide flag hides the box while it is filled and shows it afterwards, also when it was hidden
// before. Service types carry their number as item data: box->itemData(i).toInt().
void fill_option_list(QComboBox* box, const QString& list_name, int prefix_kind, int select_index,
                      const QString& item_prefix = QString(), int hide_flag = 0);
