/*
 * Draws a path with its middle elided while the box is unfocused and too narrow, and leaves the
 * other cases to QLineEdit. The painting and shown_text both measure against text_rect, so a
 * change to its margins moves both together.
 */
#include "core_ui/path_box.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

PathBox::PathBox(const QString& path, QWidget* parent) : QLineEdit(path, parent) {
    // The base constructor set the text before the connection below existed, so the first tool tip
    // is set by hand.
    setToolTip(path);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { setToolTip(t); });
}

QRect PathBox::text_rect() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The contents less the margins the box keeps around its text (2 pixels each side).
    return style()
        ->subElementRect(QStyle::SE_LineEditContents, &option, this)
        .marginsRemoved(textMargins())
        .adjusted(2, 0, -2, 0);
}

QString PathBox::shown_text() const {
    if (hasFocus()) return text();
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, text_rect().width());
}

void PathBox::paintEvent(QPaintEvent* event) {
    // A path exactly as wide as the room counts as fitting.
    if (hasFocus() || fontMetrics().horizontalAdvance(text()) <= text_rect().width()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(text_rect(), Qt::AlignLeft | Qt::AlignVCenter, shown_text());
}
