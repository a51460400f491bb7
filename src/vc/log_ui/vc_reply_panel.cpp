#include "vc/log_ui/vc_reply_panel.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/ansi_codec.h"

VcReplyPanel::VcReplyPanel(QWidget* parent) : QGroupBox(QStringLiteral("Communication:"), parent) {
    // The rows of replies scroll inside the frame, so that they never make the window taller.
    auto* rows = new QWidget;
    auto* frame = new QVBoxLayout(this);
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(rows);
    frame->addWidget(area, 1);
    auto* grid = new QGridLayout(rows);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    Text1 = new QLineEdit(this);
    Text2 = new QLineEdit(this);
    Text3 = new QLineEdit(this);
    Text4 = new QLineEdit(this);
    Text15 = new QLineEdit(this);
    Check4 = new QCheckBox(QStringLiteral("debug"), this);
    grid->addWidget(Text1, 0, 0);
    grid->addWidget(Check4, 0, 1);
    grid->addWidget(Text2, 1, 0, 1, 2);
    grid->addWidget(Text3, 2, 0, 1, 2);
    grid->addWidget(Text4, 3, 0, 1, 2);
    grid->addWidget(Text15, 4, 0, 1, 2);
    for (int i = 0; i < int(Text6.size()); ++i) {
        Text6[i] = new QLineEdit(this);
        Text6[i]->setObjectName(QStringLiteral("Text6(%1)").arg(i));
        grid->addWidget(Text6[i], 5 + i / 2, i % 2);
    }
    for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text15}) e->setReadOnly(true);
    // The poll step box changes at every poll: filling its own background spares the frame
    // behind it a repaint each time.
    Text1->setAutoFillBackground(true);
    for (QLineEdit* e : Text6) e->setReadOnly(true);
    connect(Text4, &QLineEdit::textChanged, Text4, &QWidget::setToolTip);
}

void VcReplyPanel::set_poll_step(const QByteArray& text) {
    show_text(0, Text1, text);
}

void VcReplyPanel::set_status_reply(const QByteArray& reply) {
    show_text(1, Text2, reply);
}

void VcReplyPanel::set_gid_reply(const QByteArray& reply) {
    show_text(2, Text3, reply);
}

void VcReplyPanel::set_activity_reply(const QByteArray& reply) {
    show_text(3, Text4, reply);
}

void VcReplyPanel::set_service_reply(const QByteArray& reply) {
    show_text(4, Text15, reply);
}

void VcReplyPanel::set_status_fields(const std::array<QByteArray, display_field::kViewed>& fields) {
    for (int i = 0; i < int(Text6.size()); ++i) show_text(5 + i, Text6[i], fields[size_t(i)]);
}

void VcReplyPanel::show_text(int slot, QLineEdit* box, const QByteArray& text) {
    // The boxes are read-only, so the bytes last set stand for what a box shows: unchanged
    // bytes cost neither a decoding nor a look at the box. A text set again would be laid out
    // again.
    QByteArray& shown = shown_[size_t(slot)];
    if (text == shown) return;
    shown = text;
    const QString t = decode_ansi(text);
    if (box->text() != t) box->setText(t);
}
