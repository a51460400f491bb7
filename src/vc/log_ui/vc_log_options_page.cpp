// The "Log Options:" page of the virtual-control windows beside the options the link reads:
// the CSV hit log, the subtones, the mini view and the SDS extra information.

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "vc/link/reply_handlers.h"
#include "vc/log/log_commands.h"
#include "vc/log/vc_window_log.h"
#include "vc/log_ui/vc_log_pages.h"
#include "vc/log_ui/vc_window.h"

namespace {

const char* const kExtraInfoCaptions[19] = {
    "System Type",  "Scan Mode", "V Screen",  "List Name",   "List Type",
    "List Q-key",   "Sys Q-key", "Dep Q-key", "Site Q-key",  "Tag",
    "Set Slot",     "Rec Slot",  "UID Name",  "UID",         "Site Index",
    "System Index", "RFSS ID",   "WACN",      "Service Type"};

}  // namespace

void VcWindow::build_log_options_page() {
    // "Log Options:": the options beside those the link reads.
    auto* options = static_cast<QGridLayout*>(Picture15[1]->layout());
    Check1 = new QCheckBox(QStringLiteral("Log/Append To File:"), Picture15[1]);
    Label10 = new QLabel(Picture15[1]);
    Command8[0] = new QPushButton(QStringLiteral("..."), Picture15[1]);
    Command8[1] = new QPushButton(QStringLiteral("X"), Picture15[1]);
    Command8[1]->setToolTip(QStringLiteral("Delete Log File"));
    Check6 = new QCheckBox(QStringLiteral("Log Subtones"), Picture15[1]);
    Check15 = new QCheckBox(QStringLiteral("Show Mini View when minimized"), Picture15[1]);
    options->addWidget(Check1, 6, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Filename:"), Picture15[1]));
    file->addWidget(Label10, 1);
    file->addWidget(Command8[0]);
    file->addWidget(Command8[1]);
    options->addLayout(file, 7, 0, 1, 3);
    options->addWidget(Check6, 8, 0);
    options->addWidget(Check15, 9, 0);
    for (int i = 0; i < 2; ++i)
        connect(Command8[i], &QPushButton::clicked, this, [this, i] { Command8_Click(i); });
    if (model_ == VcModel::Sds) {
        auto* extra = new QGroupBox(QStringLiteral("Extra Info Log:"), Picture15[1]);
        auto* grid = new QGridLayout(extra);
        for (int i = 0; i < 19; ++i) {
            Check14[i] = new QCheckBox(QString::fromLatin1(kExtraInfoCaptions[i]), extra);
            grid->addWidget(Check14[i], i / 4, i % 4);
        }
        options->addWidget(extra, 0, 3, 10, 1);
    }
}

void VcWindow::Command8_Click(int index) {
    if (index == 1) {
        delete_log_file(window_log_->logger);
        return;
    }
    choose_log_file(window_log_->logger);
    set_caption(Label10, window_log_->logger.log_file_path);
    options_changed();
}

void VcWindow::Check10_Click() {
    copy_options();
    ::Check10_Click(state_);
}
