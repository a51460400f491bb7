/*
 * Runs the dialog for a card with numbered list files: it detects the card, shows its index in
 * ListView1 and two combos, and saves, loads, deletes, backs up and edits lists. Form_Load
 * disables the card commands and starts Timer1, whose tick runs detection; a card that passes is
 * read by load_fav_list. Index writes go through save_favie, which catches the rows up with the
 * card inside the locked write. Editing handlers raise index_changed, and closing asks about it.
 * Steps that can let the window be destroyed while they run are followed by a QPointer check
 * before members are used.
 */
#include "card_ui/frm_patrol2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/card_locator.h"
#include "card/card_transfer_step.h"
#include "card/card_write_lock.h"
#include "card/hp_card.h"
#include "card/hp_card_backups.h"
#include "card/patrol_settings.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/hp_list_save.h"
#include "card_ui/report_list.h"
#include "card_ui/service_list_upload.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "platform/desktop_services.h"
#include "platform/progress_pacer.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/store_state.h"

namespace {

const QString kSelectFile = QStringLiteral("Please select a favorite file.");

// Turns a grid row back into the form that load_fav_list put in with add_listitem: the item's key
// plus the first kCount column texts, in HpCardColumn order.
HpCardListRow hp_row_of(const QTreeWidgetItem* item) {
    HpCardListRow row;
    row.key = listitem_key(item);
    for (int c = 0; c < HpCardColumn::kCount; ++c) row.columns[c] = item->text(c);
    return row;
}

}  // namespace

frm_patrol2::frm_patrol2(const CardSessions& sessions, QWidget* parent)
    : QDialog(parent), sessions_(sessions) {
    setup_form(this);
    ListView1->watch_file_menu_saves(&sessions_.card.file_menu_saves);
    // The callbacks read card_folder and card_file_format when they are called, since both are
    // settled only by a later detection. The values are positional and must keep the field order
    // of HpListSaveCalls.
    list_save_ = std::make_unique<HpListSave>(
        *this, sessions_.list, sessions_.card,
        HpListSaveCalls{[this] { return card_folder; }, [this] { return card_file_format; },
                        [this] { catch_up_with_card(); },
                        [this](const QString& list_path, bool confirmed, const QString& name) {
                            return save_favie(hp_index_path(card_folder), list_path, confirmed,
                                              name);
                        },
                        [this] { close(); }});
    ServiceUploadCalls service;
    service.panel = card_panel;
    service.list = ListView1;
    service.not_detected = kHpNotFound;
    service.detected = [this] { return card_detected(); };
    service.card_folder = [this] { return card_folder; };
    service.file_name = hp_list_file_name;
    service.catch_up = [this] { catch_up_with_card(); };
    // The empty list path makes save_favie write the index alone, without saving the open store as
    // a list.
    service.save_index = [this] { return save_favie(hp_index_path(card_folder), QString()); };
    service.columns = [](const QString& name, const ServiceListCopy& copied) {
        // The values are positional and have to follow HpCardColumn. The number is kept as text,
        // 12 as "12", and load_fav_list turns it back with toInt.
        return QStringList{QStringLiteral("F-List"),
                           name,
                           copied.file,
                           QStringLiteral("Off"),
                           QStringLiteral("On"),
                           QString::number(copied.number)};
    };
    services_ = std::make_unique<ServiceListUpload>(Command11, service);
    wire();
    Form_Load();
}

// The override cursor belongs to the application, not to this window, so a window deleted before
// its first detection has finished must still give it back.
frm_patrol2::~frm_patrol2() {
    end_load_cursor();
}

void frm_patrol2::wire() {
    connect(Command4, &QPushButton::clicked, this, &frm_patrol2::Command4_Click);
    // toggled, unlike clicked, also fires when code changes the box, so the colour follows
    // setChecked as well.
    connect(Check5, &QCheckBox::toggled, this, [this] { show_monitor_colour(); });
    for (int i = 0; i < 4; ++i)
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    for (int i = 0; i < 2; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    connect(Command7, &QPushButton::clicked, this, &frm_patrol2::Command7_Click);
    connect(Text2, &QLineEdit::returnPressed, this, &frm_patrol2::Command7_Click);
    connect(ListView1, &QTreeWidget::itemClicked, this, &frm_patrol2::ListView1_Click);
    connect(ListView1, &CardListGrid::edited, this, [this] { index_changed = 1; });
    // QFrame has no double-click signal, so the frames are watched through eventFilter.
    for (QFrame* picture : Picture1) picture->installEventFilter(this);
    for (int i = 0; i < 5; ++i)
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    for (int i = 0; i < kServiceButtonCount; ++i)
        connect(Command11[i], &QPushButton::clicked, this, [this, i] { Command11_Click(i); });
    connect(load_fav_list_button, &QPushButton::clicked, this, &frm_patrol2::load_fav_list);
    connect(Timer1, &QTimer::timeout, this, &frm_patrol2::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frm_patrol2::Timer2_Timer);
    connect(card_panel, &CardPanel::detect_clicked, this, &frm_patrol2::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frm_patrol2::Command1_Click);
    connect(Command10, &QPushButton::clicked, this, &frm_patrol2::Command10_Click);
}

void frm_patrol2::closeEvent(QCloseEvent* event) {
    run_closing_steps();
    QDialog::closeEvent(event);
}

void frm_patrol2::done(int result) {
    run_closing_steps();
    QDialog::done(result);
}

bool frm_patrol2::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Picture1[0]) Picture1_DblClick(0);
        if (watched == Picture1[1]) Picture1_DblClick(1);
    }
    return QDialog::eventFilter(watched, event);
}

void frm_patrol2::run_closing_steps() {
    // closeEvent and done both arrive here, and one close can pass through both; the flag keeps
    // the prompt and the stored options to a single run.
    if (closing_done_) return;
    closing_done_ = true;
    Form_QueryUnload();
}

void frm_patrol2::end_load_cursor() {
    // Override cursors form a stack, and each restore pops one. The flag pairs the single push in
    // Form_Load with a single pop, however many of the destructor, the closing steps and the first
    // detection get here.
    if (!load_cursor_) return;
    load_cursor_ = false;
    QApplication::restoreOverrideCursor();
}

void frm_patrol2::Form_QueryUnload() {
    // Done first so that the save prompt is not shown under a wait cursor.
    end_load_cursor();
    if (index_changed == 1 && msg_box(QStringLiteral("Save new Favorites Config file?"),
                                      MsgButtons::YesNo) == MsgAnswer::Yes)
        Command6_Click(1);
    Timer1->stop();
    Timer2->stop();
    // Stored as the texts "1" and "0"; Form_Load ticks Check2 for exactly "1", so an absent or
    // different value reads as off.
    sessions_.list.settings.options[CardOption::GpsLocationControl] =
        Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    sessions_.list.settings.options[CardOption::FavoritesList] =
        Check5->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void frm_patrol2::Form_Load() {
    beep();
    beep();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Set together with the cursor above; without it end_load_cursor would return early and the
    // wait cursor would stay.
    load_cursor_ = true;
    card_file_format = 1;
    apply_mode(this, sessions_.shell.patrol_mode);
    Check2->setChecked(sessions_.list.settings.options[CardOption::GpsLocationControl] ==
                       QStringLiteral("1"));
    Check5->setChecked(true);
    // Called explicitly because toggled is not emitted when setChecked finds the box already
    // ticked.
    show_monitor_colour();
    services_->enable_found(sessions_.shell.service_search_folder);
    // The detect button stays off while the automatic run is pending; a run that finds no card
    // enables it for another try.
    Command2->setEnabled(false);
    enable_card_commands(false);
    card_panel->set_detected(false);
    index_changed = 0;
    Timer1->start();
}

void frm_patrol2::enable_card_commands(bool on) {
    // Disabling a widget in Qt also disables its children, so Picture2[5] takes whatever it
    // contains with it.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Option1[0], Option1[1], Command1, Command4, Picture2[5]})
        w->setEnabled(on);
}

void frm_patrol2::set_pause_clock(PauseClock* clock) {
    card_panel->set_pause_clock(clock);
}

QString frm_patrol2::status_text() const {
    return card_panel->status_text();
}

void frm_patrol2::set_status(const QString& text) {
    card_panel->set_status(text);
}

void frm_patrol2::Timer1_Timer() {
    // Stopped before detection starts, because detection can end in a message box whose event loop
    // would let a repeating timer fire again.
    Timer1->stop();
    Command2_Click();
    end_load_cursor();
}

void frm_patrol2::Timer2_Timer() {
    if (mdi_editor_patrol* main = main_window(sessions_.shell); main && main->lbl_sys)
        set_status(main->lbl_sys->text());
}

void frm_patrol2::Command2_Click() {
    // The commands and both paths are reset first, so a run that stops early leaves no earlier
    // card in use.
    enable_card_commands(false);
    card_folder.clear();
    card_drive.clear();
    const QPointer<frm_patrol2> self(this);
    if (!card_panel->begin_detection(sessions_.list.settings)) return;
    const HpDetection r =
        detect_hp_card(sessions_.settings, card_candidates(sessions_.card, sessions_.settings),
                       sessions_.list.settings.data_folder, card_file_format);
    card_panel->end_detection();
    card_file_format = r.card_file_format;
    // Once a run has recognised the model, the flag stays true for the life of the window, even if
    // a later run does not report it.
    hp2_model = hp2_model || r.hp2_model;
    set_status(r.status_text);
    if (!r.found) {
        Command2->setEnabled(true);
        return;
    }
    card_folder = r.card_folder;
    card_drive = r.card_drive;
    card_panel->set_detected(true);
    enable_card_commands(true);
    Command2->hide();
    // Either sign is enough: format 1 with hp2_model true still loads the lists, while format 1
    // without it falls through to the message and closes the window.
    if (card_file_format == 2 || hp2_model) {
        load_fav_list();
        return;
    }
    msg_box(QStringLiteral("Please update your HP-1 to firmware V2 before using Zorm PATROL V2"));
    // The message box runs its own event loop, during which the window may have been destroyed.
    if (self) close();
}

void frm_patrol2::load_fav_list() {
    Combo1->clear();
    Combo2->clear();
    ListView1->clear();
    const HpCardIndex index = read_hp_card_index(card_folder);
    // Starts with the entries the reader passed over, so their files count as named and are not
    // offered further down as missing from the index.
    QStringList named = index.passed_over;
    for (const HpCardListRow& row : index.rows) named << row.column(HpCardColumn::kFile);
    const QStringList cleared =
        clear_cut_writes_unless_busy(sessions_.card.write_lock_held, favorites_folder(card_folder),
                                     named, is_hp_numbered_list_file);
    for (const HpCardListRow& row : index.rows) {
        add_listitem(ListView1, row.key, row.columns);
        // The list number travels with the combo entry as its data. Sorting by name changes the
        // positions, so a combo index says nothing about which file is meant.
        const int number = row.column(HpCardColumn::kIndex).toInt();
        Combo1->addItem(row.column(HpCardColumn::kName), number);
        Combo2->addItem(row.column(HpCardColumn::kName), number);
    }
    Combo1->model()->sort(0);
    Combo2->model()->sort(0);
    // A combo selects its first entry when it is filled; -1 undoes that, and Command10_Click
    // relies on it to notice that nothing was chosen.
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    ListView1->took_reading(favorites_folder(card_folder));
    card_panel->append_status(reading_notes(index.refused, QString(), cleared));
    // The card's folder is searched only when the index could be opened. Otherwise no file would
    // be named and the whole folder would look unindexed.
    offer_unindexed_files(unindexed_list_files(
        index.opened ? favorites_folder(card_folder) : QString(), named, is_hp_numbered_list_file));
}

bool frm_patrol2::save_favie(const QString& index_path, const QString& list_path, bool confirmed,
                             const QString& list_name) {
    // The list goes first, under the same lock as the index after it.
    const auto list = [&]() -> CardStepReport {
        // No list path means an index-only save, as the service upload and the index editor ask
        // for; the default report stands in for the list step.
        if (list_path.isEmpty()) return {};
        const StoreSave saved = save_store_to_card(
            sessions_.list.document(), list_path,
            {.format_no = card_file_format, .record_path = false, .confirmed = confirmed},
            list_name);
        // Only a file that was really written is noted in the grid, under its bare name.
        if (saved.report.ok)
            ListView1->wrote_file(favorites_folder(card_folder), QFileInfo(list_path).fileName());
        return saved.report;
    };
    // Passed as a function so that the rows are read from the grid when the writer asks for them
    // and not copied here beforehand. Keys and lines are built from the same rows in the same
    // order.
    const auto rows = [this] {
        QList<HpCardListRow> rows;
        IndexFromRows index;
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
            rows << hp_row_of(ListView1->topLevelItem(i));
            index.keys << rows.last().key;
        }
        index.lines = hp_index_lines(rows);
        return index;
    };
    const CardStepReport r =
        write_index_from_rows(sessions_.card.write_lock_held, index_path,
                              {[this] { return index_now(catch_up_with_card()); }, rows, list});
    card_panel->tell(r);
    // A failed write is not noted, and the false result lets callers keep index_changed set.
    if (r.ok) ListView1->wrote_index();
    return r.ok;
}

void frm_patrol2::Command1_Click() {
    list_save_->save();
}

void frm_patrol2::Command10_Click() {
    if (Combo2->currentIndex() < 0) {
        msg_box(kSelectFile);
        return;
    }
    // Asked before init_all, which runs only after consent; a refusal returns with the open store
    // untouched.
    if (!may_empty_store(sessions_.list.document())) return;
    const QString file = hp_list_file_name(Combo2->currentData().toInt());
    if (sessions_.list.store.hooks.init_all) sessions_.list.store.hooks.init_all();
    Command10->setEnabled(false);
    set_status(QStringLiteral("PLEASE WAIT loading file."));
    // While the file is read, the ticks copy the main window's caption into the status line as
    // progress.
    Timer2->start();
    const QPointer<frm_patrol2> self(this);
    read_hpd_file(sessions_.list.document(), card_list_path(card_folder, file),
                  sessions_.list.store.tv_data, 0, 0);
    // Reading can take long enough for the window to be closed and destroyed; the timer, the
    // status and sessions_ are members and must not be touched then.
    if (!self) return;
    // Stopped before the final text is set, so a late tick cannot write over it.
    Timer2->stop();
    set_status(QStringLiteral("Load ok."));
    create_browser_tree(sessions_.list.store);
    // Holds the bare file name, not the path on the card.
    sessions_.shell.current_file = file;
    close();
}

void frm_patrol2::Command4_Click() {
    list_save_->delete_list();
}

// --- backups ---

void frm_patrol2::Picture1_DblClick(int index) {
    // Index 0 opens the card's list folder and so needs a card; index 1 opens the data folder,
    // which is there without one.
    if (index == 0 && !card_detected()) return;
    const QString folder =
        index == 0 ? favorites_folder(card_folder) : sessions_.list.settings.data_folder;
    url_opener().open_url(QUrl::fromLocalFile(folder));
}

void frm_patrol2::Command5_Click(int index) {
    if (!card_detected()) return;
    const std::optional<HpBackup> b = hp_backup(
        index, card_folder, sessions_.list.settings.data_folder, card_now(sessions_.card));
    // An index without a backup and a refused question both end here, before anything is copied.
    if (!b || msg_box(b->question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
    const QPointer<frm_patrol2> self(this);
    bool disk_full = false;
    if (b->busy_cursor) QApplication::setOverrideCursor(Qt::WaitCursor);
    CopyTreeResult r;
    {
        // The pacer lets events through during the copy, so the window can disappear midway; its
        // callback holds a copy of the QPointer and tests it before setting the status.
        ProgressPacer pace(
            [self](const QString& text) {
                if (self) self->set_status(text);
            },
            process_events());
        // Returning false ends the copy. When writing to the card, the first file that fails is
        // taken as a full disk and stops it; for other targets the copy goes on and the failures
        // are counted in r.failed.
        r = copy_tree(b->source, b->into, b->recursive, [&](const QString& name, bool ok) {
            if (!self) return false;
            pace.status(QStringLiteral("Copying: ") + name);
            pace.step();
            if (!ok && b->on_card) {
                disk_full = true;
                return false;
            }
            // Tested again because the pacing step may have processed a close since the check at
            // the top.
            return bool(self);
        });
    }
    // Comes before the self check: the cursor is application-wide and has to be restored even when
    // the window is gone. b is a local, so it is still valid.
    if (b->busy_cursor) QApplication::restoreOverrideCursor();
    if (!self) return;
    if (disk_full)
        msg_box(QStringLiteral("Error, Disk is Full"));
    else if (r.failed > 0)
        msg_box(QString::number(r.failed) + QStringLiteral(" files could not be copied."));
    msg_box(b->done + b->into);
}

// --- service search ---

void frm_patrol2::Command11_Click(int index) {
    services_->click(index, sessions_.shell.service_search_folder);
}

void frm_patrol2::up_service(const QString& name, const QString& source) {
    services_->upload(name, source);
}

// --- the index editor ---

void frm_patrol2::ListView1_Click() {
    if (ListView1->topLevelItemCount() == 0) return;
    // currentItem can be null even when the list has rows, so both cases are checked before the
    // fields are filled.
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    Text2->setText(item->text(HpCardColumn::kName));
    Check3->setChecked(item->text(HpCardColumn::kLocation) == QStringLiteral("On"));
    Check4->setChecked(item->text(HpCardColumn::kMonitor) == QStringLiteral("On"));
}

void frm_patrol2::Command7_Click() {
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    // The reverse of ListView1_Click: name and flags go back into the grid row. The card changes
    // only when the index is saved, so the flag below makes closing ask.
    item->setText(HpCardColumn::kName, Text2->text());
    item->setText(HpCardColumn::kLocation, on_off(Check3->isChecked()));
    item->setText(HpCardColumn::kMonitor, on_off(Check4->isChecked()));
    index_changed = 1;
}

void frm_patrol2::Command8_Click(int index) {
    if (ListView1->topLevelItemCount() == 0) return;
    // Index 1 moves the current row up (-1), index 0 moves it down (+1).
    ListView1->move_row(ListView1->currentItem(), index == 1 ? -1 : 1);
}

void frm_patrol2::Command6_Click(int index) {
    switch (index) {
        case 0:
            ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
            // Sorting counts as an edit because save_favie writes the rows in the order the grid
            // shows them.
            index_changed = 1;
            return;
        case 1:
            if (msg_box(QStringLiteral("Ok to overwrite favorites_lists.config file?"),
                        MsgButtons::YesNo) != MsgAnswer::Yes)
                return;
            // Without a successful backup the index on the card is not overwritten, and
            // index_changed stays set for the next attempt or the closing prompt.
            if (!list_save_->backup_index()) return;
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

void frm_patrol2::find_orphans() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The rows are brought up to the card first, so a list added to its index since loading is not
    // mistaken for an orphan.
    catch_up_with_card();
    const QString folder = favorites_folder(card_folder);
    QSet<QString> named;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        named.insert(ListView1->topLevelItem(i)->text(HpCardColumn::kFile));
    // Two tests are passed for a number: whether a grid row already has it, and whether a row or a
    // file on the card holds it.
    const OrphanAdoption found = adopt_orphan_files(
        folder, named, [this](int n) { return ListView1->row_of(n) != nullptr; },
        [this](int n) { return card_number_taken(n); });
    File1->clear();
    File1->addItems(found.files);
    for (const AdoptedListFile& f : found.adopted) {
        // Only files the adoption copied are noted as written by this window; the others were
        // already in the folder.
        if (f.copied) ListView1->wrote_file(folder, f.file);
        add_listitem(ListView1, card_list_key(f.number),
                     {QStringLiteral("F-List"), f.name, f.file, QStringLiteral("Off"),
                      QStringLiteral("Off"), QString::number(f.number)});
    }
    QApplication::restoreOverrideCursor();
    index_changed = 1;
    ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
    if (!found.failures.isEmpty()) set_status(found.failures.join(QStringLiteral("; ")));
}

void frm_patrol2::offer_unindexed_files(const QStringList& files) {
    // The lambda captures files by reference, so the panel has to call it before this method
    // returns; keeping it for later would leave the reference dangling.
    const auto add_rows = [this, &files] {
        for (const QString& file : files) {
            const HpCardListRow row = hp_orphan_row(file);
            // A number that already has a row is skipped, so accepting the offer does not list the
            // same number twice.
            if (ListView1->row_of(hp_list_number_of_file(file))) continue;
            add_listitem(ListView1, row.key, row.columns);
            for (QComboBox* box : {Combo1, Combo2}) {
                box->addItem(row.column(HpCardColumn::kName), hp_list_number_of_file(file));
                box->model()->sort(0);
                // Set after each insertion because adding to an empty combo selects the new entry,
                // and a list must be chosen by the user.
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
    HpCardIndex now = read_hp_card_index(card_folder);
    // The grid is updated from the same reading that is returned, so save_favie compares and
    // writes against one consistent view of the card.
    ListView1->catch_up(now, favorites_folder(card_folder), hp_index_columns(),
                        hp_index_path(card_folder));
    return now;
}

bool frm_patrol2::card_number_taken(int number) const {
    // Passes the number together with the file name it would have, so a file without a row can be
    // matched as well.
    return ListView1->number_taken(number, hp_list_file_name(number));
}
