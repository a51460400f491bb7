/*
 * Selects combo box entries so that currentIndexChanged is emitted even for the current index.
 */
#include "vocabulary_ui/combo_selection.h"

#include <QComboBox>

bool select_combo_index(QComboBox* box, int index) {
    if (!box || index < -1 || index >= box->count()) return false;
    if (box->currentIndex() == index)
        Q_EMIT box->currentIndexChanged(index);
    else
        box->setCurrentIndex(index);
    return true;
}

bool select_combo_text(QComboBox* box, const QString& text) {
    if (!box) return false;
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // findText gives -1 for no match, which select_combo_index would take as clearing the
    // selection.
    if (index < 0) return false;
    return select_combo_index(box, index);
}
