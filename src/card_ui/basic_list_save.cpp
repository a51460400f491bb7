#include "card_ui/basic_list_save.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <utility>

#include "card/card_index.h"
#include "card/card_transfer_step.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_status_texts.h"
#include "card_ui/list_save_questions.h"
#include "card_ui/patrol_form.h"
#include "card_ui/report_list.h"
#include "core/quick_key_prefix.h"
#include "core_ui/list_view_helpers.h"
#include "editors/row_keys.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_session.h"

// Where the save goes: the list's number, its name and its row of the card list (none for a
// new list, nor for a list to overwrite that the card list lacks), with the quick key the
// panel gives it.
struct BasicListSave::Target {
    int number = 0;
    QString name;
    QTreeWidgetItem* row = nullptr;
    bool key_chosen = false;
    QString quick_key;
    bool copy_in_name = false;

    // The list's name as "Copy in Name" leaves it.
    QString named(const QString& name) const {
        return copy_in_name ? with_qkey_prefix(name, u'F', quick_key, QString()) : name;
    }
};

BasicListSave::BasicListSave(const PatrolForm& form, ListSession& list, BasicListSaveCalls calls)
    : form_(form), list_(list), calls_(std::move(calls)) {}

bool BasicListSave::choose_target(Target& t, bool overwrite) const {
    if (overwrite) {
        const std::optional<int> number = list_to_overwrite(form_.Combo8);
        if (!number) return false;
        t.number = *number;
        if ((t.row = form_.ListView1->row_of(t.number)))
            t.name = t.named(t.row->text(CardColumn::kName));
        return true;
    }
    if (!new_list_named(form_.Text2)) return false;
    CardListGrid* list = form_.ListView1;
    const auto free =
        free_list_number([list](int n) { return list->number_taken(n, new_list_file_name(n)); });
    if (!free) {
        form_.Picture3->set_status(kNoFreeNumber);
        return false;
    }
    t.number = *free;
    t.name = t.named(form_.Text2->text());
    return true;
}

// Writes the whole store as the list file at path under the list's name (entry 0 records it
// as the card copy); confirmed: the user agreed to replace the file as it is now. A failure
// is told once, with the list and the file.
bool BasicListSave::write_whole_store(const QString& name, const QString& path, bool confirmed) {
    const QString folder = favorites_folder(calls_.card_folder());
    const QString file = QFileInfo(path).fileName();
    if (!QDir().mkpath(folder)) {
        // Told as a failed write is: the list, its file, and that the card is as it was.
        const QString text =
            card_save_failure_text(name, path, QStringLiteral("its folder cannot be created"));
        form_.Picture3->tell({false, QStringLiteral("Error: ") + text, text});
        return false;
    }
    const StoreSave saved = save_store_to_card(list_.document(), path,
                                               {.card_copy = true, .confirmed = confirmed}, name);
    if (saved.report.ok) form_.ListView1->wrote_file(folder, file);
    form_.Picture3->tell(saved.report);
    return saved.report.ok;
}

// The saved list's row of the card list takes the basic panel's settings.
void BasicListSave::set_row(QTreeWidgetItem* row, const Target& t, bool added) const {
    using namespace CardColumn;
    row->setText(kName, t.name);
    row->setText(kMonitor, on_off(form_.Check5->isChecked()));
    row->setText(kLocation, on_off(form_.Check2->isChecked()));
    row->setText(kQuickKey, t.key_chosen ? t.quick_key : added ? QString() : QStringLiteral("Off"));
    row->setText(kNumberTag, form_.Text3->text());
    RowKeys keys = row_keys(row);
    keys.startup.set_all(true);
    keys.quick.set_all(true);
    show_row_keys(row, keys);
}

void BasicListSave::save() {
    using namespace CardColumn;
    CardPanel* panel = form_.Picture3;
    CardListGrid* list = form_.ListView1;
    if (!calls_.detected()) {
        panel->set_status(kNotDetected);
        return;
    }
    if (form_.ListView2->topLevelItemCount() == 0) {
        panel->set_status(QStringLiteral("No systems to upload"));
        return;
    }
    const QString tag = form_.Text3->text();
    if (tag.isEmpty() || tag == QStringLiteral("Off") || tag == QStringLiteral("None"))
        form_.Text3->setText(QStringLiteral("Off"));
    Target target;
    target.key_chosen = form_.Combo3->currentIndex() >= 1;
    target.quick_key = target.key_chosen ? form_.Combo3->currentText() : QString();
    target.copy_in_name = form_.Check6->isChecked() && target.key_chosen;
    const bool overwrite = form_.Option2[1]->isChecked();
    calls_.catch_up();
    if (!choose_target(target, overwrite)) return;
    const QString card_folder = calls_.card_folder();
    const QString file = new_list_file_name(target.number);
    const QString list_path = card_list_path(card_folder, file);
    bool asked = false;
    const QString card_name = target.row ? target.row->text(kName) : QString();
    if (!list->may_overwrite(favorites_folder(card_folder), file, card_name, &asked)) return;

    form_.Command13->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    panel->set_status(QStringLiteral("Please wait saving data"));
    form_.Timer2->start();
    const QPointer<CardPanel> self(panel);
    // The list goes first: an index line must name a list that reached the card.
    const bool list_written = write_whole_store(target.name, list_path, asked);
    QApplication::restoreOverrideCursor();
    if (!self) return;
    form_.Timer2->stop();
    if (!list_written) return;

    QTreeWidgetItem* row = target.row;
    const QStringList old_texts = row ? list->texts_of(row) : QStringList();
    const RowKeys old_keys = row_keys(row);
    const bool added = !overwrite;
    if (added) {
        QStringList columns(kCount, QString());
        columns[kFile] = file;
        columns[kIndex] = QStringLiteral("saved");
        columns[kOriginalFile] = list_path;
        row = add_listitem(list, card_list_key(target.number), columns);
    }
    if (row) set_row(row, target, added);
    if (!calls_.save_index()) {
        // The card keeps its old index, so the list shows it again.
        if (added)
            delete row;
        else if (row)
            list->show_texts(row, old_texts);
        if (!added) show_row_keys(row, old_keys);
        return;
    }
    panel->set_status(QStringLiteral("Save finished."));
}
