// The other edition's card window: the index editor over the card list.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTreeWidget>

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card/hp_card.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/frm_patrol2.h"
#include "card_ui/report_list.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/config_index.h"
#include "platform/numbers.h"
#include "platform/prompter.h"

// Edits the scanner's list index with ListView1 as the working copy. A clicked row fills Text2 and
// the two check boxes, Update writes them back, and sorting, moving, deleting and the orphan
// search change the rows further. index_changed marks rows that may differ from the card's index
// and is cleared here once Save has written it. The orphan search calls catch_up_with_card first,
// because card_number_taken answers from what the grid knows and does not read the card.
void frm_patrol2::ListView1_Click() {
    if (ListView1->topLevelItemCount() == 0) return;
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    Text2->setText(item->text(HpCardColumn::kName));
    Check3->setChecked(item->text(HpCardColumn::kLocation) == QStringLiteral("On"));
    Check4->setChecked(item->text(HpCardColumn::kMonitor) == QStringLiteral("On"));
}

// Writes to the current row, so without one it does nothing. This changes the grid and not the
// index file, which is why index_changed is raised.
void frm_patrol2::Command7_Click() {
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    item->setText(HpCardColumn::kName, Text2->text());
    item->setText(HpCardColumn::kLocation, on_off(Check3->isChecked()));
    item->setText(HpCardColumn::kMonitor, on_off(Check4->isChecked()));
    index_changed = 1;
}

void frm_patrol2::Command8_Click(int index) {
    if (ListView1->topLevelItemCount() == 0) return;
    ListView1->move_row(ListView1->currentItem(), index == 1 ? -1 : 1);
}

void frm_patrol2::Command6_Click(int index) {
    switch (index) {
        case 0:
            ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
            index_changed = 1;
            return;
        case 1:
            if (msg_box(QStringLiteral("Ok to overwrite favorites_lists.config file?"),
                        MsgButtons::YesNo) != MsgAnswer::Yes)
                return;
            // The index is backed up before it is overwritten, and a failed backup cancels the
            // save. When the write fails index_changed keeps its value, so the edits still count
            // as unsaved.
            if (!backup_index()) return;
            if (save_favie(hp_index_path(card_folder), QString())) index_changed = 0;
            return;
        case 2:
            ListView1->remove_checked();
            return;
        case 3:
            find_orphans();
            return;
        default:
            return;
    }
}

// Gives .hpd files in the list folder that no row names a row of their own. A file in the numbered
// form whose number has no row keeps its name and number; any other is copied under a free number
// first. So favorites_000012.hpd becomes list 12, named "Orphan 000012", while scan.hpd, if 15 is
// free, is copied to favorites_000015.hpd and listed as "scan.hpd". Files that get no number or
// cannot be copied are skipped and told together in the status.
void frm_patrol2::find_orphans() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    catch_up_with_card();
    const QDir folder(favorites_folder(card_folder));
    QSet<QString> named;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        named.insert(ListView1->topLevelItem(i)->text(HpCardColumn::kFile));
    QStringList failures;
    const QStringList files = folder.entryList({QStringLiteral("*.hpd")}, QDir::Files, QDir::Name);
    File1->clear();
    File1->addItems(files);
    for (const QString& file : files) {
        if (named.contains(file) || !is_bare_file_name(file)) continue;
        const bool numbered =
            is_hp_numbered_list_file(file) && !ListView1->row_of(hp_list_number_of_file(file));
        int number = 0;
        QString name = file;
        if (numbered) {
            number = hp_list_number_of_file(file);
            name = QStringLiteral("Orphan ") + file.mid(10, 6);
        } else {
            // A number whose file is on the card is that file's, orphan or not.
            const auto free = free_list_number([this](int n) { return card_number_taken(n); });
            if (!free) {
                failures << file + QStringLiteral(": ") + kNoFreeNumber;
                continue;
            }
            number = *free;
        }
        const QString target =
            QStringLiteral("favorites_") + pad_number(number, 6) + QStringLiteral(".hpd");
        // Every row must name a file that exists, so any other name is copied to the number's.
        if (target != file) {
            const CardWriteResult copied =
                copy_card_file(folder.filePath(file), folder.filePath(target));
            if (!copied.ok) {
                failures << write_error_text(copied);
                continue;
            }
            ListView1->wrote_file(folder.path(), target);
        }
        named.insert(target);
        add_listitem(ListView1, card_list_key(number),
                     {QStringLiteral("F-List"), name, target, QStringLiteral("Off"),
                      QStringLiteral("Off"), QString::number(number)});
    }
    QApplication::restoreOverrideCursor();
    index_changed = 1;
    ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
    if (!failures.isEmpty()) set_status(failures.join(QStringLiteral("; ")));
}

void frm_patrol2::offer_unindexed_files(const QStringList& files) {
    // The list of files is captured by reference, so add_rows may run only while this call lasts.
    const auto add_rows = [this, &files] {
        for (const QString& file : files) {
            const HpCardListRow row = hp_orphan_row(file);
            // A number that already has a row is passed over, so running this twice adds no second
            // row or combo box entry.
            if (ListView1->row_of(hp_list_number_of_file(file))) continue;
            add_listitem(ListView1, row.key, row.columns);
            for (QComboBox* box : {Combo1, Combo2}) {
                box->addItem(row.column(HpCardColumn::kName), hp_list_number_of_file(file));
                box->model()->sort(0);
                // Adding to an empty combo box makes its first item current. Setting -1 leaves no
                // list chosen, so the user has to pick one.
                box->setCurrentIndex(-1);
            }
        }
        ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
    };
    card_panel->offer_unindexed_files(
        files, QStringLiteral("favorites_lists.config"), favorites_folder(card_folder), add_rows,
        [this] { return save_favie(hp_index_path(card_folder), QString()); });
}

HpCardIndex frm_patrol2::catch_up_with_card() {
    // One reading serves both the grid and the caller, so the two work from the same state of the
    // card.
    HpCardIndex now = read_hp_card_index(card_folder);
    ListView1->catch_up(now, favorites_folder(card_folder), hp_index_columns(),
                        hp_index_path(card_folder));
    return now;
}

bool frm_patrol2::card_number_taken(int number) const {
    return ListView1->number_taken(number, hp_list_file_name(number));
}
