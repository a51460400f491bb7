#include "tools_ui/frm_justify.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "core_ui/widget_helpers.h"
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

frm_justify::frm_justify(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    const bool justify = shell().justify_mode == 0;
    setWindowTitle(justify ? QStringLiteral("Justify Alpha Tags:")
                           : QStringLiteral("Convert Alpha Tags:"));
    const auto place = [](QWidget* w, int l, int t, int wd, int h) {
        w->setGeometry(twips_rect(l, t, wd, h));
    };
    Frame3 = new QGroupBox(QStringLiteral("Select"), this);
    place(Frame3, 180, 120, 2835, 2115);
    const char* targets[] = {"System Names", "Site Names", "Department Names",
                             "Conv frequencies Names", "Talkgroup Names"};
    for (int i = 0; i < 5; ++i) {
        Check2[i] = new QCheckBox(QString::fromLatin1(targets[i]), Frame3);
        place(Check2[i], 240, 300 + 360 * i, 2505, 255);
    }
    Frame2 = new QGroupBox(QStringLiteral("Alignment:"), this);
    place(Frame2, 180, 2340, 2835, 735);
    const char* aligns[] = {"Left", "Center", "Right"};
    const int lefts[] = {180, 900, 1860};
    const int widths[] = {675, 855, 795};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = new QRadioButton(QString::fromLatin1(aligns[i]), Frame2);
        place(Option1[i], lefts[i], 300, widths[i], 255);
    }
    Option1[0]->setChecked(true);
    Frame4 = new QGroupBox(QStringLiteral("Convert To:"), this);
    place(Frame4, 180, 2340, 2835, 1280);
    const char* cases[] = {"lower case", "UPPER CASE", "Proper Case", "MiXeD CaSe"};
    for (int i = 0; i < 4; ++i) {
        Option2[i] = new QRadioButton(QString::fromLatin1(cases[i]), Frame4);
        place(Option2[i], 240, 240 + 240 * i, 2535, 255);
    }
    Option2[1]->setChecked(true);
    Frame2->setVisible(justify);
    Frame4->setVisible(!justify);
    const int strip_top = 2280 + (justify ? 915 : 1460) + 120;
    Command3 = coloured_button(QStringLiteral("Apply"), "#C0FFFF", this);
    place(Command3, 120, strip_top + 60, 915, 375);
    Command2 = coloured_button(QStringLiteral("Cancel"), "#FFC0C0", this);
    place(Command2, 1140, strip_top + 60, 915, 375);
    Command1 = coloured_button(QStringLiteral("Ok"), "#C0FFC0", this);
    place(Command1, 2160, strip_top + 60, 855, 375);
    setFixedSize(twips_rect(0, 0, 3210, strip_top + 495 + 600).size());
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frm_justify::Command3_Click() {
    if (shell().justify_mode == 0)
        jus6();
    else if (shell().justify_mode == 1)
        jus5();
}

void frm_justify::Command1_Click() {
    Command3_Click();
    beep();
    accept();
}

void frm_justify::Command2_Click() {
    reject();
}

void frm_justify::jus6() {
    run_pass(true);
}

void frm_justify::jus5() {
    run_pass(false);
}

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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    run_alpha_tag_pass(store().tv_data, pass);
    QApplication::restoreOverrideCursor();
}
