/*
 * Builds a modal-style window whose radio buttons and target boxes describe one pass over the
 * list's names, then runs that pass. The shell's mode decides which of two radio groups is visible
 * when the window is built and is read again at each Apply, so it must stay unchanged while the
 * window is open. Apply and Ok both end in run_pass, which turns the widgets' state into an
 * AlphaTagPass and hands it to run_alpha_tag_pass with the list's data and settings.
 */
#include "tools_ui/frm_justify.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core_ui/widget_helpers.h"
#include "listfiles_ui/program_session.h"
#include "platform/prompter.h"
#include "shell/shell_state.h"
#include "store/store_state.h"
#include "tools/alpha_tags.h"

namespace {

QPushButton* coloured_button(const QString& caption, const char* colour, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; }").arg(QLatin1String(colour)));
    return b;
}

}  // namespace

frm_justify::frm_justify(const ShellState& shell, ListSession& list, QWidget* parent)
    : QDialog(parent), shell_(shell), list_(list) {
    // CustomizeWindowHint drops the default title bar buttons, leaving a bare title, so the window
    // is left through its own buttons or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const bool justify = shell_.justify_mode == 0;
    setWindowTitle(justify ? QStringLiteral("Justify Alpha Tags:")
                           : QStringLiteral("Convert Alpha Tags:"));
    auto* root = new QVBoxLayout(this);
    // As large as the captions need in the font in use; the drawn sizes are the least.
    root->setSizeConstraint(QLayout::SetFixedSize);
    Frame3 = new QGroupBox(QStringLiteral("Select"), this);
    set_least_twips(Frame3, 2835);
    auto* targets_box = new QVBoxLayout(Frame3);
    // The position of a caption here is the index of its flag in pass.targets, so reordering the
    // captions would make a tick select another kind of name.
    const char* targets[] = {"System Names", "Site Names", "Department Names",
                             "Conv frequencies Names", "Talkgroup Names"};
    for (int i = 0; i < 5; ++i) {
        Check2[i] = new QCheckBox(QString::fromLatin1(targets[i]), Frame3);
        targets_box->addWidget(Check2[i]);
    }
    root->addWidget(Frame3);
    Frame2 = new QGroupBox(QStringLiteral("Alignment:"), this);
    auto* aligns_box = new QHBoxLayout(Frame2);
    const char* aligns[] = {"Left", "Center", "Right"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(aligns[i]), Frame2);
        aligns_box->addWidget(Option1[i]);
    }
    Option1[0]->setChecked(true);
    Frame4 = new QGroupBox(QStringLiteral("Convert To:"), this);
    auto* cases_box = new QVBoxLayout(Frame4);
    const char* cases[] = {"lower case", "UPPER CASE", "Proper Case", "MiXeD CaSe"};
    for (int i = 0; i < 4; ++i) {
        Option2[i] = new QRadioButton(QString::fromLatin1(cases[i]), Frame4);
        cases_box->addWidget(Option2[i]);
    }
    // One choice in each group starts checked, so run_pass finds a checked button whichever group
    // it reads.
    Option2[1]->setChecked(true);
    Frame2->setVisible(justify);
    Frame4->setVisible(!justify);
    root->addWidget(Frame2);
    root->addWidget(Frame4);
    auto* strip = new QHBoxLayout;
    Command3 = coloured_button(QStringLiteral("Apply"), "#C0FFFF", this);
    set_least_twips(Command3, 915, 375);
    Command2 = coloured_button(QStringLiteral("Cancel"), "#FFC0C0", this);
    set_least_twips(Command2, 915, 375);
    Command1 = coloured_button(QStringLiteral("Ok"), "#C0FFC0", this);
    set_least_twips(Command1, 855, 375);
    for (QPushButton* b : {Command3, Command2, Command1}) strip->addWidget(b);
    root->addLayout(strip);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

// A mode other than 0 or 1 runs nothing, although the constructor shows the case choices for any
// mode but 0.
void frm_justify::Command3_Click() {
    if (shell_.justify_mode == 0)
        jus6();
    else if (shell_.justify_mode == 1)
        jus5();
}

void frm_justify::Command1_Click() {
    Command3_Click();
    beep();
    accept();
}

// Only closes the window; what an earlier Apply did is not undone.
void frm_justify::Command2_Click() {
    reject();
}

void frm_justify::jus6() {
    run_pass(true);
}

void frm_justify::jus5() {
    run_pass(false);
}

// The button index becomes pass.mode and means something only together with pass.justify: mode 1
// is "Center" when justify is true and "UPPER CASE" when it is false.
void frm_justify::run_pass(bool justify) {
    AlphaTagPass pass;
    for (int i = 0; i < 5; ++i) pass.targets[i] = Check2[i]->isChecked();
    pass.justify = justify;
    if (justify) {
        for (int i = 0; i < 3; ++i)
            if (Option1[i]->isChecked()) pass.mode = i;
    } else {
        for (int i = 0; i < 4; ++i)
            if (Option2[i]->isChecked()) pass.mode = i;
    }
    // Qt stacks override cursors, so this call needs exactly one matching restore after the pass.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    run_alpha_tag_pass(list_.store.tv_data, pass, list_.settings);
    QApplication::restoreOverrideCursor();
}
