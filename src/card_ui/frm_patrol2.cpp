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

#include "card/card_features.h"
#include "card/card_index.h"
#include "card/card_locator.h"
#include "card/hp_card.h"
#include "card/patrol_settings.h"
#include "card_ui/card_window_slot.h"
#include "card_ui/report_list.h"
#include "core/desktop_utils.h"
#include "core/program.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/config_index.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "platform/desktop_services.h"
#include "platform/numbers.h"
#include "platform/progress_pacer.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "store/store_state.h"

namespace {

const QString kNoFreeNumber = QStringLiteral("No free favorites-list number on the card.");
// Service-search lists take the numbers up to this one.
constexpr int kLastServiceNumber = 256;
const QString kSelectFile = QStringLiteral("Please select a favorite file.");
// The card list's design width in twips; column widths are shares of it, 15 twips a pixel.
constexpr double kListWidthPixels = 7695.0 / 15.0;

QString on_off(const QCheckBox* box) {
    return box->isChecked() ? QStringLiteral("On") : QStringLiteral("Off");
}

bool store_has_nodes() {
    return !store().tv_data.roots().empty();
}

HpCardListRow hp_row_of(const QTreeWidgetItem* item) {
    HpCardListRow row;
    row.key = listitem_key(item);
    for (int c = 0; c < HpCardColumn::kCount; ++c) row.columns[c] = item->text(c);
    return row;
}

}  // namespace

frm_patrol2::frm_patrol2(QWidget* parent) : QDialog(parent) {
    build();
    Form_Load();
}

frm_patrol2::~frm_patrol2() {
    end_load_cursor();
}

void frm_patrol2::build() {
    setWindowTitle(QStringLiteral("Upload Data To HomePatrol-1/2"));
    auto* main = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    Shape1 = new QFrame(this);
    Shape1->setFixedSize(24, 24);
    top->addWidget(Shape1);
    top->addWidget(new QLabel(QStringLiteral("HomePatrol HP-1/2 Status"), this));
    Command2 = new QPushButton(QStringLiteral("Detect HP1/2"), this);
    top->addWidget(Command2);
    top->addStretch();
    main->addLayout(top);
    for (auto& panel : Picture2) {
        panel = new QFrame(this);
        panel->hide();
        main->addWidget(panel);
    }

    auto* p0 = new QGridLayout(Picture2[0]);
    Option1[0] = new QRadioButton(QStringLiteral("Add New Favorites List:"), Picture2[0]);
    Option1[1] =
        new QRadioButton(QStringLiteral("Overwrite Existing Favorites List:"), Picture2[0]);
    Option1[0]->setChecked(true);
    Text1 = new QLineEdit(Picture2[0]);
    Combo1 = new QComboBox(Picture2[0]);
    Check2 = new QCheckBox(QStringLiteral("Enable GPS Location Control"), Picture2[0]);
    Check5 = new QCheckBox(QStringLiteral("Monitor "), Picture2[0]);
    Command1 = new QPushButton(QStringLiteral("Save New Favorite List on HP-1/2"), Picture2[0]);
    Command4 = new QPushButton(QStringLiteral("Delete Selected Fav List"), Picture2[0]);
    p0->addWidget(Option1[0], 0, 0);
    p0->addWidget(Text1, 0, 1);
    p0->addWidget(Option1[1], 1, 0);
    p0->addWidget(Combo1, 1, 1);
    p0->addWidget(Check2, 2, 0);
    p0->addWidget(Check5, 2, 1);
    p0->addWidget(Command1, 3, 0);
    p0->addWidget(Command4, 3, 1);

    auto* p2 = new QGridLayout(Picture2[2]);
    ListView1 = make_report_list(Picture2[2]);
    p2->addWidget(ListView1, 0, 0, 1, 4);
    Text2 = new QLineEdit(Picture2[2]);
    Check3 = new QCheckBox(QStringLiteral("Location Ctrl"), Picture2[2]);
    Check4 = new QCheckBox(QStringLiteral("Moni"), Picture2[2]);
    Command7 = new QPushButton(QStringLiteral("Update"), Picture2[2]);
    p2->addWidget(Text2, 1, 0);
    p2->addWidget(Check3, 1, 1);
    p2->addWidget(Check4, 1, 2);
    p2->addWidget(Command7, 1, 3);
    Command8[1] = new QPushButton(QStringLiteral("Up"), Picture2[2]);
    Command8[0] = new QPushButton(QStringLiteral("Down"), Picture2[2]);
    p2->addWidget(Command8[1], 2, 0);
    p2->addWidget(Command8[0], 2, 1);
    const char* verbs[] = {"Sort", "Save", "Delete Selected", "Find Orphan hpd  Files in Folder"};
    for (int i = 0; i < 4; ++i) {
        Command6[i] = new QPushButton(QString::fromLatin1(verbs[i]), Picture2[2]);
        p2->addWidget(Command6[i], 3, i);
        connect(Command6[i], &QPushButton::clicked, this, [this, i] { Command6_Click(i); });
    }
    for (int i = 0; i < 2; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    connect(Command7, &QPushButton::clicked, this, &frm_patrol2::Command7_Click);
    connect(Text2, &QLineEdit::returnPressed, this, &frm_patrol2::Command7_Click);
    connect(ListView1, &QTreeWidget::itemClicked, this, &frm_patrol2::ListView1_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_patrol2::Command4_Click);
    connect(Check5, &QCheckBox::toggled, this, &frm_patrol2::show_monitor_colour);

    auto* p1 = new QGridLayout(Picture2[1]);
    const char* backups[] = {"Backup Fav.Lists on SD card", "Backup Your Fav.Lists to PC",
                             "Copy Favs from HP1 to PC", "Backup Audio Files to PC",
                             "Backup HP1 Drive"};
    for (int i = 0; i < 2; ++i) {
        Picture1[i] = new QFrame(Picture2[1]);
        Picture1[i]->setFrameShape(QFrame::Box);
        Picture1[i]->setMinimumSize(64, 48);
        Picture1[i]->installEventFilter(this);
        p1->addWidget(Picture1[i], 3, i);
    }
    for (int i = 0; i < 5; ++i) {
        Command5[i] = new QPushButton(QString::fromLatin1(backups[i]), Picture2[1]);
        p1->addWidget(Command5[i], i / 2, i % 2);
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    }

    auto* p5 = new QGridLayout(Picture2[5]);
    for (int i = 0; i < kServiceButtonCount; ++i) {
        Command11[i] = new QPushButton(service_button_caption(i), Picture2[5]);
        p5->addWidget(Command11[i], i / 5, i % 5);
        connect(Command11[i], &QPushButton::clicked, this, [this, i] { Command11_Click(i); });
    }

    auto* p4 = new QHBoxLayout(Picture2[4]);
    Combo2 = new QComboBox(Picture2[4]);
    Command10 = new QPushButton(QStringLiteral("Open"), Picture2[4]);
    p4->addWidget(Combo2, 1);
    p4->addWidget(Command10);

    auto* p3 = new QVBoxLayout(Picture2[3]);
    File1 = new QListWidget(Picture2[3]);
    sort_favorite_list = new QCheckBox(QStringLiteral("Sort Favorite List"), Picture2[3]);
    sort_favorite_list->setChecked(true);
    load_fav_list_button = new QPushButton(QStringLiteral("Load Fav List"), Picture2[3]);
    p3->addWidget(File1);
    p3->addWidget(sort_favorite_list);
    p3->addWidget(load_fav_list_button);
    connect(load_fav_list_button, &QPushButton::clicked, this, &frm_patrol2::load_fav_list);

    Label3 = new QLabel(this);
    Label3->setWordWrap(true);
    main->addWidget(new QLabel(QStringLiteral("HP1 Status:"), this));
    main->addWidget(Label3);

    Timer1 = new QTimer(this);
    Timer1->setInterval(500);
    Timer2 = new QTimer(this);
    Timer2->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &frm_patrol2::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &frm_patrol2::Timer2_Timer);
    connect(Command2, &QPushButton::clicked, this, &frm_patrol2::Command2_Click);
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

void frm_patrol2::Picture1_DblClick(int index) {
    if (index == 0 && !card_detected()) return;
    const QString folder = index == 0 ? favorites_folder(card_folder) : program().data_folder;
    url_opener().open_url(QUrl::fromLocalFile(folder));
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
    program().options[CardOption::GpsLocationControl] =
        Check2->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    program().options[CardOption::FavoritesList] =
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
    }(shell().patrol_mode);
    Picture2[layout.panel]->show();
    if (layout.caption) setWindowTitle(QString::fromLatin1(layout.caption));
    if (layout.width > 0) resize(layout.width / 15, layout.height / 15);
    Check2->setChecked(program().options[CardOption::GpsLocationControl] == QStringLiteral("1"));
    Check5->setChecked(true);
    show_monitor_colour();
    for (int i = 0; i < kServiceButtonCount; ++i) {
        const QString source = service_source_path(shell().service_search_folder, i);
        Command11[i]->setEnabled(!source.isEmpty() && QFileInfo(source).isFile());
    }
    Command2->setEnabled(false);
    enable_card_commands(false);
    set_shape(false);
    index_changed = 0;
    Timer1->start();
}

void frm_patrol2::enable_card_commands(bool on) {
    for (QWidget* w :
         std::initializer_list<QWidget*>{Option1[0], Option1[1], Command1, Command4, Picture2[5]})
        w->setEnabled(on);
}

QString frm_patrol2::status_text() const {
    return Label3->text();
}

void frm_patrol2::set_status(const QString& text) {
    Label3->setText(text);
    Label3->setToolTip(text);
    Label3->repaint();
}

void frm_patrol2::set_shape(bool green) {
    Shape1->setStyleSheet(green ? QStringLiteral("background-color: rgb(0, 255, 0)")
                                : QStringLiteral("background-color: rgb(255, 0, 0)"));
}

void frm_patrol2::Timer1_Timer() {
    Timer1->stop();
    Command2_Click();
    end_load_cursor();
}

void frm_patrol2::Timer2_Timer() {
    if (mdi_editor_patrol* main = main_window(); main && main->lbl_sys)
        set_status(main->lbl_sys->text());
}

void frm_patrol2::Command2_Click() {
    set_status(QString());
    enable_card_commands(false);
    card_folder.clear();
    card_drive.clear();
    set_shape(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QPointer<frm_patrol2> self(this);
    float wait = 0.5f;
    pause_seconds(wait, pause_clock_ ? *pause_clock_ : system_pause_clock());
    if (!self) {
        QApplication::restoreOverrideCursor();
        return;
    }
    const HpDetection r =
        detect_hp_card(card_candidates(), program().data_folder, card_file_format);
    QApplication::restoreOverrideCursor();
    card_file_format = r.card_file_format;
    hp2_model = hp2_model || r.hp2_model;
    set_status(r.status_text);
    if (!r.found) {
        Command2->setEnabled(true);
        return;
    }
    card_folder = r.card_folder;
    card_drive = r.card_drive;
    set_shape(true);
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
}

QTreeWidgetItem* frm_patrol2::row_of(int number) const {
    const int i = find_listitem_index(ListView1, card_list_key(number));
    return i > 0 ? ListView1->topLevelItem(i - 1) : nullptr;
}

bool frm_patrol2::save_favie(const QString& index_path, const QString& list_path) {
    if (index_path.isEmpty()) return false;
    if (!list_path.isEmpty()) {
        // The lists on this computer are not saved by a write to the card.
        const int unsaved = program().unsaved_changes;
        WriteOptions options;
        options.record_path = false;
        const WriteResult written =
            write_hpd_file(list_path, store().tv_data, 0, card_file_format, 0, 0, false, options);
        program().unsaved_changes = unsaved;
        sync_folder(favorites_folder(card_folder));
        if (!written.ok) {
            set_status(write_error_text(CardWriteResult{false, list_path, written.error}));
            return false;
        }
    }
    QList<HpCardListRow> rows;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        rows << hp_row_of(ListView1->topLevelItem(i));
    const CardWriteResult r = write_card_index(index_path, hp_index_lines(rows));
    if (!r.ok) set_status(write_error_text(r));
    return r.ok;
}

void frm_patrol2::Command1_Click() {
    if (!store_has_nodes()) {
        msg_box(QStringLiteral("No HPD file active, can not upload data."));
        return;
    }
    const QString folder = favorites_folder(card_folder);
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
        const auto free = free_list_number([this](int n) { return row_of(n) != nullptr; });
        if (!free) {
            set_status(kNoFreeNumber);
            msg_box(kNoFreeNumber);
            return;
        }
        number = *free;
        new_row = true;
    }
    const QString file = hp_list_file_name(number);
    if (!QDir().mkpath(folder)) {
        set_status(QStringLiteral("Error: ") + folder + QStringLiteral(" cannot be created."));
        return;
    }
    set_status(QStringLiteral("PLEASE WAIT - shaving file"));
    QTreeWidgetItem* item = nullptr;
    QStringList old_columns;
    if (new_row) {
        item = add_listitem(ListView1, card_list_key(number),
                            {QStringLiteral("F-List"), Text1->text(), file, on_off(Check2),
                             on_off(Check5), QString::number(number)});
        ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
    } else if ((item = row_of(number))) {
        old_columns = hp_row_of(item).columns;
        item->setText(HpCardColumn::kLocation, on_off(Check2));
        item->setText(HpCardColumn::kMonitor, on_off(Check5));
    }
    Timer2->start();
    const QPointer<frm_patrol2> self(this);
    const bool saved = save_favie(hp_index_path(card_folder), card_list_path(card_folder, file));
    if (!self) return;
    Timer2->stop();
    if (!saved) {
        // The view goes back to what the card's index still says.
        if (new_row) {
            delete item;
        } else if (item) {
            for (int c = 0; c < HpCardColumn::kCount; ++c) item->setText(c, old_columns.value(c));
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
    // Emptying the store first must not lose unsaved work without a question.
    if (program().unsaved_changes == 1 && store_has_nodes() &&
        msg_box(QStringLiteral("This will delete all existing data.\rIf not saved, data is "
                               "lost!\rContinue without saving?"),
                MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Warning")) != MsgAnswer::Yes)
        return;
    const QString file = hp_list_file_name(Combo2->currentData().toInt());
    if (store().hooks.init_all) store().hooks.init_all();
    Command10->setEnabled(false);
    set_status(QStringLiteral("PLEASE WAIT loading file."));
    Timer2->start();
    const QPointer<frm_patrol2> self(this);
    read_hpd_file(card_list_path(card_folder, file), store().tv_data, 0, 0);
    if (!self) return;
    Timer2->stop();
    set_status(QStringLiteral("Load ok."));
    create_browser_tree();
    shell().current_file = file;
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
    QTreeWidgetItem* row = row_of(number);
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

void frm_patrol2::ListView1_Click() {
    if (ListView1->topLevelItemCount() == 0) return;
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    Text2->setText(item->text(HpCardColumn::kName));
    Check3->setChecked(item->text(HpCardColumn::kLocation) == QStringLiteral("On"));
    Check4->setChecked(item->text(HpCardColumn::kMonitor) == QStringLiteral("On"));
}

void frm_patrol2::Command7_Click() {
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    item->setText(HpCardColumn::kName, Text2->text());
    item->setText(HpCardColumn::kLocation, on_off(Check3));
    item->setText(HpCardColumn::kMonitor, on_off(Check4));
    index_changed = 1;
}

void frm_patrol2::Command8_Click(int index) {
    if (ListView1->topLevelItemCount() == 0) return;
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item) return;
    move_report_row(ListView1, item, index == 1 ? -1 : 1);
    index_changed = 1;
}

void frm_patrol2::Command6_Click(int index) {
    switch (index) {
        case 0:
            ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
            index_changed = 1;
            return;
        case 1:
            if (msg_box(QStringLiteral("Ok to overwrite favorites_lists.config file?"),
                        MsgButtons::YesNo) != MsgAnswer::Yes)
                return;
            if (!backup_index()) return;
            if (save_favie(hp_index_path(card_folder), QString())) index_changed = 0;
            return;
        case 2:
            for (int i = ListView1->topLevelItemCount() - 1; i >= 0; --i) {
                if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked)
                    delete ListView1->takeTopLevelItem(i);
            }
            index_changed = 1;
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
    const QDir folder(favorites_folder(card_folder));
    QSet<QString> named;
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
        named.insert(ListView1->topLevelItem(i)->text(HpCardColumn::kFile));
    QStringList failures;
    const QStringList files = folder.entryList({QStringLiteral("*.hpd")}, QDir::Files, QDir::Name);
    File1->clear();
    File1->addItems(files);
    for (const QString& file : files) {
        if (named.contains(file) || !is_bare_file_name(file)) continue;
        const bool numbered = file.startsWith(QStringLiteral("favorites_")) && file.size() == 20 &&
                              hp_list_number_of_file(file) > 0 &&
                              !row_of(hp_list_number_of_file(file));
        int number = 0;
        QString name = file;
        if (numbered) {
            number = hp_list_number_of_file(file);
            name = QStringLiteral("Orphan ") + file.mid(10, 6);
        } else {
            const auto free = free_list_number([this](int n) { return row_of(n) != nullptr; });
            if (!free) {
                failures << file + QStringLiteral(": ") + kNoFreeNumber;
                continue;
            }
            number = *free;
        }
        const QString target =
            QStringLiteral("favorites_") + pad_number(number, 6) + QStringLiteral(".hpd");
        // Every row must name a file that exists, so any other name is copied to the number's.
        if (target != file) {
            const CardWriteResult copied =
                copy_card_file(folder.filePath(file), folder.filePath(target));
            if (!copied.ok) {
                failures << write_error_text(copied);
                continue;
            }
        }
        named.insert(target);
        add_listitem(ListView1, card_list_key(number),
                     {QStringLiteral("F-List"), name, target, QStringLiteral("Off"),
                      QStringLiteral("Off"), QString::number(number)});
    }
    QApplication::restoreOverrideCursor();
    index_changed = 1;
    ListView1->sortItems(HpCardColumn::kName, Qt::AscendingOrder);
    if (!failures.isEmpty()) set_status(failures.join(QStringLiteral("; ")));
}

void frm_patrol2::Command5_Click(int index) {
    struct Backup {
        const char* question;
        QString into;
        const char* done;
    };
    const QString data = program().data_folder;
    const QString stamp = backup_stamp(card_now());
    const QString lists = favorites_folder(card_folder);
    const Backup backups[] = {
        {"Backup fav files on HP_1?", QDir(lists).filePath(QStringLiteral("backup") + stamp),
         "Backup saved under:"},
        {"Backup Favorite List from HP-1 to your PC?",
         QDir(data).filePath(QStringLiteral("favbackup") + stamp), "Backup saved under:"},
        {"Copy Favorite List from HP-1 to your PC?",
         QDir(data).filePath(QStringLiteral("hp1_favorites")), "Copy saved under:"},
        {"Copy Audio files from HP-1 to your PC?",
         QDir(data).filePath(QStringLiteral("hp1_audio_") + stamp), "Audio backup saved under:"},
        {"Backup HP1 to your PC? (Will take 1-2 minutes) ",
         QDir(data).filePath(QStringLiteral("hp1backup_") + stamp), "Done, saved under: "},
    };
    if (index < 0 || index > 4 || !card_detected()) return;
    const Backup& b = backups[index];
    if (msg_box(QString::fromLatin1(b.question), MsgButtons::YesNo) != MsgAnswer::Yes) return;
    const QString source = index == 3   ? QDir(card_folder).filePath(QStringLiteral("AUDIO"))
                           : index == 4 ? card_folder
                                        : lists;
    const bool on_card = index == 0;
    const QPointer<frm_patrol2> self(this);
    bool disk_full = false;
    if (index != 3) QApplication::setOverrideCursor(Qt::WaitCursor);
    CopyTreeResult r;
    {
        ProgressPacer pace(
            [self](const QString& text) {
                if (self) self->set_status(text);
            },
            process_events());
        r = copy_tree(source, b.into, index >= 3, [&](const QString& name, bool ok) {
            if (!self) return false;
            pace.status(QStringLiteral("Copying: ") + name);
            pace.step();
            if (!ok && on_card) {
                disk_full = true;
                return false;
            }
            return bool(self);
        });
    }
    if (index != 3) QApplication::restoreOverrideCursor();
    if (!self) return;
    if (disk_full)
        msg_box(QStringLiteral("Error, Disk is Full"));
    else if (r.failed > 0)
        msg_box(QString::number(r.failed) + QStringLiteral(" files could not be copied."));
    msg_box(QString::fromLatin1(b.done) + b.into);
}

void frm_patrol2::Command11_Click(int index) {
    if (index < 0 || index >= kServiceButtonCount) return;
    const QString source = service_source_path(shell().service_search_folder, index);
    if (!source.isEmpty()) up_service(service_button_caption(index), source);
    Command11[index]->setEnabled(false);
}

void frm_patrol2::up_service(const QString& name, const QString& source) {
    // Without a card its paths would begin at the file system's root.
    if (!card_detected()) {
        set_status(kHpNotFound);
        return;
    }
    std::optional<int> number;
    for (int n = 1; n <= kLastServiceNumber && !number; ++n)
        if (!row_of(n)) number = n;
    if (!number) {
        msg_box(kNoFreeNumber);
        return;
    }
    const QString file = hp_list_file_name(*number);
    const CardWriteResult copied = copy_card_file(source, card_list_path(card_folder, file));
    if (!copied.ok) {
        set_status(write_error_text(copied));
        return;
    }
    QTreeWidgetItem* row =
        add_listitem(ListView1, card_list_key(*number),
                     {QStringLiteral("F-List"), name, file, QStringLiteral("Off"),
                      QStringLiteral("On"), QString::number(*number)});
    if (!save_favie(hp_index_path(card_folder), QString())) delete row;
}

// --- the registered window ---

frm_patrol2* patrol2_window() {
    return open_card_window<frm_patrol2>();
}

void unload_patrol2_window() {
    unload_card_window<frm_patrol2>();
}

void show_patrol2_window(bool modal) {
    show_card_window<frm_patrol2>(modal);
}
