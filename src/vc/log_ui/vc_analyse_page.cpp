/*
 * Lays the logger's controls out in a grid and turns the button clicks into signals, so the page
 * itself starts and stops nothing. The handlers on the site index box keep it to digits, and
 * set_site_index passes through the same filter because it writes to that box. The two status
 * setters write a text only when it differs from the one shown.
 */
#include "vc/log_ui/vc_analyse_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "vc/log/activity_logger.h"

VcAnalysePage::VcAnalysePage(VcModel model, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("analyse_page"));
    auto* analyse = new QGridLayout(this);
    Label15 = new QLineEdit(QStringLiteral("0"), this);
    Combo4 = new QComboBox(this);
    Combo4->addItems(activity_mode_items(model));
    Combo4->setCurrentIndex(0);
    Command14 = new QPushButton(QStringLiteral("Start Logging To File"), this);
    Command15 = new QPushButton(QStringLiteral("Stop"), this);
    Command16 = new QPushButton(QStringLiteral("Open Folder"), this);
    Text20 = new QLineEdit(this);
    Text20->setReadOnly(true);
    unread_replies = new QLabel(QStringLiteral("0"), this);
    analyse->addWidget(new QLabel(QStringLiteral("Site Index:"), this), 0, 0);
    analyse->addWidget(Label15, 0, 1);
    analyse->addWidget(Combo4, 1, 0, 1, 2);
    analyse->addWidget(Command14, 2, 0);
    analyse->addWidget(Command15, 2, 1);
    analyse->addWidget(Command16, 2, 2);
    analyse->addWidget(Text20, 3, 0, 1, 3);
    analyse->addWidget(new QLabel(QStringLiteral("Unread status replies:"), this), 4, 0);
    analyse->addWidget(unread_replies, 4, 1);
    // Digits only; an emptied box stands for site "0" once the user leaves it.
    connect(Label15, &QLineEdit::textChanged, this, [this](const QString& t) {
        QString digits;
        for (QChar c : t)
            if (c >= u'0' && c <= u'9') digits += c;
        // Setting the text emits textChanged again; that second pass finds nothing to strip and
        // ends. Typing "1a2" leaves "12".
        if (digits != t) Label15->setText(digits);
    });
    connect(Label15, &QLineEdit::editingFinished, this,
            [this] { Label15->setText(site_index_text(Label15->text())); });
    connect(Command14, &QPushButton::clicked, this, [this] {
        // The text goes through site_index_text here too, because a click need not take the focus
        // from the box, and editingFinished may not have run yet.
        Q_EMIT logging_start_requested(site_index_text(Label15->text()), Combo4->currentIndex());
    });
    connect(Command15, &QPushButton::clicked, this, &VcAnalysePage::logging_stop_requested);
    connect(Command16, &QPushButton::clicked, this, &VcAnalysePage::open_folder_requested);
}

void VcAnalysePage::set_site_index(const QString& site_index) {
    Label15->setText(site_index);
}

void VcAnalysePage::show_activity_line(const QString& line) {
    // A line set again would be laid out again.
    if (Text20->text() != line) Text20->setText(line);
}

void VcAnalysePage::set_unread_replies(int count) {
    const QString unread = QString::number(count);
    // Compared as text, so a count that has not moved causes no new layout.
    if (unread_replies->text() != unread) unread_replies->setText(unread);
}
