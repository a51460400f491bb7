#pragma once
// The list controls the RadioReference windows fill from the client's tables.

class QComboBox;
struct RrTables;

// Clears the combo box and fills it with ">> Select State <<", the 53 states of the client's
// tables as "code / name" with their service ids as item data, and the entries outside the US.
void fill_state_combo(QComboBox* combo, RrTables& tables);
