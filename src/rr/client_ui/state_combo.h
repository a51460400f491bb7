#pragma once
// The list controls the RadioReference windows fill from the client's tables.

class QComboBox;

// Clears the combo box and fills it with ">> Select State <<", the 53 states as
// "code / name" with their service ids as item data, and the entries outside the US.
void fill_state_combo(QComboBox* combo);
