#include "card_ui/frm_patrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card/card_write_lock.h"
#include "card/patrol_settings.h"
#include "card/scanner_detection.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_rows.h"
#include "card_ui/card_status_texts.h"
#include "card_ui/report_list.h"
#include "core/desktop_utils.h"
#include "core/file_helpers.h"
#include "core/settings_store.h"
#include "core_ui/list_view_helpers.h"
#include "editors/frm_edit_fav.h"
#include "editors/row_keys.h"
#include "listfiles/list_session.h"
#include "platform/desktop_services.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "store/list_tables.h"
#include "store/node_primitives.h"
#include "vocabulary_ui/option_combos.h"

namespace {

Qt::CheckState check_state(int value) {
    return value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}

int check_value(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked:
            return 1;
        case Qt::PartiallyChecked:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

// --- building ---

frm_patrol::frm_patrol(const CardSessions& sessions, QWidget* parent)
    : QDialog(parent), sessions_(sessions) {
    build();
    Form_Load();
}

frm_patrol::~frm_patrol() = default;

// --- loading and closing ---

void frm_patrol::Form_Load() {
    if (child_count(sessions_.shell.TreeView2, QStringLiteral("FAV-000")) > 0)
        mark_unsaved_systems_entry(sessions_.list.lists, 1);
    set_columns();
    card_file_format = 1;
    if (sessions_.shell.patrol_mode == 3) {
        setWindowTitle(QStringLiteral("Load Favorite File from Scanner"));
        Picture2_4->show();
    }
    fill_option_list(Combo3, QStringLiteral("range99"), 1, 100);
    const PatrolSettings s = load_patrol_settings(
        sessions_.settings, sessions_.list.settings.options, Combo3->count() - 1);
    Check8->setChecked(s.overwrite_same_name);
    Check9->setChecked(s.clear_browser);
    Check2->setChecked(s.location_control);
    Check5->setChecked(s.favorites_list);
    Check7->setChecked(s.quick_keys_after_upload);
    for (int k = 0; k < 10; ++k) start[k]->setCheckState(check_state(s.startup[k]));
    Check10[0]->setChecked(s.include_c);
    Check10[1]->setChecked(s.include_d);
    Check10[2]->setChecked(s.include_e);
    Combo3->setCurrentIndex(s.quick_key_position);
    fill_upload_list();
    load_extra_panels();
    sessions_.list.settings.options[CardOption::AdvancedLayout] = QStringLiteral("1");
    Command5_Click(1);
    index_changed = 0;
    apply_mode_layout();
    Picture3->set_detected(false);
    Timer1->start();
}

void frm_patrol::fill_upload_list() {
    ListView2->clear();
    for (const UploadListRow& row : build_upload_rows(sessions_.list.lists))
        mark_incomplete(add_upload_item(ListView2, row), row.incomplete);
}

void frm_patrol::Command5_Click(int index) {
    const bool advanced = index == 1;
    if (index != 0 && index != 1) return;
    Picture2_4->setVisible(advanced);
    Picture2_7->setVisible(advanced);
    Picture2_6->setVisible(!advanced);
    sessions_.list.settings.options[CardOption::AdvancedLayout] =
        advanced ? QStringLiteral("1") : QStringLiteral("0");
}

// What the opener changes for reading, writing and the service search.
void frm_patrol::apply_mode_layout() {
    if (sessions_.shell.patrol_mode == 3) {
        Picture2_7->hide();
        Check9->show();
        return;
    }
    Command10[2]->hide();
    Command10[3]->hide();
    if (sessions_.shell.patrol_mode == 4) {
        setWindowTitle(QStringLiteral("Upload Service Search"));
        Picture2_4->hide();
        Picture2_7->hide();
        Picture2_5->show();
    }
}

void frm_patrol::closeEvent(QCloseEvent* event) {
    run_closing_steps();
    QDialog::closeEvent(event);
}

void frm_patrol::done(int result) {
    run_closing_steps();
    QDialog::done(result);
}

void frm_patrol::run_closing_steps() {
    if (closing_done_) return;
    closing_done_ = true;
    Form_QueryUnload();
}

void frm_patrol::Form_QueryUnload() {
    if (index_changed == 1 && msg_box(QStringLiteral("Save new Favorites Config file?"),
                                      MsgButtons::YesNo) == MsgAnswer::Yes)
        Command6_Click(1);
    PatrolSettings s;
    s.location_control = Check2->isChecked();
    s.favorites_list = Check5->isChecked();
    s.quick_keys_after_upload = Check7->isChecked();
    for (int k = 0; k < 10; ++k) s.startup[k] = check_value(start[k]);
    Timer1->stop();
    Timer2->stop();
    s.overwrite_same_name = Check8->isChecked();
    s.clear_browser = Check9->isChecked();
    s.include_c = Check10[0]->isChecked();
    s.include_d = Check10[1]->isChecked();
    s.include_e = Check10[2]->isChecked();
    s.quick_key_position = std::max(Combo3->currentIndex(), 0);
    store_patrol_settings(sessions_.settings, sessions_.list.settings.options, s);
}

bool frm_patrol::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text3 && event->type() == QEvent::FocusOut) Text3_LostFocus();
    return QDialog::eventFilter(watched, event);
}

// --- detection ---

void frm_patrol::set_pause_clock(PauseClock* clock) {
    Picture3->set_pause_clock(clock);
}

QString frm_patrol::status_text() const {
    return Picture3->status_text();
}

void frm_patrol::set_status(const QString& text) {
    Picture3->set_status(text);
}

bool frm_patrol::scanner_detected() const {
    return Picture3->detected();
}

void frm_patrol::Timer1_Timer() {
    Timer1->stop();
    Command2_Click();
}

void frm_patrol::Command2_Click() {
    ubcdx36_folder = false;
    ubcd3600_model = false;
    sessions_.shell.sds_detected = false;
    card_folder.clear();
    Picture2_5->setEnabled(false);
    if (!Picture3->begin_detection(sessions_.list.settings)) return;
    DetectionRequest request;
    request.candidates = card_candidates(sessions_.card, sessions_.settings);
    request.include_c = Check10[0]->isChecked();
    request.include_d = Check10[1]->isChecked();
    request.include_e = Check10[2]->isChecked();
    request.data_folder = sessions_.list.settings.data_folder;
    request.version_text = sessions_.shell.version_text;
    request.card_file_format = card_file_format;
    const DetectionResult r = detect_scanner(request, sessions_.settings);
    Picture3->end_detection();
    card_file_format = r.card_file_format;
    ubcdx36_folder = r.ubcdx36_folder;
    ubcd3600_model = r.ubcd3600_model;
    sessions_.shell.sds_detected = r.sds_detected;
    set_status(r.found
                   ? r.status_text
                   : scanner_not_found_text(chosen_card_root(sessions_.card, sessions_.settings)));
    // Found or not: another card may be chosen without reopening the window.
    choose_folder_button->show();
    if (!r.found) {
        show_place_boxes();
        Command2->setEnabled(true);
        return;
    }
    card_folder = r.card_folder;
    Picture3->set_detected(true);
    Picture2_5->setEnabled(true);
    Command3_Click();
}

void frm_patrol::choose_card_folder() {
    const QString folder = browse_for_folder(QStringLiteral("Choose Card Folder..."), 1);
    if (folder.isEmpty()) return;
    const QFileInfo chosen(folder);
    // The scanner's folder itself stands for the volume that holds it.
    const bool scanner_folder =
        chosen.fileName().compare(QStringLiteral("BCDx36HP"), Qt::CaseInsensitive) == 0 ||
        chosen.fileName().compare(QStringLiteral("UBCDx36"), Qt::CaseInsensitive) == 0;
    choose_card_root(sessions_.card, sessions_.settings,
                     scanner_folder ? chosen.absolutePath() : chosen.absoluteFilePath());
    Command2_Click();
}

void frm_patrol::Command14_Click() {
    url_opener().open_url(QUrl::fromLocalFile(
        QDir(sessions_.list.settings.data_folder).filePath(QStringLiteral("drivetest.txt"))));
}

void frm_patrol::Picture3_DblClick() {
    show_place_boxes();
}

void frm_patrol::Command6_Click(int index) {
    if (!scanner_detected()) {
        set_status(kNotDetected);
        return;
    }
    switch (index) {
        case 1: {
            if (msg_box(QStringLiteral("Ok to overwrite config file in scanner?"),
                        MsgButtons::YesNo) != MsgAnswer::Yes)
                return;
            // The backup and the index after it are written under the card's index lock.
            const QString list_folder = favorites_folder(card_folder);
            const CardWriteLock lock(sessions_.card.write_lock_held, list_folder);
            if (lock.refused()) return Picture3->tell(card_busy_report(list_folder));
            // Without its backup the old index is not given up.
            const CardWriteResult backup = backup_card_index(card_folder);
            if (!backup.ok) {
                set_status(write_error_text(backup));
                return;
            }
            if (save_favie(card_index_path(card_folder))) index_changed = 0;
            break;
        }
        case 2:
            if (msg_box(QStringLiteral("Are you sure you want to delete the selected files?"),
                        MsgButtons::YesNo) != MsgAnswer::Yes)
                return;
            ListView1->remove_checked();
            break;
        case 3:
            ListView1->check_all();
            break;
        case 4:
            close();
            break;
        default:
            break;
    }
}

void frm_patrol::Command8_Click(int index) {
    if (ListView1->topLevelItemCount() == 0) return;
    if (index == 2) return ListView1_DblClick();
    if (index == 3) return ListView2_DblClick();
    ListView1->move_row(ListView1->selected_row(), index == 1 ? -1 : 1);
}

void frm_patrol::Command12_Click(int index) {
    if (index == 0) ListView1->set_column(CardColumn::kMonitor, QStringLiteral("On"));
}

void frm_patrol::ListView1_Click() {
    if (ListView1->topLevelItemCount() == 0) return;
    if (QTreeWidgetItem* item = ListView1->selected_row()) setWindowTitle(listitem_key(item));
}

void frm_patrol::ListView1_DblClick() {
    if (ListView1->topLevelItemCount() == 0) return;
    QTreeWidgetItem* item = ListView1->selected_row();
    const int position = item ? ListView1->indexOfTopLevelItem(item) + 1 : 1;
    const QPointer<frm_patrol> self(this);
    const bool applied = edit_fav_entry(ListView1, position, card_folder, true);
    if (self && applied) save_favie(card_index_path(card_folder));
}

void frm_patrol::ListView2_Click() {
    if (ListView2->topLevelItemCount() == 0) return;
    QTreeWidgetItem* item = selected_report_row(ListView2);
    if (!item) return;
    setWindowTitle(listitem_key(item));
    const UploadListRow row = upload_row_of(item);
    Check4->setChecked(row.monitor == QStringLiteral("On"));
    Check3->setChecked(row.location == QStringLiteral("On"));
}

void frm_patrol::ListView2_DblClick() {
    if (ListView2->topLevelItemCount() == 0) return;
    QTreeWidgetItem* item = selected_report_row(ListView2);
    if (!item) return;
    edit_fav_entry(ListView2, ListView2->indexOfTopLevelItem(item) + 1, card_folder, false);
}

void frm_patrol::Command7_Click() {
    index_changed = 1;
    QTreeWidgetItem* item = selected_report_row(ListView2);
    if (!item) return;
    UploadListRow row = upload_row_of(item);
    row.location = on_off(Check3->isChecked());
    row.monitor = on_off(Check4->isChecked());
    show_upload_row(item, row);
}
