// The card window's index: the card's index read into the card list, what a write cut short
// left on the card, the list files no index line names, and the index written from the card
// list, brought up to the card's index first.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTreeWidget>

#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card/card_write_lock.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_rows.h"
#include "card_ui/frm_patrol.h"
#include "core_ui/list_view_helpers.h"
#include "editors/row_keys.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "store/list_tables.h"

// Rows flow both ways between the card's index and ListView1. Reading rebuilds the list and both
// combo boxes from scratch, then offers the list files that the index does not name. Writing goes
// through save_favie, which first merges the card's present index into the list, then turns the
// rows into lines, so entries the card gained meanwhile are not dropped. Row order matters
// throughout, as lines, keys and items are matched by position. Callers rely on save_favie's
// result to undo their own row changes.
void frm_patrol::Command3_Click() {
    Combo2->clear();
    Combo8->clear();
    ListView1->clear();
    const CardIndex index = read_card_index(card_folder);
    const QDir lists(favorites_folder(card_folder));
    // Files of passed-over lines count as named too, so that they are neither treated as leftovers
    // nor offered as lists missing from the index.
    QStringList named;
    for (const CardListRow& row : index.rows) named << row.column(CardColumn::kFile);
    for (const PassedOverLine& p : index.passed_over) named << p.file;
    const QStringList cleared =
        clear_cut_writes_unless_busy(sessions_.card.write_lock_held, favorites_folder(card_folder),
                                     named, is_numbered_list_file, card_folder);
    for (const CardListRow& row : index.rows) {
        mark_incomplete(add_card_item(ListView1, row),
                        incomplete_card_file(sessions_.list.lists,
                                             lists.filePath(row.column(CardColumn::kFile))));
        const QString name = row.column(CardColumn::kName);
        const QString key = row.column(CardColumn::kQuickKey);
        // A list "County" with key 12 reads "County / FQK: 12", with "Off" just "County". The
        // number goes along as data, because the text cannot be turned back into a list.
        for (QComboBox* box : {Combo2, Combo8})
            box->addItem(
                key == QStringLiteral("Off") ? name : name + QStringLiteral(" / FQK: ") + key,
                list_number_of_file(row.column(CardColumn::kFile)));
    }
    ListView1->took_reading(lists.path());
    QStringList passed_over;
    for (const PassedOverLine& p : index.passed_over)
        passed_over << p.file + QStringLiteral(" (") + p.reason + u')';
    Picture3->append_status(reading_notes(index.refused,
                                          passed_over.isEmpty()
                                              ? QString()
                                              : QStringLiteral(" Passed over in f_list.cfg: ") +
                                                    passed_over.join(QStringLiteral(", ")) + u'.',
                                          cleared));
    // An index that could not be opened names no files, so every list would look unindexed; the
    // empty path keeps the search off the card's folder.
    offer_unindexed_files(unindexed_list_files(index.opened ? lists.path() : QString(), named,
                                               is_numbered_list_file));
}

void frm_patrol::offer_unindexed_files(const QStringList& files) {
    // The files are captured by reference, so this may run only while the caller's list still
    // exists.
    const auto add_rows = [this, &files] {
        for (const QString& file : files) {
            const CardListRow row = orphan_row(file, card_folder);
            // Positions count from 1 and 0 means absent, so a list already shown is not added
            // twice.
            if (find_listitem_index(ListView1, row.key) > 0) continue;
            add_card_item(ListView1, row);
            for (QComboBox* box : {Combo2, Combo8})
                box->addItem(row.column(CardColumn::kName), list_number_of_file(file));
        }
    };
    Picture3->offer_unindexed_files(files, QStringLiteral("f_list.cfg"),
                                    favorites_folder(card_folder), add_rows,
                                    [this] { return save_favie(card_index_path(card_folder)); });
}

CardIndex frm_patrol::catch_up_with_card() {
    CardIndex now = read_card_index(card_folder);
    // The keys are noted before the merge, as afterwards new rows can no longer be told from old
    // ones.
    QSet<QString> shown;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        shown.insert(listitem_key(ListView1->topLevelItem(i)));
    ListView1->catch_up(now, favorites_folder(card_folder), card_index_columns(),
                        card_index_path(card_folder));
    // A row the card gained keeps its keys' texts as the card's own rows do.
    for (const CardListRow& row : now.rows)
        if (!shown.contains(row.key))
            if (const int at = find_listitem_index(ListView1, row.key); at > 0)
                show_row_keys(ListView1->topLevelItem(at - 1), {row.startup_keys, row.quick_keys});
    return now;
}

// The one test for a free number, shared by new lists and service uploads; it is only as fresh as
// the last catch-up.
bool frm_patrol::card_number_taken(int number) const {
    return ListView1->number_taken(number, new_list_file_name(number));
}

bool frm_patrol::save_favie(const QString& index_path) {
    // The rows callback may not run when the write stops early, so this flag tells whether there
    // is a cursor to restore.
    bool busy_cursor = false;
    const auto rows = [this, &busy_cursor] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_cursor = true;
        QList<CardListRow> rows;
        IndexFromRows index;
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
            rows << card_row_of(ListView1->topLevelItem(i));
            index.keys << rows.last().key;
        }
        index.lines = card_index_lines(rows, index_tag(ubcdx36_folder, ubcd3600_model));
        // The index cleans the quick keys and number tags; the rows show them as written.
        for (int i = 0; i < rows.size(); ++i) {
            // No item was added or removed since the rows were collected, so row i still belongs
            // to item i.
            QTreeWidgetItem* item = ListView1->topLevelItem(i);
            item->setText(CardColumn::kQuickKey, rows[i].column(CardColumn::kQuickKey));
            item->setText(CardColumn::kNumberTag, rows[i].column(CardColumn::kNumberTag));
        }
        return index;
    };
    // The catch-up is passed as a step of the write, ahead of the rows, so the lines are built
    // from a list that already includes the card's changes.
    const CardStepReport r =
        write_index_from_rows(sessions_.card.write_lock_held, index_path,
                              {[this] { return index_now(catch_up_with_card()); }, rows, {}});
    if (busy_cursor) QApplication::restoreOverrideCursor();
    Picture3->tell(r);
    if (r.ok) ListView1->wrote_index();
    return r.ok;
}
