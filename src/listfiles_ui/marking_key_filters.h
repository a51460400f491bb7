#pragma once
// The key filters of boxes whose typing changes the current system: a key let through marks it
// changed in the program's list session (mark_current_system_changed).

bool filter_tag_key(int key_code);    // is_name_key; marks the system changed
bool filter_digit_key(int key_code);  // accepts_digit_key; marks the system changed
