// The "Recorder:" page of the virtual-control windows: the recorder's start, its folders and
// its lights.

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "vc/log/log_commands.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/vc_log_pages.h"
#include "vc/log_ui/vc_window.h"

void VcWindow::build_recorder_page() {
    // "Recorder:".
    auto* rec = new QGridLayout(Picture15[2]);
    Command12 = new QPushButton(QStringLiteral("Start Recorder"), Picture15[2]);
    Check9 = new QCheckBox(QStringLiteral("Auto Start Recording"), Picture15[2]);
    Check5 = new QCheckBox(QStringLiteral("Use Custom Path:"), Picture15[2]);
    Label12 = new QLabel(Picture15[2]);
    Command9 = new QPushButton(QStringLiteral("..."), Picture15[2]);
    Check3 =
        new QCheckBox(QStringLiteral("Auto Create Folders per System/Department"), Picture15[2]);
    Check7 = new QCheckBox(QStringLiteral("Auto Create Folders per day"), Picture15[2]);
    Check8 = new QCheckBox(QStringLiteral("Auto Create Folders per hour"), Picture15[2]);
    command13 = new QPushButton(QStringLiteral("Open Folder"), Picture15[2]);
    Text9 = new QPlainTextEdit(recorder_info_text(), Picture15[2]);
    Text9->setReadOnly(true);
    Label14 = new QLabel(Picture15[2]);
    Label14->setVisible(false);
    pic_recena = new QLabel(QStringLiteral("\u25CF"), Picture15[2]);
    pic_recena->setStyleSheet(QStringLiteral("color: green;"));
    pic_rec = new QLabel(QStringLiteral("\u25CF"), Picture15[2]);
    pic_rec->setStyleSheet(QStringLiteral("color: red;"));
    pic_recena->setVisible(false);
    pic_rec->setVisible(false);
    auto* indicators = new QGridLayout;
    indicators->addWidget(pic_recena, 0, 0);
    indicators->addWidget(pic_rec, 0, 0);  // the recording light lies on the waiting one
    rec->addWidget(Command12, 0, 0);
    rec->addLayout(indicators, 0, 1);
    rec->addWidget(Check9, 1, 0);
    rec->addWidget(Check5, 2, 0);
    rec->addWidget(new QLabel(QStringLiteral("Path:"), Picture15[2]), 3, 0);
    rec->addWidget(Label12, 3, 1);
    rec->addWidget(Command9, 3, 2);
    rec->addWidget(Check3, 4, 0, 1, 2);
    rec->addWidget(Check7, 5, 0, 1, 2);
    rec->addWidget(Check8, 6, 0, 1, 2);
    rec->addWidget(command13, 7, 0);
    rec->addWidget(Text9, 0, 3, 8, 1);
    connect(Command12, &QPushButton::clicked, this, &VcWindow::Command12_Click);
    connect(Check9, &QCheckBox::clicked, this, &VcWindow::Check9_Click);
    connect(Command9, &QPushButton::clicked, this, &VcWindow::Command9_Click);
    connect(command13, &QPushButton::clicked, this, &VcWindow::command13_Click);
}

void VcWindow::Command9_Click() {
    const QString folder = choose_recording_folder();
    if (folder.isEmpty()) return;
    set_caption(Label12, folder);
    options_changed();
}

void VcWindow::Command12_Click() {
    change_log([this] { window_log_->recorder.Command12_Click(); });
    draw_log_state();
}

void VcWindow::Check9_Click() {
    options_changed();
    change_log([this] { window_log_->recorder.Check9_Click(); });
}

void VcWindow::command13_Click() {
    open_recordings_folder(window_log_->recorder.options, window_log_->recorder.recordings_folder);
}
