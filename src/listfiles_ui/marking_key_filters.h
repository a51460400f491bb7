#pragma once
// The key filters of boxes whose typing changes the current system: a key let through marks it
// changed in the list session given (mark_current_system_changed).

struct ListSession;

bool filter_tag_key(ListSession& list, int key_code);    // is_name_key; marks the system changed
bool filter_digit_key(ListSession& list, int key_code);  // accepts_digit_key; marks it changed
