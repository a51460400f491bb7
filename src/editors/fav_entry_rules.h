#pragma once
// The rules of the favorites-list entry dialog: the quick-key prefix of a list name, the
// cleaning of what goes into the card's list index, and the path of a list file on the card.

#include <QString>
#include <optional>

#include "listfiles/value_maps.h"  // clean_number_tag

// With copy_in_name, the name's list prefix (core/quick_key_prefix.h) gives way to "[F" key
// "] ", or to none when key is "None". Without it the name stays.
QString apply_qkey_prefix(const QString& name, bool copy_in_name, const QString& key);

// A list name fit for the index: TAB, CR and LF removed, at most 64 characters.
QString clean_list_name(const QString& name);

// The list file's number on the card: only a whole number 0 to 999999.
std::optional<int> list_file_number(const QString& text);

// The card's list file of that number: the scanner folder's "favorites_lists/f_" and the
// number in six digits, without extension.
QString card_list_file(const QString& scanner_folder, int number);
