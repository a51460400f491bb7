#pragma once
// Which typed keys the program's text boxes accept. Each filter takes the typed key's
// character code and answers true to let it through, false to swallow it.

bool filter_tag_key(int key_code);    // alpha tags and names; marks the system changed
bool filter_digit_key(int key_code);  // decimal digits; marks the system changed
// The same keys without the marking, for boxes whose change of text marks the system: a key
// that changes nothing (an arrow, Ctrl+C) then leaves the system as it was.
bool accepts_tag_key(int key_code);
bool accepts_digit_key(int key_code);
bool filter_hex_key(int key_code);      // hexadecimal digits and the blank
bool filter_decimal_key(int key_code);  // signed decimal numbers
bool filter_decimal_key2(int key_code);
