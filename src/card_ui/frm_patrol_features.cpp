// The card window's features behind hidden commands: the basic panel that saves the whole
// store as one list on the card, the service-search upload of mode 4 and the profile
// rewriter.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <optional>

#include "card/card_features.h"
#include "card/card_transfer.h"
#include "card/card_transfer_step.h"
#include "card_ui/card_list_grid.h"
#include "card_ui/card_panel.h"
#include "card_ui/card_rows.h"
#include "card_ui/card_status_texts.h"
#include "card_ui/frm_patrol.h"
#include "card_ui/report_list.h"
#include "core/file_helpers.h"
#include "core/key_filters.h"
#include "core/number_text.h"
#include "core/quick_key_prefix.h"
#include "core_ui/list_view_helpers.h"
#include "editors/row_keys.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_document.h"
#include "listfiles/list_session.h"
#include "listfiles_ui/marking_key_filters.h"
#include "platform/file_text_entry.h"
#include "platform/key_codes.h"
#include "platform/prompter.h"
#include "shell/mdi_editor_patrol.h"
#include "shell/shell_state.h"
#include "store/store_state.h"

namespace {

// Adding a list, from the basic panel or the service search, runs one course: the card list is
// caught up with the card, a number is settled, the list file is written, and only then is a row
// added or changed and the index saved through save_favie. When that last step fails the row is
// taken back, so the window goes on showing what the card's index holds. The handlers check
// scanner_detected before they build a path, because card_folder is the base of the card's paths.
// load_extra_panels fills the panels from ListView2 and the service files, so ListView2 has to be
// filled before it runs.
QString service_source(const ShellState& shell, int index) {
    return service_source_path(shell.service_search_folder, index);
}

// Where "Save Favorite List" saves: the list's number, its name and its row of the card list
// (none for a new list, nor for a list to overwrite that the card list lacks).
// The list's name as "Copy in Name" leaves it.
using NamePrefix = std::function<QString(const QString&)>;

// The row is borrowed from ListView1, which owns it. A null row does not by itself mean a new
// list, since an overwritten list may lack one too, so command13_Click keeps the overwrite choice
// in a variable of its own.
struct BasicTarget {
    int number = 0;
    QString name;
    QTreeWidgetItem* row = nullptr;
};

// The card's list chosen to be overwritten, once the user agreed; nothing when none is chosen
// or the user declined.
std::optional<BasicTarget> overwritten_list(frm_patrol& w, const NamePrefix& prefix) {
    using namespace CardColumn;
    // With nothing selected the index is -1, and itemData would then give an empty value that
    // reads as list number 0.
    if (w.Combo8->currentIndex() < 0) {
        msg_box(QStringLiteral("Please select a favorite file."));
        return std::nullopt;
    }
    if (msg_box(QStringLiteral("Warning, data in existing Favorite List will be lost, "
                               "Continue?"),
                MsgButtons::YesNo) != MsgAnswer::Yes) {
        beep();
        return std::nullopt;
    }
    BasicTarget t;
    // The number comes from the entry's data, not its position: with lists 3 and 7 in the box, the
    // second entry has index 1 but stands for list 7.
    t.number = w.Combo8->itemData(w.Combo8->currentIndex()).toInt();
    // The name is taken from the row because the box's own text may carry the quick key after the
    // name. Without a row the name stays empty.
    if ((t.row = w.ListView1->row_of(t.number))) {
        t.name = t.row->text(kName);
        t.name = prefix(t.name);
    }
    return t;
}

// A new list under the typed name and the card's first free number; nothing when no name is
// typed or no number is free.
std::optional<BasicTarget> new_list(frm_patrol& w, const NamePrefix& prefix) {
    if (w.Text2->text().isEmpty()) {
        msg_box(QStringLiteral("Please enter a name for the new Favorite List"));
        return std::nullopt;
    }
    // The test reads ListView1, so the caller must have run catch_up_with_card first; otherwise a
    // number the card has gained since the last reading would look free.
    const auto free = free_list_number([&w](int n) { return w.card_number_taken(n); });
    if (!free) {
        w.set_status(kNoFreeNumber);
        return std::nullopt;
    }
    // The row stays null here because its item is made only after the list file has reached the
    // card.
    return BasicTarget{*free, prefix(w.Text2->text()), nullptr};
}

// The saved list's row of the card list takes the basic panel's settings.
void set_basic_row(const frm_patrol& w, QTreeWidgetItem* row, const QString& name, bool key_chosen,
                   const QString& quick_key, bool added) {
    using namespace CardColumn;
    row->setText(kName, name);
    row->setText(kMonitor, on_off(w.Check5->isChecked()));
    row->setText(kLocation, on_off(w.Check2->isChecked()));
    // Without a chosen key a new list's cell is left empty, while an overwritten list loses its
    // earlier key and shows "Off".
    row->setText(kQuickKey, key_chosen ? quick_key : added ? QString() : QStringLiteral("Off"));
    row->setText(kNumberTag, w.Text3->text());
    // Startup and quick keys are switched on as a whole, whatever the row held before, so a caller
    // that may have to undo this must keep the earlier keys itself.
    RowKeys keys = row_keys(row);
    keys.startup.set_all(true);
    keys.quick.set_all(true);
    show_row_keys(row, keys);
}

}  // namespace

// --- building and loading ---

void frm_patrol::build_basic_panel(QBoxLayout* main) {
    Picture2_6 = new QFrame(this);
    auto* basic = new QGridLayout(Picture2_6);
    basic->addWidget(new QLabel(QStringLiteral("Basic interface"), Picture2_6), 0, 0, 1, 5);
    basic->addWidget(new QLabel(QStringLiteral("Files available for Upload:"), Picture2_6), 1, 0, 1,
                     5);
    Combo7 = new QComboBox(Picture2_6);
    basic->addWidget(Combo7, 2, 0, 1, 5);
    // The two radio buttons share a parent, so Qt keeps them exclusive and reading Option2[1]
    // alone tells which way was chosen.
    Option2[0] = new QRadioButton(QStringLiteral("Add as New Favorites List"), Picture2_6);
    Option2[0]->setChecked(true);
    Text2 = new QLineEdit(Picture2_6);
    Text2->setValidator(file_text_validator(Text2));
    basic->addWidget(Option2[0], 3, 0, 1, 2);
    basic->addWidget(Text2, 3, 2, 1, 3);
    Option2[1] = new QRadioButton(QStringLiteral("Overwrite Existing Favorites List:"), Picture2_6);
    Combo8 = new QComboBox(Picture2_6);
    basic->addWidget(Option2[1], 4, 0, 1, 2);
    basic->addWidget(Combo8, 4, 2, 1, 3);
    Combo3 = new QComboBox(Picture2_6);
    Check6 = new QCheckBox(QStringLiteral("Copy in Name"), Picture2_6);
    basic->addWidget(new QLabel(QStringLiteral("FL QuickKey:"), Picture2_6), 5, 0);
    basic->addWidget(Combo3, 5, 1, 1, 2);
    basic->addWidget(Check6, 5, 3, 1, 2);
    Text3 = new QLineEdit(QStringLiteral("Off"), Picture2_6);
    basic->addWidget(new QLabel(QStringLiteral("FL NumberTag:"), Picture2_6), 6, 0);
    basic->addWidget(Text3, 6, 1, 1, 2);
    Check5 = new QCheckBox(QStringLiteral("Enable Favorites List"), Picture2_6);
    Check2 = new QCheckBox(QStringLiteral("Enable GPS Location Control"), Picture2_6);
    Check7 =
        new QCheckBox(QStringLiteral("Enable Quickkeys/Service Type after upload"), Picture2_6);
    Check7->hide();
    basic->addWidget(Check5, 7, 0, 1, 5);
    basic->addWidget(Check2, 8, 0, 1, 5);
    basic->addWidget(Check7, 9, 0, 1, 5);
    auto* start_label = new QLabel(QStringLiteral("Start Up Key:"), Picture2_6);
    start_label->hide();
    basic->addWidget(start_label, 10, 0);
    // Five boxes go to a row: k = 7 lands in row 12, column 2. The ten fill rows 11 and 12, which
    // is why the buttons below start at row 13.
    for (int k = 0; k < 10; ++k) {
        start[k] = new QCheckBox(QStringLiteral("Config ") + QString::number(k), Picture2_6);
        start[k]->setTristate(true);
        start[k]->hide();
        basic->addWidget(start[k], 11 + k / 5, k % 5);
    }
    Command13 = new QPushButton(QStringLiteral("Save Favorite List"), Picture2_6);
    Command9 = new QPushButton(QStringLiteral("Enable All Quickkeys/Service Type"), Picture2_6);
    Command9->hide();
    Command5[1] = new QPushButton(QStringLiteral("Switch Pro"), Picture2_6);
    basic->addWidget(Command13, 13, 0, 1, 2);
    basic->addWidget(Command9, 13, 2, 1, 2);
    basic->addWidget(Command5[1], 13, 4);
    Picture2_6->hide();
    main->addWidget(Picture2_6);
    // "Switch Basic" stays hidden: the basic panel is not offered.
    Command5[0] = new QPushButton(QStringLiteral("Switch Basic"), this);
    // The button has to exist although it is never laid out, because the loop below connects both
    // entries of Command5.
    Command5[0]->hide();

    // The timer is only prepared here; command13_Click runs it for the length of a save.
    Timer2 = new QTimer(this);
    Timer2->setInterval(500);
    install_key_filter(Text3, [this](int code) { return Text3_KeyPress(code); });
    Text3->installEventFilter(this);
    connect(Timer2, &QTimer::timeout, this, &frm_patrol::Timer2_Timer);
    connect(Command13, &QPushButton::clicked, this, &frm_patrol::command13_Click);
    connect(Command9, &QPushButton::clicked, this, &frm_patrol::Command9_Click);
    connect(Check5, &QCheckBox::clicked, this, &frm_patrol::Check5_Click);
    connect(Combo7, &QComboBox::activated, this, &frm_patrol::Combo7_Click);
    for (int i = 0; i < 2; ++i)
        connect(Command5[i], &QPushButton::clicked, this, [this, i] { Command5_Click(i); });
}

// Nine buttons in rows of five, so button 7 sits in row 1, column 2. Both the panel and its
// buttons start disabled, and load_extra_panels enables the buttons whose source file exists; the
// panel itself has to be enabled and shown separately.
void frm_patrol::build_service_panel(QBoxLayout* main) {
    Picture2_5 = new QFrame(this);
    auto* grid = new QGridLayout(Picture2_5);
    for (int i = 0; i < 9; ++i) {
        Command11[i] = new QPushButton(service_button_caption(i), Picture2_5);
        Command11[i]->setEnabled(false);
        grid->addWidget(Command11[i], i / 5, i % 5);
        connect(Command11[i], &QPushButton::clicked, this, [this, i] { Command11_Click(i); });
    }
    Picture2_5->setEnabled(false);
    Picture2_5->hide();
    main->addWidget(Picture2_5);
}

// Refills the choices from scratch, so it can be run again after the upload list changes.
void frm_patrol::load_extra_panels() {
    Combo7->clear();
    for (int i = 0; i < ListView2->topLevelItemCount(); ++i) {
        const UploadListRow upload = upload_row_of(ListView2->topLevelItem(i));
        Combo7->addItem(upload.name + QStringLiteral(" / ") + upload.file);
    }
    // The loop stops at 8 because the ninth button has no source file to look for; it keeps the
    // disabled state it was built with.
    for (int i = 0; i < 8; ++i)
        Command11[i]->setEnabled(file_exists(service_source(sessions_.shell, i)));
    // Setting a check box from code does not emit clicked, so the colour is brought in line with
    // the box by calling the handler directly.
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

// Choosing an upload entry is what arms the save button again after command13_Click has disabled
// it. The entry itself does not narrow the save, which takes the whole store.
void frm_patrol::Combo7_Click() {
    Command13->setEnabled(true);
}

// While a save runs, the main window's progress text is copied to this window's status line twice
// a second. Handling events here lets the new text be painted, but it also lets other events in,
// which is why command13_Click watches for the window being destroyed.
void frm_patrol::Timer2_Timer() {
    if (mdi_editor_patrol* main = main_window(sessions_.shell); main && main->lbl_sys)
        set_status(main->lbl_sys->text());
    QCoreApplication::processEvents();
}

// Returns true only when the list file was written. Each outcome is told through Picture3, so a
// caller need not report a failure again, only stop before it touches the index.
bool frm_patrol::write_whole_store(const QString& name, const QString& path, bool confirmed) {
    const QString folder = favorites_folder(card_folder);
    const QString file = QFileInfo(path).fileName();
    // mkpath also succeeds when the folder is already there, so this branch means that it could
    // not be made.
    if (!QDir().mkpath(folder)) {
        // Told as a failed write is: the list, its file, and that the card is as it was.
        const QString text =
            card_save_failure_text(name, path, QStringLiteral("its folder cannot be created"));
        Picture3->tell({false, QStringLiteral("Error: ") + text, text});
        return false;
    }
    const StoreSave saved = save_store_to_card(sessions_.list.document(), path,
                                               {.card_copy = true, .confirmed = confirmed}, name);
    // The grid is told of the file only after a good save, so it never counts a failed write as
    // its own.
    if (saved.report.ok) ListView1->wrote_file(folder, file);
    Picture3->tell(saved.report);
    return saved.report.ok;
}

void frm_patrol::command13_Click() {
    using namespace CardColumn;
    if (!scanner_detected()) {
        set_status(kNotDetected);
        return;
    }
    if (ListView2->topLevelItemCount() == 0) {
        set_status(QStringLiteral("No systems to upload"));
        return;
    }
    // An empty tag and "None" are both brought to "Off", so the row gets one spelling for a tag
    // that is not set.
    const QString tag = Text3->text();
    if (tag.isEmpty() || tag == QStringLiteral("Off") || tag == QStringLiteral("None"))
        Text3->setText(QStringLiteral("Off"));
    // Entry 0 stands for no key, and so does -1 when nothing is selected.
    const bool key_chosen = Combo3->currentIndex() >= 1;
    const QString quick_key = key_chosen ? Combo3->currentText() : QString();
    const bool copy_in_name = Check6->isChecked() && key_chosen;
    // The values are captured by copy, and without a chosen key the name passes unchanged even
    // when "Copy in Name" is checked, as there is no key to put in front.
    const NamePrefix prefix = [copy_in_name, quick_key](const QString& name) {
        return copy_in_name ? with_qkey_prefix(name, u'F', quick_key, QString()) : name;
    };
    const bool overwrite = Option2[1]->isChecked();
    // This must come before the target is settled: the free number and the row to overwrite are
    // both looked up in ListView1.
    catch_up_with_card();
    const std::optional<BasicTarget> target =
        overwrite ? overwritten_list(*this, prefix) : new_list(*this, prefix);
    if (!target) return;
    const QString file = new_list_file_name(target->number);
    const QString list_path = card_list_path(card_folder, file);
    // may_overwrite sets this flag, and it travels on to the save as its confirmed option.
    bool asked = false;
    const QString card_name = target->row ? target->row->text(CardColumn::kName) : QString();
    if (!ListView1->may_overwrite(favorites_folder(card_folder), file, card_name, &asked)) return;

    // The button stays disabled after the save, whether it worked or not, until Combo7 is used
    // again.
    Command13->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    set_status(QStringLiteral("Please wait saving data"));
    Timer2->start();
    // Events are handled during the save, so the window may be gone when the call returns. From
    // there on no member may be touched before this pointer has been checked.
    const QPointer<frm_patrol> self(this);
    // The list goes first: an index line must name a list that reached the card.
    const bool list_written = write_whole_store(target->name, list_path, asked);
    // The override cursor belongs to the application, not the window, so it is restored even when
    // the window no longer exists. Timer2 is the window's child and is stopped only after the
    // check.
    QApplication::restoreOverrideCursor();
    if (!self) return;
    Timer2->stop();
    if (!list_written) return;

    QTreeWidgetItem* row = target->row;
    // The row's texts and keys are kept before they change, since a failed index save has to bring
    // back both.
    const QStringList old_texts = row ? ListView1->texts_of(row) : QStringList();
    const RowKeys old_keys = row_keys(row);
    const bool added = !overwrite;
    // A new list gets its row only now, with the file already on the card. The remaining cells are
    // filled by set_basic_row, which serves overwritten rows as well.
    if (added) {
        QStringList columns(kCount, QString());
        columns[kFile] = file;
        columns[kIndex] = QStringLiteral("saved");
        columns[kOriginalFile] = list_path;
        row = add_listitem(ListView1, card_list_key(target->number), columns);
    }
    if (row) set_basic_row(*this, row, target->name, key_chosen, quick_key, added);
    if (!save_favie(card_index_path(card_folder))) {
        // The card keeps its old index, so the list shows it again.
        if (added)
            delete row;
        else if (row)
            ListView1->show_texts(row, old_texts);
        if (!added) show_row_keys(row, old_keys);
        return;
    }
    set_status(QStringLiteral("Save finished."));
}

// --- service search ---

void frm_patrol::Command11_Click(int index) {
    if (index < 0 || index > 8) return;
    // Button 8 uploads nothing and only disables itself. The others are disabled after the attempt
    // even when it failed, until load_extra_panels looks at their files again.
    if (index < 8)
        up_service(service_button_caption(index), service_source(sessions_.shell, index));
    Command11[index]->setEnabled(false);
}

void frm_patrol::up_service(const QString& name, const QString& source) {
    using namespace CardColumn;
    // Without a card its paths would begin at the file system's root.
    if (!scanner_detected()) {
        set_status(kNotDetected);
        return;
    }
    // Numbers are handed out from ListView1, so it must match the card before the copy picks one.
    catch_up_with_card();
    const ServiceListCopy copied = copy_service_list(
        source, card_folder, [this](int n) { return card_number_taken(n); }, new_list_file_name);
    Picture3->tell(copied.report);
    if (!copied.report.ok) return;
    // The copy is reported to the grid before the index is saved, because save_favie compares the
    // grid with the card once more.
    ListView1->wrote_file(favorites_folder(card_folder), copied.file);
    QStringList columns(kCount, QString());
    columns[kName] = name;
    columns[kFile] = copied.file;
    columns[kMonitor] = QStringLiteral("On");
    columns[kLocation] = QStringLiteral("Off");
    columns[kIndex] = QString::number(copied.number);
    columns[kOriginalFile] = copied.path;
    QTreeWidgetItem* row = add_listitem(ListView1, card_list_key(copied.number), columns);
    // Only the row is taken back when the index cannot be saved; the copied list file is not
    // removed here.
    if (!save_favie(card_index_path(card_folder))) delete row;
}

// --- the profile rewriter ---

void frm_patrol::profile_all_on() {
    msg_box(QStringLiteral("fix"));
    if (!scanner_detected()) {
        set_status(kNotDetected);
        return;
    }
    const QString path = scanner_profile_path(card_folder);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ProfileRewrite r = rewrite_scanner_profile(path);
    QApplication::restoreOverrideCursor();
    // The status line changes only when a profile was found and could not be written.
    if (r.found && !r.write.ok) set_status(write_error_text(r.write));
}

void frm_patrol::Command9_Click() {
    profile_all_on();
}

void frm_patrol::Command15_Click() {
    profile_all_on();
}
