#pragma once
// Which typed keys the program's text boxes accept. Each filter takes the typed key's
// character code and answers true to let it through, false to swallow it.

// Names and alpha tags: the editing keys and every character the list file can hold
// (is_file_text_key), so typing keeps what pasting keeps; Enter and the other control codes go.
// The filters that also mark the system changed are the windows'
// (listfiles_ui/marking_key_filters.h).
bool is_name_key(int key_code);
// Decimal digits, for boxes whose change of text marks the system: a key that changes nothing
// (an arrow, Ctrl+C) then leaves the system as it was.
bool accepts_digit_key(int key_code);
bool filter_hex_key(int key_code);      // hexadecimal digits and the blank
bool filter_decimal_key(int key_code);  // signed decimal numbers
bool filter_decimal_key2(int key_code);
