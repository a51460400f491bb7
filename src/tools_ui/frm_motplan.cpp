/*
 * Edits a six-row band plan as text, copied from the site editor when the dialog is built and
 * written back only by Ok. The buttons in between take the rows out of the widgets with rows(),
 * let a band plan function change that copy, and put it back with show_rows(). The site editor is
 * looked up again at each use through the shared editor state, so with another target, or none,
 * the dialog still opens and closes but transfers nothing.
 */
#include "tools_ui/frm_motplan.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "checks/frequency_check.h"
#include "editors/editor_state.h"
#include "editors/frm_mdi_siteedit.h"
#include "editors/site_records.h"
#include "platform/key_codes.h"

namespace {

// True for control codes 0 to 12 and 14 to 23, which include Backspace (8) but not Enter (13), and
// for the minus sign (45), the point (46) and the digits (48 to 57).
bool text_keypress_freq(int c) {
    return (c >= 0 && c <= 12) || (c >= 14 && c <= 23) || c == 45 || c == 46 ||
           (c >= 48 && c <= 57);
}

// As the frequency filter but without the point (46), so an offset is typed as a whole number,
// with a minus sign if needed.
bool text_keypress_num(int c) {
    return (c >= 0 && c <= 12) || (c >= 14 && c <= 23) || c == 45 || (c >= 48 && c <= 57);
}

// Null when no form is the target or when it is a form of another type; callers must test the
// result.
frm_mdi_siteedit* target(const EditorState& editor) {
    return dynamic_cast<frm_mdi_siteedit*>(editor.gps_target_form.data());
}

// The dialog also offers 2.5 kHz, ahead of the steps the site's own lists hold; a row with
// that step still computes its upper frequency, though the site keeps its former step.
const QStringList& dialog_steps() {
    // The extra entry shifts every index by one against band_plan_steps(), whose first step is at
    // 1 here. Steps are therefore passed between dialog and site editor by their text, not by
    // index.
    static const QStringList steps = QStringList{QStringLiteral("2.5")} + band_plan_steps();
    return steps;
}

// A null colour keeps the default look, as for the Calculate button.
QPushButton* button(const QString& caption, const char* colour, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    if (colour)
        b->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; }").arg(QLatin1String(colour)));
    return b;
}

}  // namespace

frm_motplan::frm_motplan(const ListSettings& list, const EditorState& editor, QWidget* parent)
    : QDialog(parent), list_(list), editor_(editor) {
    setWindowTitle(QStringLiteral("Motorola Custom Plan:"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* top = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("Motorola Bandplan:"), this);
    auto* g = new QGridLayout(frame);
    const char* headers[] = {"Lower/Base:", "Upper:", "Step:", "Offset:"};
    for (int c = 0; c < 4; ++c)
        g->addWidget(new QLabel(QString::fromLatin1(headers[c]), frame), 0, c + 1);
    for (int i = 0; i < 6; ++i) {
        g->addWidget(new QLabel(QString::number(i + 1) + u':', frame), i + 1, 0);
        Text1[i] = new QLineEdit(frame);
        Text2[i] = new QLineEdit(frame);
        Combo1[i] = new QComboBox(frame);
        Combo1[i]->addItems(dialog_steps());
        // Filling an empty combo box selects its first entry; -1 undoes that, so an unused row
        // does not claim a step of 2.5.
        Combo1[i]->setCurrentIndex(-1);
        Text3[i] = new QLineEdit(frame);
        install_key_filter(Text1[i], text_keypress_freq);
        install_key_filter(Text2[i], text_keypress_freq);
        install_key_filter(Text3[i], text_keypress_num);
        g->addWidget(Text1[i], i + 1, 1);
        g->addWidget(Text2[i], i + 1, 2);
        g->addWidget(Combo1[i], i + 1, 3);
        g->addWidget(Text3[i], i + 1, 4);
    }
    top->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    Command4 = button(QStringLiteral("Calculate Upper for VHF/UHF systems"), nullptr, this);
    Command5 = button(QStringLiteral("Clear"), "rgb(128,255,255)", this);
    Command2 = button(QStringLiteral("Cancel"), "rgb(255,192,192)", this);
    Command1 = button(QStringLiteral("Ok"), "rgb(192,255,192)", this);
    for (QPushButton* b : {Command4, Command5, Command2, Command1}) buttons->addWidget(b);
    top->addLayout(buttons);
    auto* preset = new QHBoxLayout;
    preset->addWidget(new QLabel(QStringLiteral("Load Preset Bandplans:"), this));
    Command3 = button(QStringLiteral("Rebanded"), "rgb(192,255,255)", this);
    preset->addWidget(Command3);
    top->addLayout(preset);
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { reject(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    // Any other target than the site editor leaves the rows empty.
    if (frm_mdi_siteedit* t = target(editor_)) {
        for (int i = 0; i < 6; ++i) {
            Text1[i]->setText(t->Text1[i]->text());
            const QString lower = Text1[i]->text();
            // A row with no lower frequency, or "0", counts as unused: the lower text is kept,
            // while upper, step and offset stay blank whatever the site editor holds.
            if (lower.isEmpty() || lower == QStringLiteral("0")) continue;
            Text2[i]->setText(t->Text2[i]->text());
            Text3[i]->setText(t->Text3[i]->text());
            // A step missing from this list gives -1 from findText, which leaves the box without a
            // selection.
            Combo1[i]->setCurrentIndex(Combo1[i]->findText(t->Combo1[i]->currentText()));
        }
    }
}

// A row with no step selected yields an empty step text.
BandPlanRows frm_motplan::rows() const {
    BandPlanRows plan;
    for (int i = 0; i < 6; ++i)
        plan[i] = {Text1[i]->text(), Text2[i]->text(), Combo1[i]->currentText(), Text3[i]->text()};
    return plan;
}

void frm_motplan::show_rows(const BandPlanRows& plan) {
    for (int i = 0; i < 6; ++i) {
        Text1[i]->setText(plan[i].lower);
        Text2[i]->setText(plan[i].upper);
        const int step = Combo1[i]->findText(plan[i].step);
        // An unknown or empty step keeps the selection already shown, unlike the constructor,
        // where it clears it.
        if (step >= 0) Combo1[i]->setCurrentIndex(step);
        Text3[i]->setText(plan[i].offset);
    }
}

void frm_motplan::Command4_Click() {
    BandPlanRows plan = rows();
    calculate_band_plan_uppers(plan);
    show_rows(plan);
}

// The step boxes keep their selection; only the three text boxes of each row are emptied.
void frm_motplan::Command5_Click() {
    for (int i = 0; i < 6; ++i)
        for (QLineEdit* b : {Text1[i], Text2[i], Text3[i]}) b->clear();
}

// The preset is loaded over the current rows, so whatever it leaves unchanged comes back as it
// was.
void frm_motplan::Command3_Click() {
    BandPlanRows plan = rows();
    load_rebanded_preset(plan);
    show_rows(plan);
}

// The checked and calculated rows go straight to the site editor without being shown here again.
void frm_motplan::Command1_Click() {
    BandPlanRows plan = rows();
    // Pointers to the fields let each checked text replace the original in the plan. Empty boxes
    // are skipped, so unused rows stay empty, and the check comes before the calculation so that
    // the uppers are worked out from checked values.
    for (BandPlanEntry& row : plan)
        for (QString* f : {&row.lower, &row.upper})
            if (!f->isEmpty()) *f = check_frequency(*f, list_);
    calculate_band_plan_uppers(plan);
    if (frm_mdi_siteedit* t = target(editor_)) {
        // All six rows are written, empty ones too, so rows cleared here also lose their
        // frequencies and offset in the site editor.
        for (int i = 0; i < 6; ++i) {
            t->Text1[i]->setText(plan[i].lower);
            t->Text2[i]->setText(plan[i].upper);
            const int step = t->Combo1[i]->findText(plan[i].step);
            if (step >= 0) t->Combo1[i]->setCurrentIndex(step);
            t->Text3[i]->setText(plan[i].offset);
        }
    }
    accept();
}
