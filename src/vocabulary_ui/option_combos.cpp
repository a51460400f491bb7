#include "vocabulary_ui/option_combos.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "vocabulary_ui/combo_selection.h"

namespace {

constexpr int kSelectBase = 100;

}  // namespace

void fill_option_list(QComboBox* box, const QString& list_name, int prefix_kind, int select_index,
                      const QString& item_prefix, int hide_flag) {
    if (!box) return;
    {
        // A box being emptied and refilled has not been chosen from: its owner's reaction
        // must not see the intermediate states Qt reports.
        const QSignalBlocker quiet(box);
        box->clear();
        if (hide_flag) box->hide();
        const QList<OptionItem> items = option_list_items(list_name, prefix_kind, item_prefix);
        QStringList texts;
        texts.reserve(items.size());
        for (const OptionItem& item : items) texts << item.text;
        box->addItems(texts);
        for (int i = 0; i < items.size(); ++i)
            if (items[i].data != 0) box->setItemData(i, items[i].data);
        box->setCurrentIndex(-1);  // Qt selects the first item it is given
    }
    if (select_index >= kSelectBase) {
        const int n = select_index - kSelectBase;
        if (n < box->count()) select_combo_index(box, n);
    }
    if (hide_flag) box->show();
}
