#pragma once
// Choosing a combo box entry from the program. A choice made by the program runs the box's
// selection reaction exactly as a user's choice does; the reaction is whatever the owner
// connected to currentIndexChanged. Qt stays silent when the index does not change, so these
// helpers emit the signal themselves then. Every selection made by the program goes through
// them.

#include <QString>

class QComboBox;

// Makes index the current entry (-1: none) and runs the reaction, also when index was already
// current. false, and nothing happens, without a box or for an index outside -1 .. count-1.
bool select_combo_index(QComboBox* box, int index);

// The same for the first entry whose text equals text exactly. false, and nothing happens,
// when the box offers no such entry.
bool select_combo_text(QComboBox* box, const QString& text);
