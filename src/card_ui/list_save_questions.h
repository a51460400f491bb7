#pragma once
// What both card windows ask before they save the store as a list on the card: which of the
// card's lists it replaces, once the user agreed to lose its data, or that the new list has a
// name.

#include <optional>

class QComboBox;
class QLineEdit;

// The number of the card's list chosen in lists (each item's data its number), once the user
// agreed to lose what it holds; nothing when none is chosen (told) or the user said no.
std::optional<int> list_to_overwrite(const QComboBox* lists);
// The new list's name is typed in name; told when it is not.
bool new_list_named(const QLineEdit* name);
