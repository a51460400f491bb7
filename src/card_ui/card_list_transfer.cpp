#include "card_ui/card_list_transfer.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>
#include <utility>

#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_write_lock.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_rows.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/config_index.h"
#include "listfiles/fav_lists.h"
#include "listfiles/list_guard.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"
#include "store/list_tables.h"

namespace {

// While a transfer runs the window's buttons are disabled; those that were enabled come back
// when it ends, unless the window has gone meanwhile.
class BusyButtons {
  public:
    explicit BusyButtons(QWidget* window) : window_(window) {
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
    QPointer<QWidget> window_;
    QList<QPointer<QPushButton>> disabled_;
};

// The file names every list line of the card's index names, its file on the card or not.
QStringList index_file_names(const CardIndex& index) {
    QStringList names;
    for (const CardListRow& row : index.rows) names << row.column(CardColumn::kFile);
    for (const PassedOverLine& line : index.passed_over) names << line.file;
    return names;
}

}  // namespace

CardListTransfer::CardListTransfer(ListSession& list, CardSession& card,
                                   CardListTransferCalls calls)
    : list_(list), card_(card), calls_(std::move(calls)), window_(calls_.window) {}

std::optional<QList<QTreeWidgetItem*>> CardListTransfer::rows_to_read(
    int index, const QComboBox* open_box) const {
    CardListGrid* list = calls_.card_list;
    QList<QTreeWidgetItem*> rows;
    if (index == 0) {
        if (open_box->currentIndex() < 0) {
            msg_box(QStringLiteral("Please select a favorite file."));
            return std::nullopt;
        }
        const int at = find_listitem_index(
            list, card_list_key(open_box->itemData(open_box->currentIndex()).toInt()));
        if (at > 0) rows << list->topLevelItem(at - 1);
        return rows;
    }
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        if (index == 2 || item->checkState(0) == Qt::Checked) rows << item;
    }
    return rows;
}

bool CardListTransfer::read_lists(const QList<QTreeWidgetItem*>& rows, bool status_per_list) {
    BusyButtons busy(calls_.window);
    if (status_per_list) calls_.card_list->setEnabled(false);
    // The rows are read as they stand now; the window may go while the reader yields.
    QList<CardListRow> wanted;
    for (const QTreeWidgetItem* item : rows) wanted << card_row_of(item);
    const QPointer<QWidget> window = window_;
    CardPanel* panel = calls_.panel;
    const ListsRead read = read_card_lists(
        list_.document(), calls_.card_folder(), wanted,
        [panel, status_per_list](const QString& file) {
            if (status_per_list) panel->set_status(QStringLiteral("Wait reading data: ") + file);
        },
        [window] { return bool(window); });
    if (read.stopped) return false;
    show_lists_load_outcome(list_.document(), read.lists);
    if (status_per_list) calls_.card_list->setEnabled(true);
    if (!read.failed.isEmpty())
        msg_box(QStringLiteral("These lists could not be read from the card: ") +
                read.failed.join(QStringLiteral(", ")));
    return bool(window);
}

// A list the store holds only in part would replace a card file by less: when a checked
// upload row's list is one, nothing is written, so the card stays as it was. True then.
bool CardListTransfer::refuse_incomplete_uploads() {
    QStringList incomplete;
    for (int i = 0; i < calls_.upload_list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* upload = calls_.upload_list->topLevelItem(i);
        if (upload->checkState(0) != Qt::Checked) continue;
        const QString why =
            incomplete_list_text(list_.lists, upload->text(0).toInt(), ListTarget::Card);
        if (!why.isEmpty()) incomplete << why;
    }
    if (incomplete.isEmpty()) return false;
    calls_.panel->set_status(QStringLiteral("Error: nothing was written to the card."));
    msg_box(incomplete.join(u'\r'));
    return true;
}

// The card list's rows an upload of this name overwrites: those of the same name whose file
// lies in the card's list folder.
QList<QTreeWidgetItem*> CardListTransfer::rows_named(const QString& name) const {
    QList<QTreeWidgetItem*> matches;
    for (int c = 0; c < calls_.card_list->topLevelItemCount(); ++c) {
        QTreeWidgetItem* row = calls_.card_list->topLevelItem(c);
        if (row->text(CardColumn::kName) != name ||
            !is_bare_file_name(row->text(CardColumn::kFile)))
            continue;
        matches << row;
    }
    return matches;
}

// Writes the list of one checked upload row to the card: onto the file of the card list's rows
// of its name where "Overwrite files with same name" is ticked and there are such rows, else
// as a new file under the card's first free number, which the card list shows then. A file
// changed on the card since the window read it is replaced only on the user's yes. False when
// the window went while the list was written.
bool CardListTransfer::write_upload(QTreeWidgetItem* upload, UploadRun& run) {
    const QPointer<QWidget> window = window_;
    CardListGrid* card_list = calls_.card_list;
    UploadListRow upload_row = upload_row_of(upload);
    const QString name = upload_list_name(upload_row.name, upload_row.file);
    upload_row.name = name;
    show_upload_row(upload, upload_row);
    // Each write meets the card as it is now, not as the run found it: while a question of an
    // earlier write was open, another program may have added a list and taken its number.
    const QStringList indexed = index_file_names(calls_.catch_up());

    const QList<QTreeWidgetItem*> matches =
        calls_.overwrite_same_name->isChecked() ? rows_named(name) : QList<QTreeWidgetItem*>();
    const QString card_folder = calls_.card_folder();
    const QString folder = favorites_folder(card_folder);
    UploadTarget target{upload_row.number, name, {}, {}, {}, false};
    if (matches.isEmpty()) {
        // A new list's number claimed on the card; nothing when none was, the failure noted in
        // the run, or when the user said no.
        ListClaim claim = claim_new_list_file(
            list_.document(), card_folder, name, run.spent,
            [card_list](int n) { return card_list->number_taken(n, new_list_file_name(n)); },
            [card_list, &folder](const QString& file, bool* asked) {
                return card_list->may_overwrite(folder, file, QString(), asked);
            });
        if (!claim.failure.isEmpty()) run.failures << claim.failure;
        if (!claim.file) return true;
        target.number = claim.file->number;
        target.file = claim.file->file;
        target.path = claim.file->path;
        target.asked = claim.file->asked;
    } else {
        target.file = matches.last()->text(CardColumn::kFile);
        if (!card_list->may_overwrite(folder, target.file, matches.last()->text(CardColumn::kName),
                                      &target.asked))
            return true;
        target.path = card_list_path(card_folder, target.file);
    }
    const UploadWrite written = write_upload_list(list_.document(), run, target, indexed,
                                                  [window] { return bool(window); });
    if (written == UploadWrite::Stopped) return false;
    if (written == UploadWrite::NotWritten) return true;
    card_list->wrote_file(folder, target.file);
    const CardListRow card_row = card_row_of_upload(
        list_.lists, upload_row, target.number.value_or(0), target.file, target.path);
    if (matches.isEmpty()) {
        add_card_item(card_list, card_row);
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

bool CardListTransfer::write_lists() {
    if (refuse_incomplete_uploads()) return false;
    const QString folder = favorites_folder(calls_.card_folder());
    if (const CardStepReport made = make_list_folder(folder); !made.ok) {
        calls_.panel->tell(made);
        return false;
    }
    // Held from the first list to the index after the last: another program's Write All onto
    // this card waits here, then reads this one's lists and index before it takes a number.
    std::optional<CardWriteLock> lock;
    {
        BusyButtons busy(calls_.window);
        // The window is drawn while it waits, but runs no events: a timer of its own (the
        // detection's, which reads the card) must not run in the middle of its write.
        lock.emplace(
            card_.write_lock_held, folder,
            [window = calls_.window, panel = calls_.panel, folder, told = false]() mutable {
                if (!told) panel->set_status(card_wait_text(folder));
                told = true;
                window->repaint();
            });
    }
    if (lock->refused()) {
        calls_.panel->tell(card_busy_report(folder));
        return false;
    }
    UploadRun run;
    run.unsaved = list_.settings.unsaved_changes;
    {
        BusyButtons busy(calls_.window);
        for (int i = 0; i < calls_.upload_list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* upload = calls_.upload_list->topLevelItem(i);
            if (upload->checkState(0) != Qt::Checked) continue;
            if (!write_upload(upload, run)) return false;
        }
    }
    sync_folder(folder);
    // When no list reached the card its index has nothing new to name, and a card that took no
    // list would refuse the index as well: one failure, told once.
    const bool write_index = run.written > 0 || run.failures.isEmpty();
    const bool index_written = write_index && calls_.save_index();
    list_.settings.unsaved_changes = run.unsaved;
    if (index_written && run.failures.isEmpty()) return true;
    tell_unfinished(run, write_index, index_written);
    return false;
}

// The window stays open so that the user reads what did not reach the card; a new file no
// written index names goes again.
void CardListTransfer::tell_unfinished(const UploadRun& run, bool write_index, bool index_written) {
    const QString folder = favorites_folder(calls_.card_folder());
    const QString index_failure =
        write_index && !index_written ? calls_.panel->status_text() : QString();
    QList<CreatedListFile> taken_back;
    if (!index_failure.isEmpty()) {
        taken_back = take_back_created(list_.document(), run.created, folder);
        for (const CreatedListFile& f : taken_back)
            if (const int at = find_listitem_index(calls_.card_list, f.row_key); at > 0)
                delete calls_.card_list->takeTopLevelItem(at - 1);
    }
    const CardStepReport report = upload_run_report(run, index_failure, taken_back);
    if (!report.status.isEmpty()) calls_.panel->set_status(report.status);
    msg_box(report.message);
}
