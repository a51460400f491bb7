/*
 * Saves the store as a numbered list on the card, or deletes such a list, and keeps the grid of
 * lists in step with the card's index. Both operations change the grid row first, then call
 * save_index, and undo the row change when it returns false. save gets its number from
 * target_number, which for a new list also takes the card's write lock; save owns that lock, so it
 * lasts until save returns. A failed step ends the operation and leaves the panel open; only
 * success closes it.
 */
#include "card_ui/hp_list_save.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <utility>

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/card_locator.h"
#include "card/card_transfer_step.h"
#include "card/hp_card.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/list_save_questions.h"
#include "card_ui/patrol2_form.h"
#include "card_ui/report_list.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/list_session.h"
#include "platform/prompter.h"

HpListSave::HpListSave(const Patrol2Form& form, ListSession& list, CardSession& card,
                       HpListSaveCalls calls)
    : form_(form), list_(list), card_(card), calls_(std::move(calls)) {}

// Returns the list number to write, or nothing when the save must stop. Overwriting takes the
// number of the list picked in Combo1 and leaves both new_row and lock as they came. For a new
// list the lock is put into the caller's variable, because a local one would be released on
// return, before the list is written.
std::optional<int> HpListSave::target_number(bool& new_row,
                                             std::optional<CardWriteLock>& lock) const {
    if (form_.Option1[1]->isChecked()) return list_to_overwrite(form_.Combo1);
    if (!new_list_named(form_.Text1)) return std::nullopt;
    // A new number is taken under the card's index lock, held until the list and the index
    // naming it are written, from the card as it is once the lock is held.
    const QString folder = favorites_folder(calls_.card_folder());
    lock.emplace(card_.write_lock_held, folder);
    if (lock->refused()) {
        form_.card_panel->tell(card_busy_report(folder));
        return std::nullopt;
    }
    calls_.catch_up();
    CardListGrid* list = form_.ListView1;
    // A candidate is checked by its number and by the file name it would get, so both have to be
    // unused.
    const auto free =
        free_list_number([list](int n) { return list->number_taken(n, hp_list_file_name(n)); });
    if (!free) {
        form_.card_panel->set_status(kNoFreeNumber);
        msg_box(kNoFreeNumber);
        return std::nullopt;
    }
    new_row = true;
    return free;
}

void HpListSave::save() {
    if (list_.store.tv_data.roots().empty()) {
        msg_box(QStringLiteral("No HPD file active, can not upload data."));
        return;
    }
    CardPanel* panel = form_.card_panel;
    CardListGrid* list = form_.ListView1;
    const QString card_folder = calls_.card_folder();
    const QString folder = favorites_folder(card_folder);
    // Brings the grid up to date before a list is chosen or its row looked up. On the way to a new
    // number, target_number does this again under the lock.
    calls_.catch_up();
    std::optional<CardWriteLock> lock;
    bool new_row = false;
    const std::optional<int> chosen = target_number(new_row, lock);
    if (!chosen) return;
    const int number = *chosen;
    const QString file = hp_list_file_name(number);
    bool asked = false;
    const QTreeWidgetItem* card_row = list->row_of(number);
    // A number without a row gives an empty name here.
    const QString card_name = card_row ? card_row->text(HpCardColumn::kName) : QString();
    // A no ends the save before the grid is changed. What asked comes back with is passed on to
    // save_index.
    if (!list->may_overwrite(folder, file, card_name, &asked)) return;
    if (const CardStepReport made = make_list_folder(folder); !made.ok) return panel->tell(made);
    panel->set_status(QStringLiteral("PLEASE WAIT - shaving file"));
    QTreeWidgetItem* item = nullptr;
    QStringList old_columns;
    if (new_row) {
        item = add_listitem(
            list, card_list_key(number),
            {QStringLiteral("F-List"), form_.Text1->text(), file, on_off(form_.Check2->isChecked()),
             on_off(form_.Check5->isChecked()), QString::number(number)});
        list->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
    } else if ((item = list->row_of(number))) {
        // The old texts are kept for undoing the change. Only the location and monitor columns are
        // updated: an overwritten list keeps its name, and Text1 counts for new lists alone.
        old_columns = list->texts_of(item);
        item->setText(HpCardColumn::kLocation, on_off(form_.Check2->isChecked()));
        item->setText(HpCardColumn::kMonitor, on_off(form_.Check5->isChecked()));
    }
    form_.Timer2->start();
    // The panel may be destroyed while save_index runs. The check after the call then returns
    // before the timer, the row or the panel is used again.
    const QPointer<CardPanel> self(panel);
    const bool saved = calls_.save_index(card_list_path(card_folder, file), asked,
                                         item ? item->text(HpCardColumn::kName) : file);
    if (!self) return;
    form_.Timer2->stop();
    if (!saved) {
        // The view goes back to what the card's index still says.
        if (new_row) {
            // Deleting a QTreeWidgetItem also takes it out of its tree, so no separate removal is
            // needed.
            delete item;
        } else if (item) {
            list->show_texts(item, old_columns);
        }
        return;
    }
    panel->set_status(QStringLiteral("Save ready"));
    calls_.close();
}

// The order protects the data: copy the list file, back up the index, write the index without the
// row, and only then remove the file. A failure at any step before the last leaves the list file
// where it was.
void HpListSave::delete_list() {
    if (form_.Combo1->currentIndex() < 0) {
        msg_box(QStringLiteral("Please select Favorite List"));
        return;
    }
    if (msg_box(
            QStringLiteral("Warning, all data in existing Favorite List will be lost, Continue?"),
            MsgButtons::YesNo) != MsgAnswer::Yes) {
        beep();
        return;
    }
    CardListGrid* list = form_.ListView1;
    const QString card_folder = calls_.card_folder();
    const int number = form_.Combo1->currentData().toInt();
    const QDir folder(favorites_folder(card_folder));
    const QString path = card_list_path(card_folder, hp_list_file_name(number));
    // Cuts the last four characters, so it relies on an extension of a dot and three letters:
    // abc.hpd becomes abc.bac in the same folder.
    const QString kept = path.chopped(4) + QStringLiteral(".bac");
    // The list file goes only once its copy and the index without it are on the card.
    if (QFileInfo::exists(path)) {
        const CardWriteResult copied = copy_card_file(path, kept);
        if (!copied.ok) {
            form_.card_panel->set_status(write_error_text(copied));
            return;
        }
    }
    // backup_index has already shown its own error when it returns false.
    if (!backup_index()) return;
    // The picked number may have no row in the grid; the index is then still written and the file
    // removed, with nothing to take out or put back.
    QTreeWidgetItem* row = list->row_of(number);
    const int at = row ? list->indexOfTopLevelItem(row) : -1;
    // takeTopLevelItem hands the row over to this method, which must either insert it again at its
    // old position or delete it.
    if (row) list->takeTopLevelItem(at);
    // The empty path and name stand where save passes those of a list: here only the index is to
    // be written.
    if (!calls_.save_index(QString(), false, QString())) {
        if (row) list->insertTopLevelItem(at, row);
        return;
    }
    delete row;
    QFile::remove(path);
    sync_folder(folder.path());
    calls_.close();
}

// A card without an index has nothing to back up, which counts as success so that the deletion can
// go on.
bool HpListSave::backup_index() const {
    const QString card_folder = calls_.card_folder();
    if (!QFileInfo::exists(hp_index_path(card_folder))) return true;
    const CardWriteResult r =
        copy_card_file(hp_index_path(card_folder), hp_index_backup_path(card_folder));
    if (!r.ok) form_.card_panel->set_status(write_error_text(r));
    return r.ok;
}
