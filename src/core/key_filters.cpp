#include "core/key_filters.h"

#include "platform/key_codes.h"

namespace {

// Control codes other than Enter pass every filter; codes below 0 count as control codes.
bool is_passing_control(int c) {
    return c < 13 || (c >= 14 && c <= 24);
}

}  // namespace

bool is_name_key(int c) {
    return is_passing_control(c) || is_file_text_key(c);
}

bool accepts_digit_key(int c) {
    return is_passing_control(c) || (c >= 48 && c <= 57);
}

bool filter_hex_key(int c) {
    return c <= 24 || c == 32 || (c >= 48 && c <= 57) || (c >= 65 && c <= 70) ||
           (c >= 97 && c <= 102);
}

bool filter_decimal_key(int c) {
    return is_passing_control(c) || c == 45 || c == 46 || (c >= 48 && c <= 57);
}

bool filter_decimal_key2(int c) {
    return filter_decimal_key(c);
}
