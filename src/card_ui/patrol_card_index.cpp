/*
 * Keeps the card list and the card's index in step in both directions. read fills the list and
 * both boxes from the index, then offers the list files that no line names. save goes the other
 * way: it takes in the card's present index through catch_up and turns the rows into lines, and
 * save_after_backup puts a copy of the old index before that. The rows of the grid are the state
 * these methods share, while the folder and the tag are asked for anew through callbacks.
 */
#include "card_ui/patrol_card_index.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QSet>
#include <QTreeWidget>
#include <utility>

#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card/card_write_lock.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_rows.h"
#include "card_ui/patrol_form.h"
#include "core_ui/list_view_helpers.h"
#include "editors/row_keys.h"
#include "listfiles/list_session.h"

PatrolCardIndex::PatrolCardIndex(const PatrolForm& form, ListSession& list, CardSession& card,
                                 std::function<QString()> card_folder, std::function<QString()> tag)
    : form_(form),
      list_(list),
      card_(card),
      card_folder_(std::move(card_folder)),
      tag_(std::move(tag)) {}

void PatrolCardIndex::read() {
    CardListGrid* list = form_.ListView1;
    form_.Combo2->clear();
    form_.Combo8->clear();
    list->clear();
    const QString card_folder = card_folder_();
    const CardIndex index = read_card_index(card_folder);
    const QDir lists(favorites_folder(card_folder));
    // Files on passed-over lines count as named as well, so the search for unindexed files below
    // does not take them for files without a line.
    QStringList named;
    for (const CardListRow& row : index.rows) named << row.column(CardColumn::kFile);
    for (const PassedOverLine& p : index.passed_over) named << p.file;
    const QStringList cleared =
        clear_cut_writes_unless_busy(card_.write_lock_held, favorites_folder(card_folder), named,
                                     is_numbered_list_file, card_folder);
    for (const CardListRow& row : index.rows) {
        mark_incomplete(
            add_card_item(list, row),
            incomplete_card_file(list_.lists, lists.filePath(row.column(CardColumn::kFile))));
        const QString name = row.column(CardColumn::kName);
        const QString key = row.column(CardColumn::kQuickKey);
        // Both boxes carry the list number as item data, so the text is free for display: a list
        // Home with quick key 3 reads "Home / FQK: 3", and with Off just "Home".
        for (QComboBox* box : {form_.Combo2, form_.Combo8})
            box->addItem(
                key == QStringLiteral("Off") ? name : name + QStringLiteral(" / FQK: ") + key,
                list_number_of_file(row.column(CardColumn::kFile)));
    }
    list->took_reading(lists.path());
    QStringList passed_over;
    for (const PassedOverLine& p : index.passed_over)
        passed_over << p.file + QStringLiteral(" (") + p.reason + u')';
    form_.Picture3->append_status(
        reading_notes(index.refused,
                      passed_over.isEmpty() ? QString()
                                            : QStringLiteral(" Passed over in f_list.cfg: ") +
                                                  passed_over.join(QStringLiteral(", ")) + u'.',
                      cleared));
    // An index that could not be opened gives an empty path instead of the folder: with no lines
    // read, any list file would look unindexed.
    offer_unindexed_files(unindexed_list_files(index.opened ? lists.path() : QString(), named,
                                               is_numbered_list_file));
}

// Hands the panel two steps: add_rows puts the files in the grid and both boxes, and the last
// callback writes the index. Both capture by reference what lives only during this call, so they
// must not be kept for later.
void PatrolCardIndex::offer_unindexed_files(const QStringList& files) {
    const QString card_folder = card_folder_();
    const auto add_rows = [this, &files, &card_folder] {
        for (const QString& file : files) {
            const CardListRow row = orphan_row(file, card_folder);
            // Positions count from 1, so a result above 0 means the row is there already and the
            // file is not added twice.
            if (find_listitem_index(form_.ListView1, row.key) > 0) continue;
            add_card_item(form_.ListView1, row);
            for (QComboBox* box : {form_.Combo2, form_.Combo8})
                box->addItem(row.column(CardColumn::kName), list_number_of_file(file));
        }
    };
    form_.Picture3->offer_unindexed_files(
        files, QStringLiteral("f_list.cfg"), favorites_folder(card_folder), add_rows,
        [this, &card_folder] { return save(card_index_path(card_folder)); });
}

CardIndex PatrolCardIndex::catch_up() {
    CardListGrid* list = form_.ListView1;
    const QString card_folder = card_folder_();
    CardIndex now = read_card_index(card_folder);
    // Taken before the grid changes, as afterwards a row just gained could not be told from the
    // old ones.
    QSet<QString> shown;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        shown.insert(listitem_key(list->topLevelItem(i)));
    list->catch_up(now, favorites_folder(card_folder), card_index_columns(),
                   card_index_path(card_folder));
    // A row the card gained keeps its keys' texts as the card's own rows do.
    for (const CardListRow& row : now.rows)
        if (!shown.contains(row.key))
            if (const int at = find_listitem_index(list, row.key); at > 0)
                show_row_keys(list->topLevelItem(at - 1), {row.startup_keys, row.quick_keys});
    return now;
}

// Asks with both the number and the file name a new list of that number would get.
bool PatrolCardIndex::number_taken(int number) const {
    return form_.ListView1->number_taken(number, new_list_file_name(number));
}

bool PatrolCardIndex::save(const QString& index_path) {
    CardListGrid* list = form_.ListView1;
    bool busy_cursor = false;
    // Builds the lines from the rows as they stand when it runs, so it belongs after the catch-up
    // callback. index.keys follows the order of the rows.
    const auto rows = [this, list, &busy_cursor] {
        // Override cursors stack in Qt, so busy_cursor records that one was set; when the write
        // ends before the rows are asked for, it stays false and nothing is restored.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        busy_cursor = true;
        QList<CardListRow> rows;
        IndexFromRows index;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            rows << card_row_of(list->topLevelItem(i));
            index.keys << rows.last().key;
        }
        index.lines = card_index_lines(rows, tag_());
        // The index cleans the quick keys and number tags; the rows show them as written.
        for (int i = 0; i < rows.size(); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            item->setText(CardColumn::kQuickKey, rows[i].column(CardColumn::kQuickKey));
            item->setText(CardColumn::kNumberTag, rows[i].column(CardColumn::kNumberTag));
        }
        return index;
    };
    const CardStepReport r = write_index_from_rows(
        card_.write_lock_held, index_path, {[this] { return index_now(catch_up()); }, rows, {}});
    if (busy_cursor) QApplication::restoreOverrideCursor();
    form_.Picture3->tell(r);
    // The grid is told only after a successful write, since after a failed one the card still has
    // the old index.
    if (r.ok) list->wrote_index();
    return r.ok;
}

bool PatrolCardIndex::save_after_backup() {
    const QString card_folder = card_folder_();
    const QString list_folder = favorites_folder(card_folder);
    // Held until the method returns, so one lock spans both the backup and the write.
    const CardWriteLock lock(card_.write_lock_held, list_folder);
    if (lock.refused()) {
        form_.Picture3->tell(card_busy_report(list_folder));
        return false;
    }
    const CardWriteResult backup = backup_card_index(card_folder);
    if (!backup.ok) {
        form_.Picture3->set_status(write_error_text(backup));
        return false;
    }
    return save(card_index_path(card_folder));
}
