// The card window's transfers: reading lists of the card into the store and writing open
// lists to the card with the index rewritten after them.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSet>
#include <QTreeWidget>
#include <optional>

#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card/card_write_lock.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_rows.h"
#include "card_ui/frm_patrol.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/config_index.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_guard.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "shell/store_calls.h"
#include "store/list_tables.h"
#include "store/store_state.h"

namespace {

// While a transfer runs the window's buttons are disabled; those that were enabled come back
// when it ends, unless the window has gone meanwhile.
class BusyButtons {
  public:
    explicit BusyButtons(frm_patrol* window) : window_(window) {
        for (QPushButton* b : window->findChildren<QPushButton*>())
            if (b->isEnabled()) {
                b->setEnabled(false);
                disabled_ << b;
            }
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyButtons() {
        QApplication::restoreOverrideCursor();
        if (!window_) return;
        for (const QPointer<QPushButton>& b : disabled_)
            if (b) b->setEnabled(true);
    }
    BusyButtons(const BusyButtons&) = delete;
    BusyButtons& operator=(const BusyButtons&) = delete;

  private:
    QPointer<frm_patrol> window_;
    QList<QPointer<QPushButton>> disabled_;
};

void init_all(StoreState& store) {
    if (store.hooks.init_all) store.hooks.init_all();
}

// The file names every list line of the card's index names, its file on the card or not.
QStringList index_file_names(const CardIndex& index) {
    QStringList names;
    for (const CardListRow& row : index.rows) names << row.column(CardColumn::kFile);
    for (const PassedOverLine& line : index.passed_over) names << line.file;
    return names;
}

// A list the store holds only in part would replace a card file by less: when a checked
// upload row's list is one, nothing is written, so the card stays as it was. True then.
bool refuse_incomplete_uploads(frm_patrol& w, const ListTables& tables) {
    QStringList incomplete;
    for (int i = 0; i < w.ListView2->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* upload = w.ListView2->topLevelItem(i);
        if (upload->checkState(0) != Qt::Checked) continue;
        const QString why = incomplete_list_text(tables, upload->text(0).toInt(), ListTarget::Card);
        if (!why.isEmpty()) incomplete << why;
    }
    if (incomplete.isEmpty()) return false;
    w.set_status(QStringLiteral("Error: nothing was written to the card."));
    msg_box(incomplete.join(u'\r'));
    return true;
}

// The card list's rows an upload of this name overwrites: those of the same name whose file
// lies in the card's list folder.
QList<QTreeWidgetItem*> rows_named(const frm_patrol& w, const QString& name) {
    QList<QTreeWidgetItem*> matches;
    for (int c = 0; c < w.ListView1->topLevelItemCount(); ++c) {
        QTreeWidgetItem* row = w.ListView1->topLevelItem(c);
        if (row->text(CardColumn::kName) != name ||
            !is_bare_file_name(row->text(CardColumn::kFile)))
            continue;
        matches << row;
    }
    return matches;
}

// A new list's number claimed on the card (see claim_new_list_file); nothing when none was,
// the failure noted in run, or when the user said no.
std::optional<NewListFile> claim_for_upload(frm_patrol& w, ListSession& list, UploadRun& run,
                                            const QString& name) {
    const QString folder = favorites_folder(w.card_folder);
    ListClaim claim = claim_new_list_file(
        list.document(), w.card_folder, name, run.spent,
        [&w](int n) { return w.card_number_taken(n); },
        [&w, &folder](const QString& file, bool* asked) {
            return w.ListView1->may_overwrite(folder, file, QString(), asked);
        });
    if (!claim.failure.isEmpty()) run.failures << claim.failure;
    return claim.file;
}

// Writes the list of one checked upload row to the card: onto the file of the card list's rows
// of its name where "Overwrite files with same name" is ticked and there are such rows, else
// as a new file under the card's first free number, which the card list shows then. A file
// changed on the card since the window read it is replaced only on the user's yes. False when
// the window went while the list was written.
bool write_upload(frm_patrol& w, ListSession& list, QTreeWidgetItem* upload, UploadRun& run) {
    const QPointer<frm_patrol> self(&w);
    UploadListRow upload_row = upload_row_of(upload);
    const QString name = upload_list_name(upload_row.name, upload_row.file);
    upload_row.name = name;
    show_upload_row(upload, upload_row);
    // Each write meets the card as it is now, not as the run found it: while a question of an
    // earlier write was open, another program may have added a list and taken its number.
    const QStringList indexed = index_file_names(w.catch_up_with_card());

    const QList<QTreeWidgetItem*> matches =
        w.Check8->isChecked() ? rows_named(w, name) : QList<QTreeWidgetItem*>();
    const QString folder = favorites_folder(w.card_folder);
    UploadTarget target{upload_row.number, name, {}, {}, {}, false};
    if (matches.isEmpty()) {
        const std::optional<NewListFile> claimed = claim_for_upload(w, list, run, name);
        if (!claimed) return true;
        target.number = claimed->number;
        target.file = claimed->file;
        target.path = claimed->path;
        target.asked = claimed->asked;
    } else {
        target.file = matches.last()->text(CardColumn::kFile);
        if (!w.ListView1->may_overwrite(folder, target.file,
                                        matches.last()->text(CardColumn::kName), &target.asked))
            return true;
        target.path = card_list_path(w.card_folder, target.file);
    }
    const UploadWrite written =
        write_upload_list(list.document(), run, target, indexed, [self] { return bool(self); });
    if (written == UploadWrite::Stopped) return false;
    if (written == UploadWrite::NotWritten) return true;
    w.ListView1->wrote_file(folder, target.file);
    const CardListRow card_row = card_row_of_upload(
        list.lists, upload_row, target.number.value_or(0), target.file, target.path);
    if (matches.isEmpty()) {
        add_card_item(w.ListView1, card_row);
        return true;
    }
    for (QTreeWidgetItem* item : matches) {
        CardListRow row = card_row_of(item);
        row.columns[CardColumn::kName] = name;
        for (int c = CardColumn::kMonitor; c <= CardColumn::kNumberTag; ++c)
            row.columns[c] = card_row.columns[c];
        row.startup_keys = card_row.startup_keys;
        row.quick_keys = card_row.quick_keys;
        show_card_row(item, row);
    }
    return true;
}

}  // namespace

void frm_patrol::command10_Click(int index) {
    if (!scanner_detected()) {
        set_status(QStringLiteral("Error: Scanner not detected."));
        return;
    }
    set_status(QStringLiteral("Wait reading data"));
    if (index == 4)
        for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
            ListView2->topLevelItem(i)->setCheckState(0, Qt::Checked);
    if (index == 5 && count_checked_listitems(ListView2) == 0) {
        msg_box(QStringLiteral("Error, no files selected for upload."));
        return;
    }
    if (index == 4 || index == 5) return write_lists();
    if (index != 0 && index != 2 && index != 3) return;

    QList<QTreeWidgetItem*> rows;
    if (index == 0) {
        if (Combo2->currentIndex() < 0) {
            msg_box(QStringLiteral("Please select a favorite file."));
            return;
        }
        const int at = find_listitem_index(
            ListView1, card_list_key(Combo2->itemData(Combo2->currentIndex()).toInt()));
        if (at > 0) rows << ListView1->topLevelItem(at - 1);
    } else {
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = ListView1->topLevelItem(i);
            if (index == 2 || item->checkState(0) == Qt::Checked) rows << item;
        }
    }
    const bool clear = index == 0 || Check9->isChecked();
    if (clear && !may_empty_store(sessions_.list.document())) return;
    if (clear) init_all(sessions_.list.store);
    const QPointer<frm_patrol> self(this);
    read_lists(rows, index == 2);
    if (!self) return;
    if (index == 2) {
        create_browser_tree(sessions_.list.store);
        close();
    } else {
        close();
        create_browser_tree(sessions_.list.store);
    }
}

void frm_patrol::read_lists(const QList<QTreeWidgetItem*>& rows, bool status_per_list) {
    const QPointer<frm_patrol> self(this);
    BusyButtons busy(this);
    if (status_per_list) ListView1->setEnabled(false);
    // The rows are read as they stand now; the window may go while the reader yields.
    QList<CardListRow> wanted;
    for (const QTreeWidgetItem* item : rows) wanted << card_row_of(item);
    const ListsRead read = read_card_lists(
        sessions_.list.document(), card_folder, wanted,
        [this, status_per_list](const QString& file) {
            if (status_per_list) set_status(QStringLiteral("Wait reading data: ") + file);
        },
        [self] { return bool(self); });
    if (read.stopped) return;
    show_lists_load_outcome(sessions_.list.document(), read.lists);
    if (status_per_list) ListView1->setEnabled(true);
    if (!read.failed.isEmpty())
        msg_box(QStringLiteral("These lists could not be read from the card: ") +
                read.failed.join(QStringLiteral(", ")));
}

void frm_patrol::write_lists() {
    if (refuse_incomplete_uploads(*this, sessions_.list.lists)) return;
    const QString folder = favorites_folder(card_folder);
    if (const CardStepReport made = make_list_folder(folder); !made.ok) return Picture3->tell(made);
    // Held from the first list to the index after the last: another program's Write All onto
    // this card waits here, then reads this one's lists and index before it takes a number.
    std::optional<CardWriteLock> lock;
    {
        BusyButtons busy(this);
        // The window is drawn while it waits, but runs no events: a timer of its own (the
        // detection's, which reads the card) must not run in the middle of its write.
        lock.emplace(sessions_.card.write_lock_held, folder,
                     [this, folder, told = false]() mutable {
                         if (!told) set_status(card_wait_text(folder));
                         told = true;
                         repaint();
                     });
    }
    if (lock->refused()) return Picture3->tell(card_busy_report(folder));
    UploadRun run;
    run.unsaved = sessions_.list.settings.unsaved_changes;
    {
        BusyButtons busy(this);
        for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
            QTreeWidgetItem* upload = ListView2->topLevelItem(i);
            if (upload->checkState(0) != Qt::Checked) continue;
            if (!write_upload(*this, sessions_.list, upload, run)) return;
        }
    }
    sync_folder(folder);
    // When no list reached the card its index has nothing new to name, and a card that took no
    // list would refuse the index as well: one failure, told once.
    const bool write_index = run.written > 0 || run.failures.isEmpty();
    const bool index_written = write_index && save_favie(card_index_path(card_folder));
    sessions_.list.settings.unsaved_changes = run.unsaved;
    if (index_written && run.failures.isEmpty()) {
        close();
        create_browser_tree(sessions_.list.store);
        return;
    }
    // The window stays open so that the user reads what did not reach the card.
    const QString index_failure = write_index && !index_written ? status_text() : QString();
    QList<CreatedListFile> taken_back;
    if (!index_failure.isEmpty()) {
        taken_back = take_back_created(sessions_.list.document(), run.created, folder);
        for (const CreatedListFile& f : taken_back)
            if (const int at = find_listitem_index(ListView1, f.row_key); at > 0)
                delete ListView1->takeTopLevelItem(at - 1);
    }
    const CardStepReport report = upload_run_report(run, index_failure, taken_back);
    if (!report.status.isEmpty()) set_status(report.status);
    msg_box(report.message);
}
