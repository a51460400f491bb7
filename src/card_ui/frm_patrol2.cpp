#include "card_ui/frm_patrol2.h"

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
#include <QVBoxLayout>
#include <optional>

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/card_locator.h"
#include "card/card_transfer_step.h"
#include "card/card_write_lock.h"
#include "card/hp_card.h"
#include "card/patrol_settings.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/report_list.h"
#include "core/desktop_utils.h"
#include "core/settings_store.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/config_index.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "platform/desktop_services.h"
#include "platform/numbers.h"
#include "platform/progress_pacer.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/store_state.h"

namespace {

const QString kSelectFile = QStringLiteral("Please select a favorite file.");
// The card list's design width in twips; column widths are shares of it, 15 twips a pixel.
constexpr double kListWidthPixels = 7695.0 / 15.0;

bool store_has_nodes(const StoreState& store) {
    return !store.tv_data.roots().empty();
}

HpCardListRow hp_row_of(const QTreeWidgetItem* item) {
    HpCardListRow row;
    row.key = listitem_key(item);
    for (int c = 0; c < HpCardColumn::kCount; ++c) row.columns[c] = item->text(c);
    return row;
}

}  // namespace

frm_patrol2::frm_patrol2(const CardSessions& sessions, QWidget* parent)
    : QDialog(parent), sessions_(sessions) {
    build();
    Form_Load();
}

frm_patrol2::~frm_patrol2() {
    end_load_cursor();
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
    if (closing_done_) return;
    closing_done_ = true;
    Form_QueryUnload();
}

void frm_patrol2::show_monitor_colour() {
    Check5->setStyleSheet(Check5->isChecked()
                              ? QStringLiteral("background-color: rgb(255, 255, 255)")
                              : QStringLiteral("background-color: rgb(255, 0, 0)"));
}

void frm_patrol2::end_load_cursor() {
    if (!load_cursor_) return;
    load_cursor_ = false;
    QApplication::restoreOverrideCursor();
}

void frm_patrol2::Form_QueryUnload() {
    end_load_cursor();
    if (index_changed == 1 && msg_box(QStringLiteral("Save new Favorites Config file?"),
                                      MsgButtons::YesNo) == MsgAnswer::Yes)
        Command6_Click(1);
    Timer1->stop();
    Timer2->stop();
    sessions_.list.settings.options[CardOption::GpsLocationControl] =
        Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    sessions_.list.settings.options[CardOption::FavoritesList] =
        Check5->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

void frm_patrol2::Form_Load() {
    beep();
    beep();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    load_cursor_ = true;
    set_report_columns(ListView1,
                       {{"#", 0.1},
                        {"Name:", 0.3},
                        {"File:", 0.2},
                        {"Location Control:", 0.2},
                        {"Monitor:", 0.2},
                        {"Index:", 0}},
                       kListWidthPixels);
    card_file_format = 1;
    struct Layout {
        int panel;
        const char* caption;
        int width;
        int height;
    };
    const auto layout = [](int mode) -> Layout {
        switch (mode) {
            case 0:
                return {0, nullptr, 7695, 3885};
            case 1:
                return {1, "Backup HP-1/2 Data", 8750, 4300};
            case 2:
                return {2, "Edit Favorite Config File", 7695, 7380};
            case 3:
                return {4, "Load Favorite File from HP-1/2", 7695, 3200};
            case 4:
                return {5, "Upload Service Search", 7695, 3885};
            default:
                return {0, nullptr, 0, 0};
        }
    }(sessions_.shell.patrol_mode);
    Picture2[layout.panel]->show();
    if (layout.caption) setWindowTitle(QString::fromLatin1(layout.caption));
    if (layout.width > 0) resize(layout.width / 15, layout.height / 15);
    Check2->setChecked(sessions_.list.settings.options[CardOption::GpsLocationControl] ==
                       QStringLiteral("1"));
    Check5->setChecked(true);
    show_monitor_colour();
    for (int i = 0; i < kServiceButtonCount; ++i) {
        const QString source = service_source_path(sessions_.shell.service_search_folder, i);
        Command11[i]->setEnabled(!source.isEmpty() && QFileInfo(source).isFile());
    }
    Command2->setEnabled(false);
    enable_card_commands(false);
    card_panel->set_detected(false);
    index_changed = 0;
    Timer1->start();
}

void frm_patrol2::enable_card_commands(bool on) {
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
    Timer1->stop();
    Command2_Click();
    end_load_cursor();
}

void frm_patrol2::Timer2_Timer() {
    if (mdi_editor_patrol* main = main_window(sessions_.shell); main && main->lbl_sys)
        set_status(main->lbl_sys->text());
}

void frm_patrol2::Command2_Click() {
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
    if (card_file_format == 2 || hp2_model) {
        load_fav_list();
        return;
    }
    msg_box(QStringLiteral("Please update your HP-1 to firmware V2 before using Zorm PATROL V2"));
    if (self) close();
}

void frm_patrol2::load_fav_list() {
    Combo1->clear();
    Combo2->clear();
    ListView1->clear();
    const HpCardIndex index = read_hp_card_index(card_folder);
    QStringList named = index.passed_over;
    for (const HpCardListRow& row : index.rows) named << row.column(HpCardColumn::kFile);
    const QStringList cleared =
        clear_cut_writes_unless_busy(sessions_.card.write_lock_held, favorites_folder(card_folder),
                                     named, is_hp_numbered_list_file);
    for (const HpCardListRow& row : index.rows) {
        add_listitem(ListView1, row.key, row.columns);
        const int number = row.column(HpCardColumn::kIndex).toInt();
        Combo1->addItem(row.column(HpCardColumn::kName), number);
        Combo2->addItem(row.column(HpCardColumn::kName), number);
    }
    Combo1->model()->sort(0);
    Combo2->model()->sort(0);
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
    ListView1->took_reading(favorites_folder(card_folder));
    card_panel->append_status(reading_notes(index.refused, QString(), cleared));
    offer_unindexed_files(unindexed_list_files(
        index.opened ? favorites_folder(card_folder) : QString(), named, is_hp_numbered_list_file));
}

bool frm_patrol2::save_favie(const QString& index_path, const QString& list_path, bool confirmed,
                             const QString& list_name) {
    // The list goes first, under the same lock as the index after it.
    const auto list = [&]() -> CardStepReport {
        if (list_path.isEmpty()) return {};
        const StoreSave saved = save_store_to_card(
            sessions_.list.document(), list_path,
            {.format_no = card_file_format, .record_path = false, .confirmed = confirmed},
            list_name);
        if (saved.report.ok)
            ListView1->wrote_file(favorites_folder(card_folder), QFileInfo(list_path).fileName());
        return saved.report;
    };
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
    if (r.ok) ListView1->wrote_index();
    return r.ok;
}

void frm_patrol2::Command1_Click() {
    if (!store_has_nodes(sessions_.list.store)) {
        msg_box(QStringLiteral("No HPD file active, can not upload data."));
        return;
    }
    const QString folder = favorites_folder(card_folder);
    catch_up_with_card();
    std::optional<CardWriteLock> lock;
    int number = 0;
    bool new_row = false;
    if (Option1[1]->isChecked()) {
        if (Combo1->currentIndex() < 0) {
            msg_box(kSelectFile);
            return;
        }
        if (msg_box(
                QStringLiteral("Warning, data in existing Favorite List will be lost, Continue?"),
                MsgButtons::YesNo) != MsgAnswer::Yes) {
            beep();
            return;
        }
        number = Combo1->currentData().toInt();
    } else {
        if (Text1->text().isEmpty()) {
            msg_box(QStringLiteral("Please enter a name for the new Favorite List"));
            return;
        }
        // A new number is taken under the card's index lock, held until the list and the index
        // naming it are written, from the card as it is once the lock is held.
        lock.emplace(sessions_.card.write_lock_held, folder);
        if (lock->refused()) return card_panel->tell(card_busy_report(folder));
        catch_up_with_card();
        const auto free = free_list_number([this](int n) { return card_number_taken(n); });
        if (!free) {
            set_status(kNoFreeNumber);
            msg_box(kNoFreeNumber);
            return;
        }
        number = *free;
        new_row = true;
    }
    const QString file = hp_list_file_name(number);
    bool asked = false;
    const QTreeWidgetItem* card_row = ListView1->row_of(number);
    const QString card_name = card_row ? card_row->text(HpCardColumn::kName) : QString();
    if (!ListView1->may_overwrite(folder, file, card_name, &asked)) return;
    if (const CardStepReport made = make_list_folder(folder); !made.ok)
        return card_panel->tell(made);
    set_status(QStringLiteral("PLEASE WAIT - shaving file"));
    QTreeWidgetItem* item = nullptr;
    QStringList old_columns;
    if (new_row) {
        item = add_listitem(
            ListView1, card_list_key(number),
            {QStringLiteral("F-List"), Text1->text(), file, on_off(Check2->isChecked()),
             on_off(Check5->isChecked()), QString::number(number)});
        ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
    } else if ((item = ListView1->row_of(number))) {
        old_columns = ListView1->texts_of(item);
        item->setText(HpCardColumn::kLocation, on_off(Check2->isChecked()));
        item->setText(HpCardColumn::kMonitor, on_off(Check5->isChecked()));
    }
    Timer2->start();
    const QPointer<frm_patrol2> self(this);
    const bool saved = save_favie(hp_index_path(card_folder), card_list_path(card_folder, file),
                                  asked, item ? item->text(HpCardColumn::kName) : file);
    if (!self) return;
    Timer2->stop();
    if (!saved) {
        // The view goes back to what the card's index still says.
        if (new_row) {
            delete item;
        } else if (item) {
            ListView1->show_texts(item, old_columns);
        }
        return;
    }
    set_status(QStringLiteral("Save ready"));
    close();
}

void frm_patrol2::Command10_Click() {
    if (Combo2->currentIndex() < 0) {
        msg_box(kSelectFile);
        return;
    }
    if (!may_empty_store(sessions_.list.document())) return;
    const QString file = hp_list_file_name(Combo2->currentData().toInt());
    if (sessions_.list.store.hooks.init_all) sessions_.list.store.hooks.init_all();
    Command10->setEnabled(false);
    set_status(QStringLiteral("PLEASE WAIT loading file."));
    Timer2->start();
    const QPointer<frm_patrol2> self(this);
    read_hpd_file(sessions_.list.document(), card_list_path(card_folder, file),
                  sessions_.list.store.tv_data, 0, 0);
    if (!self) return;
    Timer2->stop();
    set_status(QStringLiteral("Load ok."));
    create_browser_tree(sessions_.list.store);
    sessions_.shell.current_file = file;
    close();
}

void frm_patrol2::Command4_Click() {
    if (Combo1->currentIndex() < 0) {
        msg_box(QStringLiteral("Please select Favorite List"));
        return;
    }
    if (msg_box(
            QStringLiteral("Warning, all data in existing Favorite List will be lost, Continue?"),
            MsgButtons::YesNo) != MsgAnswer::Yes) {
        beep();
        return;
    }
    const int number = Combo1->currentData().toInt();
    const QDir folder(favorites_folder(card_folder));
    const QString list = card_list_path(card_folder, hp_list_file_name(number));
    const QString kept = list.chopped(4) + QStringLiteral(".bac");
    // The list file goes only once its copy and the index without it are on the card.
    if (QFileInfo::exists(list)) {
        const CardWriteResult copied = copy_card_file(list, kept);
        if (!copied.ok) {
            set_status(write_error_text(copied));
            return;
        }
    }
    if (!backup_index()) return;
    QTreeWidgetItem* row = ListView1->row_of(number);
    const int at = row ? ListView1->indexOfTopLevelItem(row) : -1;
    if (row) ListView1->takeTopLevelItem(at);
    if (!save_favie(hp_index_path(card_folder), QString())) {
        if (row) ListView1->insertTopLevelItem(at, row);
        return;
    }
    delete row;
    QFile::remove(list);
    sync_folder(folder.path());
    close();
}

bool frm_patrol2::backup_index() {
    if (!QFileInfo::exists(hp_index_path(card_folder))) return true;
    const CardWriteResult r =
        copy_card_file(hp_index_path(card_folder), hp_index_backup_path(card_folder));
    if (!r.ok) set_status(write_error_text(r));
    return r.ok;
}
