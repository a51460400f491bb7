/*
 * Sets a label's text and its tip from one string.
 */
#include "vc/log_ui/path_caption.h"

#include <QLabel>

void set_caption(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}
