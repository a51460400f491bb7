/*
 * Connects the dialog's widgets to handlers and hands the heavier work to helper objects built in
 * the constructor. Form_Load fills the widgets and starts Timer1; its tick runs detection, and a
 * card that is found sets card_folder, the file format and the model flags before its index is
 * read into ListView1. The helpers get the folder and the detected state through callbacks, so
 * they see the values of the moment they run. Edits raise index_changed, which a successful save
 * clears and the closing steps turn into a prompt. Closing can start from closeEvent or from done,
 * and both lead to the same run-once steps.
 */
#include "card_ui/frm_patrol.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "card/card_features.h"
#include "card/card_locator.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card/patrol_settings.h"
#include "card/scanner_detection.h"
#include "card_ui/basic_list_save.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_list_transfer.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_rows.h"
#include "card_ui/card_status_texts.h"
#include "card_ui/patrol_card_index.h"
#include "card_ui/patrol_detection.h"
#include "card_ui/report_list.h"
#include "card_ui/service_list_upload.h"
#include "core/desktop_utils.h"
#include "core/key_filters.h"
#include "core/number_text.h"
#include "core_ui/list_view_helpers.h"
#include "editors/frm_edit_fav.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/marking_key_filters.h"
#include "platform/desktop_services.h"
#include "platform/key_codes.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/node_primitives.h"
#include "store/store_state.h"
#include "vocabulary_ui/option_combos.h"

// --- building ---

frm_patrol::frm_patrol(const CardSessions& sessions, QWidget* parent)
    : QDialog(parent), sessions_(sessions) {
    // The form is set up before anything else because the following lines dereference ListView1
    // and copy widget pointers into the helpers' call structures.
    setup_form(this);
    ListView1->watch_file_menu_saves(&sessions_.card.file_menu_saves);
    detection_ = std::make_unique<PatrolDetection>(*this, sessions_);
    // These lambdas capture the window and not the values: card_folder is still empty here and
    // changes with each detection, so a copy taken now would stay empty.
    const auto folder = [this] { return card_folder; };
    const auto detected = [this] { return Picture3->detected(); };
    // The tag is worked out from the two model flags when the index asks for it, since detection
    // sets them long after this constructor has finished.
    index_ = std::make_unique<PatrolCardIndex>(
        *this, sessions_.list, sessions_.card, folder,
        [this] { return index_tag(ubcdx36_folder, ubcd3600_model); });
    // The helpers below borrow this raw pointer while index_ keeps ownership. index_ is declared
    // before transfer_, basic_save_ and services_, so it is destroyed after them and the pointer
    // holds for their whole life.
    PatrolCardIndex* index = index_.get();
    const auto catch_up = [index] { index->catch_up(); };
    const auto save_index = [index, folder] { return index->save(card_index_path(folder())); };
    // The values are positional and must follow the field order of CardListTransferCalls. The
    // transfer gets its own catch-up lambda because it returns the CardIndex just read, which the
    // shared catch_up discards.
    transfer_ = std::make_unique<CardListTransfer>(
        sessions_.list, sessions_.card,
        CardListTransferCalls{this, Picture3, ListView1, ListView2, Check8, folder,
                              [index] { return index->catch_up(); }, save_index});
    basic_save_ = std::make_unique<BasicListSave>(
        *this, sessions_.list, BasicListSaveCalls{detected, folder, catch_up, save_index});
    ServiceUploadCalls service;
    service.panel = Picture3;
    service.list = ListView1;
    service.not_detected = kNotDetected;
    service.detected = detected;
    service.card_folder = folder;
    service.file_name = new_list_file_name;
    service.catch_up = catch_up;
    service.save_index = save_index;
    service.columns = [](const QString& name, const ServiceListCopy& copied) {
        using namespace CardColumn;
        // The list is made kCount long first, because assigning through columns[...] needs the
        // element to exist. Columns not set below stay empty; a copied list number 7 is stored as
        // the text "7".
        QStringList columns(kCount, QString());
        columns[kName] = name;
        columns[kFile] = copied.file;
        columns[kMonitor] = QStringLiteral("On");
        columns[kLocation] = QStringLiteral("Off");
        columns[kIndex] = QString::number(copied.number);
        columns[kOriginalFile] = copied.path;
        return columns;
    };
    services_ = std::make_unique<ServiceListUpload>(Command11, service);
    // The signals are connected before loading. Should a load step make ListView1 report an edit,
    // the index_changed reset inside Form_Load drops it, so a freshly opened window does not ask
    // to save.
    wire();
    Form_Load();
}

// Defined here because the header only forward-declares the helper classes, and destroying a
// unique_ptr needs the complete type.
frm_patrol::~frm_patrol() = default;

// Array buttons pass their index through a captured copy of i, so one handler serves a whole
// group. The index ranges here must stay in step with the cases those handlers accept.
void frm_patrol::wire() {
    install_key_filter(Text3, [this](int code) { return Text3_KeyPress(code); });
    Text3->installEventFilter(this);
    connect(Timer2, &QTimer::timeout, this, &frm_patrol::Timer2_Timer);
    connect(Command13, &QPushButton::clicked, this, &frm_patrol::command13_Click);
    connect(Command9, &QPushButton::clicked, this, &frm_patrol::Command9_Click);
    // clicked, and activated on the next line, answer to the user and not to setChecked or
    // setCurrentIndex. Code that changes these widgets has to call the handler itself, as
    // load_extra_panels does for Check5.
    connect(Check5, &QCheckBox::clicked, this, &frm_patrol::Check5_Click);
    connect(Combo7, &QComboBox::activated, this, &frm_patrol::Combo7_Click);
    for (int i = 0; i < 2; ++i)
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    for (int i = 0; i < 9; ++i)
        connect(Command11[i], &QPushButton::clicked, this, [this, i] { Command11_Click(i); });
    connect(Timer1, &QTimer::timeout, this, &frm_patrol::Timer1_Timer);
    connect(Command15, &QPushButton::clicked, this, &frm_patrol::Command15_Click);
    connect(Picture3, &CardPanel::detect_clicked, this, &frm_patrol::Command2_Click);
    connect(Picture3, &CardPanel::double_clicked, this, &frm_patrol::Picture3_DblClick);
    connect(ListView1, &CardListGrid::edited, this, [this] { index_changed = 1; });
    connect(choose_folder_button, &QPushButton::clicked, this, &frm_patrol::choose_card_folder);
    connect(Command14, &QPushButton::clicked, this, &frm_patrol::Command14_Click);
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(0); });
    connect(Command7, &QPushButton::clicked, this, &frm_patrol::Command7_Click);
    for (int i = 0; i < 4; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    // Starts at 1 because Command6_Click has cases 1 to 4 and nothing for 0.
    for (int i = 1; i < 5; ++i)
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    // Index 1 is left out; command10_Click would return for it without transferring anything.
    for (int i : {0, 2, 3, 4, 5})
        connect(Command10[i], &QPushButton::clicked, this, [this, i] { command10_Click(i); });
    connect(ListView1, &QTreeWidget::itemClicked, this, &frm_patrol::ListView1_Click);
    connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frm_patrol::ListView1_DblClick);
    connect(ListView2, &QTreeWidget::itemClicked, this, &frm_patrol::ListView2_Click);
    connect(ListView2, &QTreeWidget::itemDoubleClicked, this, &frm_patrol::ListView2_DblClick);
}

// --- loading and closing ---

void frm_patrol::Form_Load() {
    // Has to come before fill_upload_list, which builds its rows from the same
    // sessions_.list.lists.
    if (child_count(sessions_.shell.TreeView2, QStringLiteral("FAV-000")) > 0)
        mark_unsaved_systems_entry(sessions_.list.lists, 1);
    set_columns();
    card_file_format = 1;
    if (sessions_.shell.patrol_mode == 3) {
        setWindowTitle(QStringLiteral("Load Favorite File from Scanner"));
        Picture2_4->show();
    }
    // Combo3 is filled before the settings are loaded because count() - 1 is passed along with
    // them; on an empty combo that would be -1.
    fill_option_list(Combo3, QStringLiteral("range99"), 1, 100);
    show_settings(load_patrol_settings(sessions_.settings, sessions_.list.settings.options,
                                       Combo3->count() - 1));
    fill_upload_list();
    load_extra_panels();
    sessions_.list.settings.options[CardOption::AdvancedLayout] = QStringLiteral("1");
    // Opens the window in the advanced layout whatever the stored option said. apply_mode_layout
    // must come later, since it hides frames that this call shows.
    Command5_Click(1);
    index_changed = 0;
    apply_mode_layout();
    Picture3->set_detected(false);
    Timer1->start();
}

void frm_patrol::fill_upload_list() {
    // clear() deletes the old items, so a QTreeWidgetItem pointer into ListView2 must not be kept
    // across this call.
    ListView2->clear();
    for (const UploadListRow& row : build_upload_rows(sessions_.list.lists))
        mark_incomplete(add_upload_item(ListView2, row), row.incomplete);
}

void frm_patrol::Command5_Click(int index) {
    const bool advanced = index == 1;
    // Indexes other than 0 and 1 leave both the frames and the stored option alone.
    if (index != 0 && index != 1) return;
    Picture2_4->setVisible(advanced);
    Picture2_7->setVisible(advanced);
    Picture2_6->setVisible(!advanced);
    sessions_.list.settings.options[CardOption::AdvancedLayout] =
        advanced ? QStringLiteral("1") : QStringLiteral("0");
}

// What the opener changes for reading, writing and the service search.
void frm_patrol::apply_mode_layout() {
    // Mode 3 swaps Picture2_7 for Check9, which command10_Click later reads to decide whether the
    // open store is emptied before lists are read in.
    if (sessions_.shell.patrol_mode == 3) {
        Picture2_7->hide();
        Check9->show();
        return;
    }
    // Outside mode 3 the two buttons that read several lists are hidden. Mode 4 also replaces both
    // advanced frames with Picture2_5, which stays disabled until a card is detected.
    Command10[2]->hide();
    Command10[3]->hide();
    if (sessions_.shell.patrol_mode == 4) {
        setWindowTitle(QStringLiteral("Upload Service Search"));
        Picture2_4->hide();
        Picture2_7->hide();
        Picture2_5->show();
    }
}

// QDialog's own closeEvent goes on to reject() and so to done() while the window is visible, which
// means both overrides can run for a single close.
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
    // Set before the steps run, because they can open message boxes and a second close arriving
    // meanwhile must not start them again.
    closing_done_ = true;
    Form_QueryUnload();
}

void frm_patrol::Form_QueryUnload() {
    // A Yes leads to Command6_Click(1), which asks once more before overwriting and needs a
    // detected card. Whatever comes of it, the close goes on and the settings below are stored.
    if (index_changed == 1 && msg_box(QStringLiteral("Save new Favorites Config file?"),
                                      MsgButtons::YesNo) == MsgAnswer::Yes)
        Command6_Click(1);
    const PatrolSettings s = settings();
    Timer1->stop();
    Timer2->stop();
    store_patrol_settings(sessions_.settings, sessions_.list.settings.options, s);
}

// Watches Text3 without consuming the event: the base class result is returned, so the line edit
// still handles its own loss of focus.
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
    // A QTimer repeats unless it is stopped, so this turns the first tick into a single detection
    // run.
    Timer1->stop();
    Command2_Click();
}

void frm_patrol::Command2_Click() {
    // Results of an earlier run are cleared first, so a detection that ends early does not leave
    // the folder or model of a previous card behind.
    ubcdx36_folder = false;
    ubcd3600_model = false;
    sessions_.shell.sds_detected = false;
    card_folder.clear();
    Picture2_5->setEnabled(false);
    // The current format goes in and a possibly different one comes back. With no result the
    // members stay cleared; with a result that has found false, the format and flags are taken
    // over but card_folder stays empty.
    const std::optional<DetectionResult> r = detection_->detect(card_file_format);
    if (!r) return;
    card_file_format = r->card_file_format;
    ubcdx36_folder = r->ubcdx36_folder;
    ubcd3600_model = r->ubcd3600_model;
    sessions_.shell.sds_detected = r->sds_detected;
    if (!r->found) {
        Command2->setEnabled(true);
        return;
    }
    // Must be set before Command3_Click, because the index reader fetches the folder through its
    // callback.
    card_folder = r->card_folder;
    Picture3->set_detected(true);
    Picture2_5->setEnabled(true);
    Command3_Click();
}

void frm_patrol::choose_card_folder() {
    // A chosen folder goes through the full detection again, so the format and model flags are
    // worked out for it too.
    if (detection_->choose_folder()) Command2_Click();
}

void frm_patrol::Command14_Click() {
    url_opener().open_url(QUrl::fromLocalFile(
        QDir(sessions_.list.settings.data_folder).filePath(QStringLiteral("drivetest.txt"))));
}

void frm_patrol::Picture3_DblClick() {
    show_place_boxes();
}

void frm_patrol::show_place_boxes() {
    detection_->show_place_boxes();
}

void frm_patrol::Command6_Click(int index) {
    if (!scanner_detected()) {
        set_status(kNotDetected);
        return;
    }
    switch (index) {
        case 1:
            // The flag is cleared only after the user agrees and save_after_backup reports
            // success; a refusal or a failed write leaves it set, so closing still asks.
            if (msg_box(QStringLiteral("Ok to overwrite config file in scanner?"),
                        MsgButtons::YesNo) == MsgAnswer::Yes &&
                index_->save_after_backup())
                index_changed = 0;
            break;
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
    // With 2 and 3 handled above, index 1 moves the row up by one (-1) and index 0 moves it down
    // (+1).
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
    // The editor takes positions counted from 1: the top row, index 0, becomes 1. With no row
    // selected the first one is edited.
    const int position = item ? ListView1->indexOfTopLevelItem(item) + 1 : 1;
    // The window may be destroyed while the edit is open, so self is tested before members such as
    // card_folder are touched again.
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
    // The outcome is not used: this edits a row of the upload list, and nothing is written to the
    // card's index here.
    edit_fav_entry(ListView2, ListView2->indexOfTopLevelItem(item) + 1, card_folder, false);
}

void frm_patrol::Command7_Click() {
    index_changed = 1;
    QTreeWidgetItem* item = selected_report_row(ListView2);
    if (!item) return;
    // The whole row is read, two fields are changed and the row is shown again, so its other
    // fields survive the update.
    UploadListRow row = upload_row_of(item);
    row.location = on_off(Check3->isChecked());
    row.monitor = on_off(Check4->isChecked());
    show_upload_row(item, row);
}

// --- the extra panels ---

void frm_patrol::load_extra_panels() {
    Combo7->clear();
    // Depends on fill_upload_list having run, as the entries are built from ListView2's rows: a
    // name A with file b.hpd, say, reads "A / b.hpd".
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const UploadListRow upload = upload_row_of(ListView2->topLevelItem(i));
        Combo7->addItem(upload.name + QStringLiteral(" / ") + upload.file);
    }
    services_->enable_found(sessions_.shell.service_search_folder);
    // Called directly so the box gets its colour before the user first clicks it.
    Check5_Click();
}

// --- the basic panel ---

bool frm_patrol::Text3_KeyPress(int key_code) {
    return filter_digit_key(sessions_.list, key_code);
}

void frm_patrol::Text3_LostFocus() {
    QString text = Text3->text();
    // The words of a number tag that is off are kept; only numbers are held to 0..99.
    if (text.isEmpty() || text == QStringLiteral("Off") || text == QStringLiteral("None")) return;
    Text3->setText(clamp_number_text(text, 0, 99, 0));
}

void frm_patrol::Check5_Click() {
    Check5->setStyleSheet(Check5->isChecked() ? QStringLiteral("background-color: white")
                                              : QStringLiteral("background-color: red"));
}

void frm_patrol::Combo7_Click() {
    Command13->setEnabled(true);
}

void frm_patrol::Timer2_Timer() {
    // Both the main window and its label can be missing, in which case the status keeps its
    // present text.
    if (mdi_editor_patrol* main = main_window(sessions_.shell); main && main->lbl_sys)
        set_status(main->lbl_sys->text());
    // Runs pending events inside this slot, so other handlers, even a close, may run before it
    // returns. Keep it last: nothing here may rely on members after it.
    QCoreApplication::processEvents();
}

void frm_patrol::command13_Click() {
    basic_save_->save();
}

// --- service search ---

void frm_patrol::Command11_Click(int index) {
    services_->click(index, sessions_.shell.service_search_folder);
}

void frm_patrol::up_service(const QString& name, const QString& source) {
    services_->upload(name, source);
}

// --- the profile rewriter ---

void frm_patrol::profile_all_on() {
    msg_box(QStringLiteral("fix"));
    if (!scanner_detected()) {
        set_status(kNotDetected);
        return;
    }
    // The path is built after the detection check because card_folder is empty until a card is
    // found.
    const QString path = scanner_profile_path(card_folder);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProfileRewrite r = rewrite_scanner_profile(path);
    QApplication::restoreOverrideCursor();
    // A profile that was not found is passed over silently; the status changes only when the file
    // was there and writing it failed.
    if (r.found && !r.write.ok) set_status(write_error_text(r.write));
}

void frm_patrol::Command9_Click() {
    profile_all_on();
}

void frm_patrol::Command15_Click() {
    profile_all_on();
}

// --- the card's index ---

void frm_patrol::Command3_Click() {
    index_->read();
}

CardIndex frm_patrol::catch_up_with_card() {
    return index_->catch_up();
}

bool frm_patrol::card_number_taken(int number) const {
    return index_->number_taken(number);
}

bool frm_patrol::save_favie(const QString& index_path) {
    return index_->save(index_path);
}

// --- transfers ---

void frm_patrol::command10_Click(int index) {
    if (!scanner_detected()) {
        set_status(QStringLiteral("Error: Scanner not detected."));
        return;
    }
    set_status(QStringLiteral("Wait reading data"));
    // Writing everything is done by ticking the upload rows and then taking the same path as
    // writing the selection. The empty-selection check below applies to index 5 alone.
    if (index == 4)
        for (int i = 0; i < ListView2->topLevelItemCount(); ++i)
            ListView2->topLevelItem(i)->setCheckState(0, Qt::Checked);
    if (index == 5 && count_checked_listitems(ListView2) == 0) {
        msg_box(QStringLiteral("Error, no files selected for upload."));
        return;
    }
    if (index == 4 || index == 5) {
        if (transfer_->write_lists()) {
            // With delete-on-close Qt puts the deletion off instead of destroying the window
            // inside close(), so sessions_ can still be used on the next line.
            close();
            create_browser_tree(sessions_.list.store);
        }
        return;
    }
    if (index != 0 && index != 2 && index != 3) return;

    const std::optional<QList<QTreeWidgetItem*>> rows = transfer_->rows_to_read(index, Combo2);
    if (!rows) return;
    // Index 0 replaces the open store outright; 2 and 3 add to it unless Check9 is ticked.
    const bool clear = index == 0 || Check9->isChecked();
    // The order protects the open store: the rows are settled first and consent is asked next, so
    // having nothing to read or a refusal returns before init_all runs.
    if (clear && !may_empty_store(sessions_.list.document())) return;
    if (clear && sessions_.list.store.hooks.init_all) sessions_.list.store.hooks.init_all();
    // A failed read leaves the window open and the browser tree as it was.
    if (!transfer_->read_lists(*rows, index == 2)) return;
    if (index == 2) {
        create_browser_tree(sessions_.list.store);
        close();
    } else {
        close();
        create_browser_tree(sessions_.list.store);
    }
}
