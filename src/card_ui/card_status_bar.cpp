/*
 * Puts a text on a label and in its tip, repainting without waiting for the event loop, and
 * colours a lamp by the detection state.
 */
#include "card_ui/card_status_bar.h"

#include <QFrame>
#include <QLabel>

void show_card_status(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
    label->repaint();
}

void show_detection_lamp(QFrame* lamp, bool detected) {
    lamp->setStyleSheet(detected ? QStringLiteral("background-color: rgb(0, 255, 0)")
                                 : QStringLiteral("background-color: rgb(255, 0, 0)"));
}
