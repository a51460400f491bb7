/*
 * Collects the settings of an easy fill and runs it on the conventional grid that is active in the
 * editor. The constructor builds the controls, hides options whose column the grid lacks, and
 * connects the signals last, when every control exists. Apply copies the controls into an input
 * record, looks up the columns, runs the fill and shows the corrected texts again. Ok does the
 * same and then closes the window. The first channel number in the shell state, set while the
 * window is built, serves both the fill and the two range buttons.
 */
#include "tools_ui/frm_efill.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/frequency_check.h"
#include "core/key_filters.h"
#include "editors/frm_mdi_editor.h"
#include "grid/grid_columns.h"
#include "grid/grid_host.h"
#include "grid/grid_rows.h"
#include "grid/grid_state.h"
#include "listfiles_ui/marking_key_filters.h"
#include "listfiles_ui/program_session.h"
#include "platform/file_text_entry.h"
#include "platform/flex_grid.h"
#include "platform/key_codes.h"
#include "platform/prompter.h"
#include "platform_ui/flex_grid_view.h"
#include "shell/shell_state.h"
#include "tools/easy_fill.h"
#include "vocabulary/grid_layouts.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary_ui/option_combos.h"

namespace {

// The Default button offers one bank of this size, and All Channels multiplies it by the number of
// banks.
constexpr int kChannelsPerBank = 10;

// An index of -1 leaves the list with nothing chosen, and its current text is then empty.
QComboBox* list_of(const QStringList& items, int selected, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    box->setCurrentIndex(selected);
    return box;
}

// The number is the key under which the other methods find the box again, so a box and its option
// list share one key. For example, ef[6] ticks the delay and ec[6] holds its value.
QCheckBox* tick(std::map<int, QCheckBox*>& boxes, int i, const char* caption, QWidget* parent) {
    boxes[i] = new QCheckBox(QString::fromLatin1(caption), parent);
    return boxes[i];
}

}  // namespace

// The order of the build calls is fixed. show_grid_options reaches into ef and ec, which
// build_fill_box fills, and connect_controls needs the buttons as well.
frm_efill::frm_efill(ListSession& list, ShellState& shell, const GridHeaders& headers,
                     const GridState& grid, QWidget* parent)
    : QDialog(parent), list_(list), shell_(shell), headers_(headers), grid_(grid) {
    setWindowTitle(QStringLiteral("Easy Fill Current Bank:"));
    auto* top = new QVBoxLayout(this);
    // As large as its rows need in the font in use, the info text wrapped to that width: a
    // window free to shrink would squeeze the rows under the wrapped text.
    top->setSizeConstraint(QLayout::SetFixedSize);
    build_range_box(top);
    build_fill_box(top);
    show_grid_options();
    build_buttons_and_info(top);
    connect_controls();
}

void frm_efill::build_range_box(QVBoxLayout* top) {
    auto* range = new QGroupBox(QStringLiteral("Select Channel Range:"), this);
    auto* rl = new QGridLayout(range);
    Text1 = new QLineEdit(QStringLiteral("1"), range);
    Text2 = new QLineEdit(QStringLiteral("100"), range);
    for (QLineEdit* b : {Text1, Text2}) {
        // Four characters are enough for 9999, the end of the range that a fill with a stop
        // frequency writes back.
        b->setMaxLength(4);
        install_key_filter(b, [this](int c) { return filter_digit_key(list_, c); });
    }
    Command7 = new QPushButton(QStringLiteral("All Channels"), range);
    Command2 = new QPushButton(QStringLiteral("Default"), range);
    rl->addWidget(new QLabel(QStringLiteral("From channel:"), range), 0, 0);
    rl->addWidget(Text1, 0, 1);
    rl->addWidget(new QLabel(QStringLiteral("To channel:"), range), 0, 2);
    rl->addWidget(Text2, 0, 3);
    rl->addWidget(Command7, 1, 0, 1, 2);
    rl->addWidget(Command2, 1, 2, 1, 2);
    top->addWidget(range);
}

void frm_efill::build_fill_box(QVBoxLayout* top) {
    auto* fill = new QGroupBox(QStringLiteral("Fill Range With:"), this);
    auto* fl = new QGridLayout(fill);
    int row = 0;
    fl->addWidget(tick(ef, 1, "Frequency:", fill), row, 0);
    Text6 = new QLineEdit(QStringLiteral("406.0000"), fill);
    Text6->setMaxLength(10);
    install_key_filter(Text6, filter_decimal_key);
    fl->addWidget(new QLabel(QStringLiteral("Start:"), fill), row, 1);
    fl->addWidget(Text6, row, 2);
    fl->addWidget(new QLabel(QStringLiteral("MHz"), fill), row++, 3);
    // Index 6 is "10.0", the same step an EasyFillInput starts with.
    Combo3 = list_of({"2.5", "3.125", "5.0", "6.25", "7.5", "8.33", "10.0", "12.5", "15.0", "20.0",
                      "25.0", "30.0", "50.0", "100.0"},
                     6, fill);
    // The user may type a step that is not in the list, so the keys are filtered. Codes up to 9
    // let control keys such as Backspace (8) and Tab (9) through.
    Combo3->setEditable(true);
    install_key_filter(
        Combo3, [](int c) { return c <= 9 || c == '-' || c == '.' || (c >= '0' && c <= '9'); });
    fl->addWidget(new QLabel(QStringLiteral("Step:"), fill), row, 1);
    fl->addWidget(Combo3, row, 2);
    fl->addWidget(new QLabel(QStringLiteral("kHz"), fill), row++, 3);
    Check3 = new QCheckBox(QStringLiteral("Stop:"), fill);
    Text4 = new QLineEdit(fill);
    install_key_filter(Text4, filter_decimal_key);
    fl->addWidget(Check3, row, 1);
    fl->addWidget(Text4, row, 2);
    fl->addWidget(new QLabel(QStringLiteral("MHz"), fill), row++, 3);
    Check2 = new QCheckBox(QStringLiteral("Use Frequency As Tag"), fill);
    fl->addWidget(Check2, row++, 1, 1, 3);
    fl->addWidget(tick(ef, 2, "Alpha Tag:", fill), row, 0);
    Text3 = new QLineEdit(fill);
    // One character more than the tag width can be typed. Unless the tag is numbered as a series,
    // easy_fill_tag cuts the text back to the width.
    Text3->setMaxLength(list_.settings.tag_width + 1);
    install_key_filter(Text3, [this](int c) { return filter_tag_key(list_, c); });
    Text3->setValidator(file_text_validator(Text3));
    Label7 = new QLabel(QStringLiteral("0"), fill);
    Label7->setToolTip(QStringLiteral("number of characters"));
    fl->addWidget(Text3, row, 1, 1, 2);
    fl->addWidget(Label7, row++, 3);
    // The row number is passed by value: the option rows carry on below the tag row, and nothing
    // is added to this grid afterwards.
    build_option_rows(fill, fl, row);
    top->addWidget(fill);
}

void frm_efill::build_option_rows(QWidget* fill, QGridLayout* fl, int row) {
    check3d1 = new QCheckBox(QStringLiteral("Fill Series"), fill);
    fl->addWidget(check3d1, row++, 1);
    fl->addWidget(tick(ef, 11, "Mode:", fill), row, 0);
    ec[11] = new QComboBox(fill);
    fill_option_list(ec[11], QStringLiteral("Mode"), 0, 0, QString(), 0);
    ec[11]->setCurrentIndex(0);
    fl->addWidget(ec[11], row++, 1, 1, 2);
    fl->addWidget(tick(ef, 8, "PL/DPL:", fill), row, 0);
    // The list comes from the function the fill itself uses, so the chosen index can be handed
    // over as the tone position without translation.
    ctc = list_of(easy_fill_tones(), 0, fill);
    fl->addWidget(ctc, row, 1);
    Check1 = new QCheckBox(QStringLiteral("Auto Increase"), fill);
    Check1->setToolTip(QStringLiteral("Auto Increase Tone Setting"));
    fl->addWidget(Check1, row++, 2, 1, 2);
    fl->addWidget(tick(ef, 6, "Delay Time", fill), row, 0);
    // Starts with no delay chosen, unlike the other lists, which start at their first entry.
    ec[6] = list_of({"-10", "-5", "0", "1", "2", "3", "4", "5"}, -1, fill);
    fl->addWidget(ec[6], row++, 1);
    fl->addWidget(tick(ef, 0, "Attenuator", fill), row, 0);
    ec[0] = list_of({"On", "Off"}, 0, fill);
    fl->addWidget(ec[0], row++, 1);
    fl->addWidget(tick(ef, 4, "Avoid:", fill), row, 0);
    ec[4] = list_of({"On", "Off"}, 0, fill);
    fl->addWidget(ec[4], row++, 1);
}

// Runs once, while the window is built. Without a target grid each of these options is hidden, and
// since the boxes start unticked, a hidden option cannot be ticked by the user. The Avoid row is
// not tested here; the fill skips it when the grid has no such column.
void frm_efill::show_grid_options() {
    // The options show only where the grid has their column.
    FlexGrid* g = target_grid();
    const auto has = [this, g](const QString& header) {
        return g && g_get_colnum(shell_, g, header) >= 0;
    };
    const bool mode = has(QStringLiteral("Mode"));
    ef[11]->setVisible(mode);
    ec[11]->setVisible(mode);
    const bool tone = has(headers_.sq_code_column);
    for (QWidget* w : std::initializer_list<QWidget*>{ef[8], ctc, Check1}) w->setVisible(tone);
    const bool delay = has(QStringLiteral("Delay Time"));
    ef[6]->setVisible(delay);
    ec[6]->setVisible(delay);
    const bool att = has(QStringLiteral("Attenuator"));
    ef[0]->setVisible(att);
    ec[0]->setVisible(att);
    // The first channel number. The fill raises a lower start to it, and both range buttons count
    // from it, so it must be set before any of them can run.
    shell_.num_offs = 1;
}

void frm_efill::build_buttons_and_info(QVBoxLayout* top) {
    auto* buttons = new QHBoxLayout;
    Command5 = new QPushButton(QStringLiteral("Apply"), this);
    Command3 = new QPushButton(QStringLiteral("Cancel"), this);
    Command4 = new QPushButton(QStringLiteral("Ok"), this);
    for (QPushButton* b : {Command5, Command3, Command4}) buttons->addWidget(b);
    top->addLayout(buttons);
    auto* info = new QGroupBox(QStringLiteral("Info:"), this);
    auto* il = new QVBoxLayout(info);
    for (const char* text :
         {" With Easy Fill you can setup a bank with ascending frequencies. Enter a start "
          "frequency and a step and Zorm will calculate all remaining frequencies.",
          "Example: Start = 88.00 and step = 100 kHz will fill the bank with 88.00 - 88.10 - "
          "88.20 - 88.30 etc."}) {
        auto* l = new QLabel(QString::fromLatin1(text), info);
        l->setWordWrap(true);
        l->setStyleSheet(QStringLiteral("color: blue;"));
        il->addWidget(l);
    }
    top->addWidget(info);
}

void frm_efill::connect_controls() {
    // Apply is switched off after each fill, and these signals switch it on again.
    const auto enable_apply = [this] { Command5->setEnabled(true); };
    connect(Text1, &QLineEdit::textChanged, this, enable_apply);
    connect(Text2, &QLineEdit::textChanged, this, enable_apply);
    // clicked and activated are raised by the user alone, not by setChecked or setCurrentIndex, so
    // ticks changed in code do not wake Apply. textChanged on the range boxes is different: it
    // also fires for setText.
    for (auto& [i, box] : ef) connect(box, &QCheckBox::clicked, this, enable_apply);
    for (auto& [i, box] : ec) connect(box, &QComboBox::activated, this, enable_apply);
    // The tag then comes from the frequency, so the typed tag is locked. It keeps its text and is
    // available again when the tick goes.
    connect(Check2, &QCheckBox::toggled, Text3, [this](bool on) { Text3->setEnabled(!on); });
    connect(Text3, &QLineEdit::textChanged, Label7,
            [this](const QString& t) { Label7->setText(QString::number(t.size())); });
    // editingFinished comes when the user leaves the box or presses Enter, not from setText, so
    // writing the checked text back does not start this again.
    connect(Text6, &QLineEdit::editingFinished, this, [this] {
        QString t = Text6->text();
        Text6->setText(check_frequency(t, list_.settings));
    });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
}

// Looked up anew on every call, because another editor or department may have become active. The
// result is null when the form in use is not a department editor, when the current index lies
// outside its grids, or when that entry is empty. The editor keeps ownership of the grid, so the
// pointer should not be stored.
FlexGrid* frm_efill::target_grid() const {
    auto* editor = dynamic_cast<frm_mdi_editor*>(work_form_host(shell_));
    const int i = grid_.current_conv_grid;
    if (!editor || i < 0 || i >= int(editor->convgrid.size()) || !editor->convgrid[i])
        return nullptr;
    return &editor->convgrid[i]->grid();
}

// The return value tells Command4_Click whether the window may close. False means that no grid was
// found and nothing was changed.
bool frm_efill::Command5_Click() {
    FlexGrid* g = target_grid();
    if (!g) {
        msg_box(QStringLiteral("Please open a conventional department first."));
        return false;
    }
    EasyFillInput in;
    in.from = Text1->text();
    in.to = Text2->text();
    in.start = Text6->text();
    in.step = Combo3->currentText();
    in.stop_on = Check3->isChecked();
    in.stop = Text4->text();
    in.frequency = ef[1]->isChecked();
    in.frequency_as_tag = Check2->isChecked();
    in.tag = ef[2]->isChecked();
    in.tag_text = Text3->text();
    in.series = check3d1->isChecked();
    in.tone = ef[8]->isChecked();
    in.tone_position = ctc->currentIndex();
    in.auto_increase = Check1->isChecked();
    in.mode = ef[11]->isChecked();
    in.mode_text = ec[11]->currentText();
    in.attenuator = ef[0]->isChecked();
    in.attenuator_text = ec[0]->currentText();
    in.delay = ef[6]->isChecked();
    in.delay_text = ec[6]->currentText();
    in.avoid = ef[4]->isChecked();
    in.avoid_text = ec[4]->currentText();
    EasyFillColumns cols;
    // A column that the grid lacks comes back negative, and the fill then leaves that setting out.
    // The lookup is repeated here because the grid may differ from the one seen while the window
    // was built.
    cols.sq_code = g_get_colnum(shell_, g, headers_.sq_code_column);
    cols.sq_mode = g_get_colnum(shell_, g, QStringLiteral("SQ Mode"));
    cols.mode = g_get_colnum(shell_, g, QStringLiteral("Mode"));
    cols.attenuator = g_get_colnum(shell_, g, QStringLiteral("Attenuator"));
    cols.delay = g_get_colnum(shell_, g, QStringLiteral("Delay Time"));
    cols.avoid = g_get_colnum(shell_, g, QStringLiteral("Avoid"));
    // The call changes the record: limits are applied, a reversed range is swapped, and a stop
    // without a valid frequency is switched off. The lines below put all of that back into the
    // controls. With a stop in force, "To channel" then shows 9999.
    const int other_kind = run_easy_fill(*g, in, cols, shell_.num_offs, list_);
    Text1->setText(in.from);
    Text2->setText(in.to);
    Text6->setText(in.start);
    Combo3->setEditText(in.step);
    Check3->setChecked(in.stop_on);
    Text4->setText(in.stop);
    // The fill clears in.tag when it has written frequencies as tags, and the tick in the window
    // follows.
    if (ef[2]->isChecked() && !in.tag) {
        ef[2]->setChecked(false);
        Command5->setEnabled(true);
    }
    g_band_rows_with(shell_, grid_, g, true, false);
    // Must come after the texts are written back: a changed range text raises textChanged, which
    // would switch Apply on again.
    Command5->setEnabled(false);
    // The grid reaches the store later; the system already counts as changed.
    mark_current_system_changed(list_);
    // Shown last, when the grid and the controls already agree. It is a warning and the fill
    // stands, so the result is still true.
    if (other_kind > 0)
        msg_box(codes_of_another_kind_text(other_kind), MsgButtons::Ok, MsgIcon::Exclamation);
    return true;
}

// Without an open department the window stays open after the message.
void frm_efill::Command4_Click() {
    if (!Command5_Click()) return;
    accept();
}

// With a first channel of 1 this gives 1 to 10.
void frm_efill::Command2_Click() {
    Text1->setText(QString::number(shell_.num_offs));
    Text2->setText(QString::number(shell_.num_offs + kChannelsPerBank - 1));
}

// With ten banks and a first channel of 1 this gives 10 * 10 + 1 - 1, so 1 to 100.
void frm_efill::Command7_Click() {
    Text1->setText(QString::number(shell_.num_offs));
    Text2->setText(QString::number(kChannelsPerBank * shell_.num_banks + shell_.num_offs - 1));
}
