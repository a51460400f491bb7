/*
 * Runs the dialog that changes settings of many channels in one state file of the full database.
 * The source, a scanner's card or the Sentinel folder, fills the list of states; a chosen state is
 * loaded into state_file, and the system, department and statewide choices build the channel list
 * from that model. The apply hands the ticked keys and enabled values to database_apply with the
 * path of the loaded file. Model, path and shown_state_ must therefore keep naming the same state,
 * and rebuild_ silences the department handler while its combo is refilled.
 */
#include "bulk_ui/frm_dbase_superedit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "bulk/database_edit.h"
#include "bulk/database_scanner.h"
#include "bulk_ui/bulk_windows.h"
#include "card/card_locator.h"
#include "card/sentinel_db.h"
#include "card/sentinel_index.h"
#include "core/desktop_utils.h"
#include "core/list_settings.h"
#include "core/settings_store.h"
#include "core_ui/list_view_helpers.h"
#include "core_ui/widget_helpers.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"
#include "vocabulary/grid_setup.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// restore_settings reads this section and closeEvent writes it; both must use the same one or the
// saved choices are lost.
const QString kSection = QStringLiteral("bulkedit");
// Stands at index 0 of Combo1, which the handlers take to mean that no state is chosen.
const QString kSelectFile = QStringLiteral(" << Select File  >> ");

// A button at least as large as drawn (twips), wider where its caption needs it.
QPushButton* button(QWidget* parent, const QString& text, int width) {
    auto* b = new QPushButton(text, parent);
    set_least_twips(b, width, 375);
    return b;
}

struct Pair {
    const char* caption;
    const char* list;  // "" for "On"/"Off"
    int select;
};
// The position of a row is also its index in check1, cmb_s and the array given to database_apply,
// and it is part of the saved names (cmb0, chk0 and so on). Moving a row would give saved values
// to another setting.
constexpr Pair kPairs[6] = {{"Attenuator:", "", 0},
                            {"Delay:", "Delay Time", 3},
                            {"Alert Tone:", "Alert Tone", 0},
                            {"Alert Volume:", "Alert Level", 0},
                            {"Alert Light:", "Alert Light", 0},
                            {"Alert Pattern:", "Alert Pattern", 0}};

}  // namespace

frm_dbase_superedit::frm_dbase_superedit(const ListSettings& list, const CardSession& card,
                                         const ShellState& shell, SettingsStore& settings,
                                         QWidget* parent)
    : QDialog(parent), list_(list), card_(card), shell_(shell), settings_(settings) {
    setWindowTitle(QStringLiteral("Manage Full Database (US models only!)"));
    setStyleSheet(QStringLiteral("QDialog { background: white; }"));
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    auto* root = new QVBoxLayout(this);
    // As large as the captions need in the window's font; each control at least as drawn.
    root->setSizeConstraint(QLayout::SetFixedSize);
    // The builders create the widgets that connect_controls and the two setup steps at the end
    // use, so they run first.
    build_choice_box(root);
    build_main_box(root);
    build_bottom_box(root);
    // Lays the window out now, so that it has its size when it is centred.
    root->activate();

    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    // Detection is left to the event loop, half a second after restore_settings starts the timer,
    // instead of holding up the constructor.
    Timer1->setInterval(500);
    connect_controls();

    center_on_screen(this);
    // The lists must be filled before restore_settings, which looks the saved texts up in them.
    define_combos();
    restore_settings();
}

void frm_dbase_superedit::build_choice_box(QVBoxLayout* root) {
    auto* choice = new QGroupBox(QStringLiteral("Select Database:"), this);
    auto* choices = new QHBoxLayout(choice);
    Option1[0] = new QRadioButton(QStringLiteral("Database in Scanner"), choice);
    Option1[1] = new QRadioButton(QStringLiteral("Sentinel Database"), choice);
    // The scanner is the default; restore_settings changes it when the Sentinel database was saved
    // as the last choice.
    Option1[0]->setChecked(true);
    for (QRadioButton* o : Option1) {
        set_least_twips(o, 2400);
        choices->addWidget(o);
    }
    choices->addStretch(1);
    root->addWidget(choice);
}

void frm_dbase_superedit::build_main_box(QVBoxLayout* root) {
    auto* main = new QGroupBox(this);
    auto* grid = new QGridLayout(main);
    const char* labels[] = {"Select State File:", "Select System:", "Select Department:"};
    // Addresses of the members, so that the loop can create each combo and store it in its place.
    QComboBox** combos[] = {&Combo1, &Combo2, &Combo4};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(new QLabel(QString::fromLatin1(labels[i]), main), i, 0);
        *combos[i] = new QComboBox(main);
        set_least_twips(*combos[i], 7635);
        grid->addWidget(*combos[i], i, 1, 1, 5);
    }
    for (int i = 0; i < 6; ++i) {
        const int column = i / 2, line = i % 2;
        check1[size_t(i)] = new QCheckBox(QString::fromLatin1(kPairs[i].caption), main);
        cmb_s[size_t(i)] = new QComboBox(main);
        set_least_twips(cmb_s[size_t(i)], 1400);
        grid->addWidget(check1[size_t(i)], 3 + line, 2 * column);
        grid->addWidget(cmb_s[size_t(i)], 3 + line, 2 * column + 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("StateWide:"), main), 5, 0);
    // The order must match the listing array in Command8_Click, which is indexed by the same i.
    const char* lists[] = {"List All", "List All Conv.", "List All Trunk"};
    for (int i = 0; i < 3; ++i) {
        Command8[i] = button(main, QString::fromLatin1(lists[i]), 1500);
        grid->addWidget(Command8[i], 5, 1 + i);
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    }
    ListView3 = new QTreeWidget(main);
    set_least_twips(ListView3, 9495, 4215);
    ListView3->setRootIsDecorated(false);
    ListView3->setHeaderLabels({QStringLiteral("#"), QStringLiteral("Frequency/ID:"),
                                QStringLiteral("AlphaTag:"), QStringLiteral("ServiceType:")});
    // Shares of the list's least width. They add up to 0.87, so the columns start out narrower
    // than the list.
    const double widths[] = {0.07, 0.15, 0.5, 0.15};
    for (int c = 0; c < 4; ++c)
        ListView3->setColumnWidth(c, int(ListView3->minimumWidth() * widths[c]));
    fit_list_columns(ListView3, kWidestRow);
    fit_tag_column(ListView3, 2, free_text_value_limit());
    grid->addWidget(ListView3, 6, 0, 1, 6);
    root->addWidget(main);
}

void frm_dbase_superedit::build_bottom_box(QVBoxLayout* root) {
    auto* bottom = new QGroupBox(this);
    auto* bottom_rows = new QVBoxLayout(bottom);
    auto* strip = new QHBoxLayout;
    Command2[0] = button(bottom, QStringLiteral("Select All"), 1200);
    Command2[1] = button(bottom, QStringLiteral("UnSelect All"), 1200);
    Command3 = button(bottom, QStringLiteral("Apply Settings To Selected Channels"), 3000);
    Command6 = button(bottom, QStringLiteral("Detect Scanner"), 1500);
    Command6->setStyleSheet(QStringLiteral("background-color: yellow"));
    Command4 = button(bottom, QStringLiteral("Close"), 1200);
    for (QPushButton* b : {Command2[0], Command2[1], Command3, Command6}) strip->addWidget(b);
    strip->addStretch(1);
    strip->addWidget(Command4);
    bottom_rows->addLayout(strip);
    // The status sits in the bottom frame, where the detection texts can be read; its width
    // stays as laid out whatever text it is given.
    Label3 = new QLabel(QStringLiteral("---"), bottom);
    Label3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bottom_rows->addWidget(Label3);
    root->addWidget(bottom);
}

void frm_dbase_superedit::connect_controls() {
    // clicked is sent for the user's clicks but not for setChecked, which is why restore_settings
    // calls Option1_Click itself.
    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    // activated is sent only when the user picks an entry, so filling Combo1 and Combo2 or setting
    // their index from code opens no file and lists no system.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::activated, this, [this] { Combo2_Click(); });
    // Unlike activated, this signal also comes when code clears, fills or sets the combo;
    // Combo4_Click has to filter those calls out.
    connect(Combo4, &QComboBox::currentIndexChanged, this, [this] { Combo4_Click(); });
    connect(Command2[0], &QPushButton::clicked, this, [this] { Command2_Click(0); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { Command2_Click(1); });
    connect(Command3, &QPushButton::clicked, this, &frm_dbase_superedit::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_dbase_superedit::Command4_Click);
    connect(Command6, &QPushButton::clicked, this, &frm_dbase_superedit::Command6_Click);
    connect(Timer1, &QTimer::timeout, this, &frm_dbase_superedit::Timer1_Timer);
}

void frm_dbase_superedit::restore_settings() {
    for (int i = 0; i < 6; ++i) {
        const QString saved =
            settings_.get_setting(QStringLiteral("cmb%1").arg(i), QStringLiteral("x"), kSection);
        // The text is looked up, not an index, so a saved choice survives a reordered list. A text
        // that is not found gives -1 and leaves the selection define_combos made.
        const int at = cmb_s[size_t(i)]->findText(saved);
        if (at >= 0) cmb_s[size_t(i)]->setCurrentIndex(at);
        check1[size_t(i)]->setChecked(false);
        // Anything but "1", a missing entry included, leaves the box unticked.
        if (settings_.get_setting(QStringLiteral("chk%1").arg(i), QStringLiteral("0x"), kSection) ==
            QStringLiteral("1"))
            check1[size_t(i)]->setChecked(true);
    }
    if (settings_.get_setting(QStringLiteral("dbase"), QStringLiteral("Falsex"), kSection) ==
        QStringLiteral("True")) {
        Option1[1]->setChecked(true);
        Option1_Click(1);
    }
    // Only the scanner needs the delayed detection; for Sentinel, Option1_Click has already read
    // the states.
    if (Option1[0]->isChecked()) Timer1->start();
}

void frm_dbase_superedit::define_combos() {
    cmb_s[0]->clear();
    cmb_s[0]->addItem(QStringLiteral("On"));
    cmb_s[0]->addItem(QStringLiteral("Off"));
    cmb_s[0]->setCurrentIndex(0);
    // Starts at 1 because the attenuator has no option list and got its two entries above.
    for (int i = 1; i < 6; ++i)
        fill_option_list(cmb_s[size_t(i)], QString::fromLatin1(kPairs[i].list), 0,
                         100 + kPairs[i].select);
}

void frm_dbase_superedit::Option1_Click(int index) {
    // Sentinel states are read at once, so the detection button and its status line are hidden.
    // Going back to the scanner empties the choices and leaves detection to the button.
    if (index == 1) {
        Command6->hide();
        open_sentinel_base();
        Label3->hide();
        return;
    }
    Combo1->clear();
    Combo2->clear();
    Combo4->clear();
    ListView3->clear();
    Label3->show();
    Command6->show();
}

void frm_dbase_superedit::Timer1_Timer() {
    Timer1->stop();
    Command6_Click();
}

void frm_dbase_superedit::fill_states(const std::vector<StateEntry>& states) {
    for (const StateEntry& s : states) Combo1->addItem(s.text, s.number);
    // The caller must have put the prompt entry in first, as index 0 is taken to be it. With
    // shown_state_ at 0, a file refused next returns the combo to the prompt.
    Combo1->setCurrentIndex(0);
    shown_state_ = 0;
}

void frm_dbase_superedit::open_sentinel_base() {
    Combo1->clear();
    Combo2->clear();
    Combo4->clear();
    Combo1->addItem(kSelectFile);
    const QString folder = shell_.sentinel_db_folder;
    db_folder = folder + u'/';
    QString refused;
    const auto states = read_database_states(folder, &refused);
    // A refusal is told whether or not states were read; only a missing result ends the fill.
    if (!refused.isEmpty()) msg_box(refused + u'.');
    if (!states) {
        // No entry is current then, and Combo1_Click does nothing for an index below 1.
        Combo1->setCurrentIndex(-1);
        msg_box(QStringLiteral("US Database not found, please install Sentinel software first"));
        return;
    }
    fill_states(*states);
}

void frm_dbase_superedit::Combo1_Click() {
    if (Combo1->currentIndex() <= 0) return;
    // The leading :: is needed: inside the class the plain name means the member that holds the
    // loaded file's path.
    const QString path = ::state_file_path(db_folder, Combo1->currentData().toInt());
    // A file refused unread leaves the state shown, and its choice, as they were: a write
    // then goes to the file the rows were read from.
    if (!open_file(path)) {
        Combo1->setCurrentIndex(shown_state_);
        return;
    }
    // Set only once open_file has accepted the choice, because Command3_Click passes this path to
    // the apply together with the model.
    state_file_path = path;
    shown_state_ = Combo1->currentIndex();
}

// False means refused alone, with the model and the lists untouched. A file that cannot be read
// gives true: the model is then empty, the lists are emptied to match, and the user is told.
bool frm_dbase_superedit::open_file(const QString& path) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = state_file.open_file(path);
    if (!read && !state_file.refused().isEmpty()) {
        QGuiApplication::restoreOverrideCursor();
        msg_box(state_file.refused() + u'.');
        return false;
    }
    // Adding the first item to an empty combo makes it current and signals a change; the flag
    // keeps Combo4_Click from listing rows for the system chosen before.
    rebuild_ = true;
    Combo4->clear();
    Combo4->addItem(QStringLiteral(" << All Departments >> "));
    rebuild_ = false;
    ListView3->clear();
    Combo2->clear();
    Combo2->addItem(QStringLiteral("  << Select System  >>  "));
    for (const StateSystem& s : state_file.systems()) Combo2->addItem(s.text, s.number);
    Combo2->setCurrentIndex(0);
    // The wait cursor is taken off before the messages below, which wait for the user.
    QGuiApplication::restoreOverrideCursor();
    if (!read && !path.isEmpty())
        msg_box(state_file_error_text(path));
    else if (!state_file.no_record().isEmpty())
        msg_box(state_file.no_record() + u'.');
    if (const int cut = state_file.cut_line(); cut >= 0)
        msg_box(
            cut_record_message(cut + 1, short_state_record(state_file.lines()[size_t(cut)].bytes)));
    return true;
}

void frm_dbase_superedit::show_rows(const std::vector<ListRow>& rows) {
    ListView3->clear();
    QList<ListItemData> items;
    items.reserve(qsizetype(rows.size()));
    // The key goes along with the texts, since Command3_Click reads it back from the ticked items.
    for (const ListRow& r : rows) items.push_back({r.key, r.texts});
    add_listitems(ListView3, items);
}

void frm_dbase_superedit::Combo2_Click() {
    if (Combo2->currentIndex() <= 0) return;
    ListView3->clear();
    // Kept for Combo4_Click, which needs the system when only the department changes.
    chosen_system_ = Combo2->currentData().toInt();
    rebuild_ = true;
    Combo4->clear();
    for (const ChooserEntry& e : department_entries(state_file, chosen_system_))
        Combo4->addItem(e.text, e.data);
    Combo4->setCurrentIndex(0);
    rebuild_ = false;
    // Called directly because Combo4_Click was silenced during the refill; department 0 stands for
    // the whole system.
    show_rows(system_rows(state_file, chosen_system_, 0));
}

void frm_dbase_superedit::Combo4_Click() {
    // Clearing the combo signals index -1, which names no department and must not reach the
    // lookup.
    if (rebuild_ || Combo4->currentIndex() < 0) return;
    const int department = Combo4->currentIndex() == 0 ? 0 : Combo4->currentData().toInt();
    show_rows(system_rows(state_file, chosen_system_, department));
}

void frm_dbase_superedit::Command8_Click(int index) {
    if (Combo1->currentIndex() == 0) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Listing listing[] = {Listing::All, Listing::Conv, Listing::Trunk};
    show_rows(listed_rows(state_file, listing[index]));
    QGuiApplication::restoreOverrideCursor();
}

void frm_dbase_superedit::Command2_Click(int index) {
    if (index == 0)
        check_listitems_by_prefix(ListView3, QString());
    else
        uncheck_all_listitems(ListView3);
}

void frm_dbase_superedit::Command3_Click() {
    std::vector<QString> ticked;
    for (int i = 0; i < ListView3->topLevelItemCount(); ++i)
        if (ListView3->topLevelItem(i)->checkState(0) == Qt::Checked)
            ticked.push_back(listitem_key(ListView3->topLevelItem(i)));
    // An unticked setting stays nullopt, which sets it apart from a ticked one whose text happens
    // to be empty.
    std::array<std::optional<QString>, 6> enabled;
    for (size_t p = 0; p < 6; ++p)
        if (check1[p]->isChecked()) enabled[p] = cmb_s[p]->currentText();
    // An empty choice still goes to database_apply, but without the wait cursor.
    if (ticked.empty()) {
        database_apply(state_file, ticked, enabled, state_file_path);
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    database_apply(state_file, ticked, enabled, state_file_path);
    QGuiApplication::restoreOverrideCursor();
}

void frm_dbase_superedit::Command4_Click() {
    close();
}

void frm_dbase_superedit::Command6_Click() {
    Label3->clear();
    // The dialog can be deleted while the pause lets events run. The pointer is null then, and no
    // member may be touched any more.
    QPointer<frm_dbase_superedit> self(this);
    busy_pause(0.5f, list_, pause_clock_);
    if (!self) return;
    const QStringList roots = card_candidates(card_, settings_);
    const DbScannerDetection found =
        detect_database_scanner(roots, roots, list_.data_folder, settings_);
    Label3->setText(found.status_text);
    // Without a scanner the status text is the whole result, and the states listed before stay.
    if (!found.found) return;
    Combo1->clear();
    Combo1->addItem(kSelectFile);
    db_folder = found.db_folder();
    QString refused;
    // If no states can be read, Combo1 is left with just the prompt entry.
    fill_states(read_database_states(db_folder, &refused).value_or(std::vector<StateEntry>{}));
    if (!refused.isEmpty()) msg_box(refused + u'.');
}

void frm_dbase_superedit::closeEvent(QCloseEvent* event) {
    for (int i = 0; i < 6; ++i) {
        // Saved as text, because restore_settings finds the entry by its text.
        settings_.save_setting(QStringLiteral("cmb%1").arg(i), cmb_s[size_t(i)]->currentText(),
                               kSection);
        settings_.save_setting(
            QStringLiteral("chk%1").arg(i),
            check1[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), kSection);
    }
    settings_.save_setting(
        QStringLiteral("dbase"),
        Option1[1]->isChecked() ? QStringLiteral("True") : QStringLiteral("False"), kSection);
    // Closing within the first half second must not let the detection start afterwards.
    Timer1->stop();
    QDialog::closeEvent(event);
}
