/*
 * Adds the hit log options to a page that already has a grid and stores the widgets in the shared
 * controls struct. It only creates and places them; values and signals are left to the caller.
 */
#include "vc/log_ui/vc_log_options_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "vc/log_ui/vc_log_controls.h"

namespace {

// The position is the index into Check14, so a caption that is moved would label another option.
const char* const kExtraInfoCaptions[19] = {
    "System Type",  "Scan Mode", "V Screen",  "List Name",   "List Type",
    "List Q-key",   "Sys Q-key", "Dep Q-key", "Site Q-key",  "Tag",
    "Set Slot",     "Rec Slot",  "UID Name",  "UID",         "Site Index",
    "System Index", "RFSS ID",   "WACN",      "Service Type"};

}  // namespace

void build_log_options(QWidget* page, VcModel model, VcLogControls& c) {
    // The page must already have a QGridLayout, because static_cast does not test the type.
    auto* options = static_cast<QGridLayout*>(page->layout());
    c.Check1 = new QCheckBox(QStringLiteral("Log/Append To File:"), page);
    c.Label10 = new QLabel(page);
    c.Command8[0] = new QPushButton(QStringLiteral("..."), page);
    c.Command8[1] = new QPushButton(QStringLiteral("X"), page);
    c.Command8[1]->setToolTip(QStringLiteral("Delete Log File"));
    c.Check6 = new QCheckBox(QStringLiteral("Log Subtones"), page);
    c.Check15 = new QCheckBox(QStringLiteral("Show Mini View when minimized"), page);
    options->addWidget(c.Check1, 6, 0);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(QStringLiteral("Filename:"), page));
    file->addWidget(c.Label10, 1);
    file->addWidget(c.Command8[0]);
    file->addWidget(c.Command8[1]);
    options->addLayout(file, 7, 0, 1, 3);
    options->addWidget(c.Check6, 8, 0);
    options->addWidget(c.Check15, 9, 0);
    // For other models the Check14 pointers stay null, so code that walks them has to test each
    // one.
    if (model != VcModel::Sds) return;
    auto* extra = new QGroupBox(QStringLiteral("Extra Info Log:"), page);
    auto* grid = new QGridLayout(extra);
    for (int i = 0; i < 19; ++i) {
        c.Check14[i] = new QCheckBox(QString::fromLatin1(kExtraInfoCaptions[i]), extra);
        // Four boxes to a row: the last, i = 18, lands in row 4, column 2.
        grid->addWidget(c.Check14[i], i / 4, i % 4);
    }
    options->addWidget(extra, 0, 3, 10, 1);
}
