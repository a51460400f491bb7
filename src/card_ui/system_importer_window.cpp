/*
 * Shows the conventional and trunked systems of one HPD file, chosen by state or by browsing, and
 * imports the checked ones into the open list. open_file reads the file into store_ and fills both
 * lists from it, row for row; Command1_Click turns the checked rows into marks in store_, writes
 * an import file from them and has the list reader load that file. Events run during the load, so
 * busy_ locks the controls and a close request waits until the load is over. The source fields
 * remember where the shown systems came from for the closing report.
 */
#include "card_ui/system_importer_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "card/system_importer.h"
#include "core/file_dialog.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/menus.h"
#include "shell/shell_state.h"
#include "shell/store_calls.h"
#include "shell/windows.h"
#include "store/store_state.h"

namespace {

const QString kWindowName = QStringLiteral("frm_system_importer");
const QString kPrompt = QStringLiteral(" << Select File  >> ");
const QString kNotFound =
    QStringLiteral("Database or Sentinel not found, please install Sentinel software first");

// Twips of the window's measures.
constexpr int kWindowWidth = 8325;
// A twip is 1/1440 inch, so at 96 pixels an inch 15 twips make a pixel and this height is 605
// pixels.
constexpr int kWindowHeight = 9075;
constexpr int kListColumnWidth = 9495;

QPushButton* make_button(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter pressed in the
    // window could then click one of them.
    b->setAutoDefault(false);
    return b;
}

QPushButton* big_button(const QString& caption, const char* colour, QWidget* parent) {
    QPushButton* b = make_button(caption, parent);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(9.75);
    b->setFont(f);
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(QLatin1String(colour)));
    return b;
}

QLabel* bold_label(const QString& caption, QWidget* parent) {
    auto* l = new QLabel(caption, parent);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QTreeWidget* make_list(QWidget* parent) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(1);
    list->setHeaderLabels({QStringLiteral("#")});
    list->setColumnWidth(0, twips_to_pixels(kListColumnWidth));
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    return list;
}

}  // namespace

frm_system_importer::frm_system_importer(ListSession& list, ShellState& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      list_(list),
      shell_(shell) {
    setObjectName(kWindowName);
    // An accepted close deletes the window. The QPointer held by install_system_importer then
    // becomes null, and the next opening builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Sentinel Database HPD Import:"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    setFont(font);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Frame2 = new QFrame(this);
    Frame2->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(Frame2);
    label2[0] = bold_label(QStringLiteral("Select State File:"), Frame2);
    Combo1 = new QComboBox(Frame2);
    Combo1->setEditable(false);
    label2[4] = bold_label(QStringLiteral("Or"), Frame2);
    Command3 = make_button(QStringLiteral("Browse"), Frame2);
    auto* state_row = new QHBoxLayout;
    state_row->addWidget(label2[0]);
    state_row->addWidget(Combo1, 1);
    state_row->addWidget(label2[4]);
    state_row->addWidget(Command3);
    grid->addLayout(state_row, 0, 0, 1, 3);
    auto* rule = new QFrame(Frame2);
    rule->setFrameShape(QFrame::HLine);
    grid->addWidget(rule, 1, 0, 1, 3);

    const char* list_captions[] = {"Conventional Systems:", "Trunk Systems:"};
    // Indexes 0 and 1 serve the first list, 2 and 3 the second, where the two captions come in
    // reverse order. Command5_Click depends on this numbering.
    const char* button_captions[] = {"All On", "All Off", "All Off", "All On"};
    for (int i = 0; i < 4; ++i)
        Command5[size_t(i)] = make_button(QString::fromLatin1(button_captions[i]), Frame2);
    for (int k = 0; k < 2; ++k) {
        label2[size_t(k + 2)] = bold_label(QString::fromLatin1(list_captions[k]), Frame2);
        ListView3[size_t(k)] = make_list(Frame2);
        // Grid rows 0 and 1 hold the state choice and the rule, so the first list's caption, list
        // and buttons take rows 2 to 4 and the second's rows 5 to 7.
        const int row = 2 + k * 3;
        grid->addWidget(label2[size_t(k + 2)], row, 0, 1, 3);
        grid->addWidget(ListView3[size_t(k)], row + 1, 0, 1, 3);
        // Each pair shows "All Off" left of "All On".
        grid->addWidget(Command5[size_t(k == 0 ? 1 : 2)], row + 2, 1, Qt::AlignRight);
        grid->addWidget(Command5[size_t(k == 0 ? 0 : 3)], row + 2, 2);
    }
    grid->setColumnStretch(0, 1);

    Command2 = big_button(QStringLiteral("Close"), "rgb(128, 255, 128)", this);
    Command1 = big_button(QStringLiteral("Import Selected Systems"), "rgb(255, 192, 192)", this);
    Command9 = make_button(QString(), this);
    // Stays hidden: Timer1_Timer calls its handler directly to fill the state list.
    Command9->setVisible(false);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Command2);
    bottom->addStretch(1);
    bottom->addWidget(Command1);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(Frame2, 1);
    outer->addLayout(bottom);

    // The activated signal comes only from a choice by the user. The setCurrentIndex calls in the
    // handlers therefore do not open a file again.
    connect(Combo1, &QComboBox::activated, this, [this] { Combo1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(Command5[size_t(i)], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });

    // The state list fills once the window shows.
    Timer1 = new QTimer(this);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
    setFixedSize(twips_to_pixels(kWindowWidth), twips_to_pixels(kWindowHeight));
}

void frm_system_importer::Timer1_Timer() {
    // Stopped before the fill, since the timer repeats: a message box in Command9_Click runs an
    // event loop, and further ticks there would start the fill again.
    Timer1->stop();
    Command9_Click();
}

void frm_system_importer::Command9_Click() {
    Combo1->clear();
    Combo1->addItem(kPrompt);
    states_.clear();
    // Combo1_Click builds its file paths from this prefix, so a choice is looked up in the folder
    // the state list was read from.
    db_prefix_ = shell_.sentinel_db_folder + u'/';
    StateListRead read = read_state_list(shell_.sentinel_db_folder);
    states_ = std::move(read.states);
    // The prompt holds index 0, so the state at position i of states_ sits at entry i + 1, with
    // its number as the entry's data.
    for (const SentinelState& s : states_) Combo1->addItem(s.text(), s.number);
    // A missing index leaves nothing selected; any other trouble leaves the prompt chosen.
    Combo1->setCurrentIndex(read.status == StateListRead::Status::Missing ? -1 : 0);
    shown_state_ = 0;
    // Without a state to choose the user is told so, whatever kept the states away.
    if (states_.empty()) msg_box(read.refused.isEmpty() ? kNotFound : read.refused + u'.');
}

void frm_system_importer::Combo1_Click() {
    const int index = Combo1->currentIndex();
    // Index 0 is the prompt and -1 means no selection; neither names a file.
    if (index <= 0) return;
    // A file refused unread leaves the state shown, and its choice, as they were.
    if (open_file(state_file_path(db_prefix_, Combo1->itemData(index).toInt()))) {
        shown_state_ = index;
        // Entry 3 stands for states_[2], the prompt being counted in the combo box but not in the
        // vector.
        source_name_ = size_t(index - 1) < states_.size() ? states_[size_t(index - 1)].name
                                                          : Combo1->itemText(index);
        source_state_ = true;
    } else
        Combo1->setCurrentIndex(shown_state_);
}

void frm_system_importer::Command3_Click() {
    const QString path =
        show_file_dialog(kDialogOpen, kFormatHpd, 0, QString(), QString(), list_.settings);
    shell_.current_file = path;
    if (open_file(path)) {
        // A browsed file matches no state entry, so the prompt is shown, and a state refused later
        // falls back to the prompt as well.
        Combo1->setCurrentIndex(0);
        shown_state_ = 0;
        source_name_ = QFileInfo(path).fileName();
        source_state_ = false;
    }
}

void frm_system_importer::Command5_Click(int index) {
    // Buttons 0 and 1 act on the conventional list, 2 and 3 on the trunked one.
    QTreeWidget* list = ListView3[index < 2 ? 0 : 1];
    // Each button does what its caption says.
    if (index == 0 || index == 3)
        check_listitems_by_prefix(list, QString());
    else
        uncheck_all_listitems(list);
}

// The result tells whether the lists were filled anew, not whether the read succeeded. A read that
// fails without a refusal still refills them from the store and returns true, and the callers then
// record the new source.
bool frm_system_importer::open_file(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = store_.open_file(path);
    // A file refused unread leaves the systems shown, and the store they came from, as they
    // were.
    if (!read && !store_.refused().isEmpty()) {
        // Override cursors stack, so each way out must restore once. It is done before the message
        // box, which then appears with the normal cursor.
        QApplication::restoreOverrideCursor();
        msg_box(store_.refused() + u'.');
        return false;
    }
    fill_system_list(ListView3[0], store_.conventional());
    fill_system_list(ListView3[1], store_.trunked());
    QApplication::restoreOverrideCursor();
    // An empty path that could not be read gets no message of its own.
    if (!read && !path.isEmpty())
        msg_box(state_file_error_text(path));
    else if (!store_.no_record().isEmpty())
        msg_box(store_.no_record() + u'.');
    return true;
}

// The row order must stay that of systems: Command1_Click matches row i to element i, and sorting
// this list would import other systems than those checked.
void frm_system_importer::fill_system_list(QTreeWidget* list,
                                           const std::vector<SentinelSystem>& systems) {
    list->clear();
    // A row stands for the system at its own position; the rows need no key of their own.
    for (const SentinelSystem& s : systems) add_listitem(list, QString(), {s.text()});
}

void frm_system_importer::Command1_Click() {
    // The reader runs events, so this handler could be entered again while an import is under way.
    if (busy_) return;
    if (count_checked_listitems(ListView3[0]) + count_checked_listitems(ListView3[1]) == 0) {
        beep();
        return;
    }
    // The store outlives a single import; marks left from an earlier one would put those systems
    // into the new file too.
    store_.clear_marks();
    // Holds the numbers of the marked systems, each once, for the count in the report and for the
    // test on a cut record.
    QSet<int> chosen;
    for (int k = 0; k < 2; ++k) {
        const std::vector<SentinelSystem>& systems =
            k == 0 ? store_.conventional() : store_.trunked();
        QTreeWidget* list = ListView3[size_t(k)];
        // The second bound keeps the index inside systems should the list hold more rows than the
        // vector.
        for (int i = 0; i < list->topLevelItemCount() && size_t(i) < systems.size(); ++i)
            if (list->topLevelItem(i)->checkState(0) == Qt::Checked) {
                store_.select_system(systems[size_t(i)].number);
                chosen.insert(systems[size_t(i)].number);
            }
    }

    const QString path = import_file_path(list_.settings.temp_folder);
    FileWriteError error;
    // If the write fails, the method ends before the open list is touched.
    if (!write_import_file(path, store_, &error)) {
        msg_box(save_error_message(error) +
                failed_save_note(path, QStringLiteral("The systems chosen were not imported")));
        return;
    }
    // The reader lets events run between records: nothing here may change meanwhile.
    const QPointer<frm_system_importer> self(this);
    // From here until set_busy(false), closeEvent refuses to close the window, which would delete
    // it in the middle of this method.
    set_busy(true);
    const ReadResult result =
        read_list_file(list_.document(), path, list_.store.tv_data, 0, 0, ReadMode::Normal);
    if (result.ok()) {
        create_browser_tree(list_.store);
        // After the reader, which leaves it at 0.
        list_.settings.unsaved_changes = 1;
    }
    if (result.status == ReadResult::Status::Busy) beep();
    if (!self) {
        // With the window gone, this branch works from the local result alone.
        if (!result.ok() && !result.message.isEmpty()) msg_box(result.message);
        return;
    }
    set_busy(false);
    // What the list could not take is told in the systems the user checked, not in the
    // records of the session's import file.
    QStringList told;
    // The texts are gathered first and shown afterwards, because each message box runs events of
    // its own.
    if (!result.ok())
        told << result.message;
    else
        told << import_outcome_text(result,
                                    {source_name_, source_state_, int(chosen.size()),
                                     int(store_.conventional().size() + store_.trunked().size())},
                                    list_.settings.max_systems);
    // A chosen system lost its last record to a cut file: the user must know it is missing.
    if (const auto& cut = store_.cut_record(); cut && chosen.contains(cut->key.system))
        told << cut_record_message(cut->line, cut->issue);
    for (const QString& text : told)
        if (!text.isEmpty()) msg_box(text);
    // The window may have gone while a message box was open, so self is tested again before a
    // member is read.
    if (!self) return;
    // Carries out a close that closeEvent put off during the import, once the user has seen the
    // messages.
    if (close_held_) close();
}

void frm_system_importer::Command2_Click() {
    close();
}

void frm_system_importer::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // Only noted here; Command1_Click closes the window when the reader has returned.
        close_held_ = true;
        event->ignore();
        return;
    }
    // The same path Command1_Click writes to, so the import file goes when the window closes, not
    // after each import. If nothing was imported, remove finds no file and simply returns false.
    QFile::remove(import_file_path(list_.settings.temp_folder));
    event->accept();
}

void frm_system_importer::set_busy(bool on) {
    busy_ = on;
    // Disabling the frame disables its children too: the state choice, Browse, both lists and
    // their All On and All Off buttons. The two buttons outside the frame need their own calls.
    Frame2->setEnabled(!on);
    Command1->setEnabled(!on);
    Command2->setEnabled(!on);
}

void install_system_importer(ListSession& list, ShellState& shell, WindowRegistry& windows,
                             CommandRegistry& commands, QPointer<frm_system_importer>& window) {
    // The callbacks keep references to list, shell and window, which must outlive the registries'
    // use of them.
    register_window(windows, kWindowName,
                    {[&list, &shell, &window](bool modal) {
                         // At most one window exists at a time: an open one is brought to the
                         // front, and a new one is made only after the last was deleted.
                         if (!window)
                             window = new frm_system_importer(list, shell, main_window(shell));
                         if (modal) {
                             // exec returns once the dialog has closed and may have been deleted,
                             // so nothing touches window afterwards.
                             window->exec();
                             return;
                         }
                         window->show();
                         window->raise();
                         window->activateWindow();
                     },
                     [&window] {
                         if (window) window->close();
                     }});
    register_command(commands, QStringLiteral("mnu_ex_csv"),
                     QStringLiteral("Import System(s) from Database"), [&list, &windows](int) {
                         Command12_Click(list.store);
                         show_window(windows, kWindowName, false);
                     });
}
