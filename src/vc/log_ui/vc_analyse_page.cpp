// The "Analyze Logger (BCD536):" page of the virtual-control windows: the activity logger's
// site, mode and buttons.

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "vc/log/vc_window_log.h"
#include "vc/log_ui/vc_window.h"

void VcWindow::build_analyse_page() {
    // "Analyze Logger (BCD536):".
    auto* analyse = new QGridLayout(Picture15[5]);
    Label15 = new QLineEdit(QStringLiteral("0"), Picture15[5]);
    Combo4 = new QComboBox(Picture15[5]);
    Combo4->addItems(activity_mode_items(model_));
    Combo4->setCurrentIndex(0);
    Command14 = new QPushButton(QStringLiteral("Start Logging To File"), Picture15[5]);
    Command15 = new QPushButton(QStringLiteral("Stop"), Picture15[5]);
    Command16 = new QPushButton(QStringLiteral("Open Folder"), Picture15[5]);
    Text20 = new QLineEdit(Picture15[5]);
    Text20->setReadOnly(true);
    unread_replies = new QLabel(QStringLiteral("0"), Picture15[5]);
    analyse->addWidget(new QLabel(QStringLiteral("Site Index:"), Picture15[5]), 0, 0);
    analyse->addWidget(Label15, 0, 1);
    analyse->addWidget(Combo4, 1, 0, 1, 2);
    analyse->addWidget(Command14, 2, 0);
    analyse->addWidget(Command15, 2, 1);
    analyse->addWidget(Command16, 2, 2);
    analyse->addWidget(Text20, 3, 0, 1, 3);
    analyse->addWidget(new QLabel(QStringLiteral("Unread status replies:"), Picture15[5]), 4, 0);
    analyse->addWidget(unread_replies, 4, 1);
    // Digits only; an emptied box stands for site "0" once the user leaves it.
    connect(Label15, &QLineEdit::textChanged, this, [this](const QString& t) {
        QString digits;
        for (QChar c : t)
            if (c >= u'0' && c <= u'9') digits += c;
        if (digits != t) Label15->setText(digits);
    });
    connect(Label15, &QLineEdit::editingFinished, this,
            [this] { Label15->setText(site_index_text(Label15->text())); });
    connect(Command14, &QPushButton::clicked, this, &VcWindow::Command14_Click);
    connect(Command15, &QPushButton::clicked, this, &VcWindow::Command15_Click);
    connect(Command16, &QPushButton::clicked, this, &VcWindow::Command16_Click);
}

void VcWindow::Command14_Click() {
    ActivityLogger& a = window_log_->activity;
    a.site_index = site_index_text(Label15->text());
    a.mode_index = Combo4->currentIndex();
    change_log([&a] { a.Command14_Click(); });
    Label15->setText(a.site_index);
}

void VcWindow::Command15_Click() {
    change_log([this] { window_log_->activity.Command15_Click(); });
    Label15->setText(window_log_->activity.site_index);
}

void VcWindow::Command16_Click() {
    window_log_->activity.Command16_Click();
}
