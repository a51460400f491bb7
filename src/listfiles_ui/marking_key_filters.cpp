#include "listfiles_ui/marking_key_filters.h"

#include "core/key_filters.h"
#include "listfiles_ui/program_session.h"

namespace {

bool pass_and_mark(bool pass) {
    if (pass) mark_current_system_changed();
    return pass;
}

}  // namespace

bool filter_tag_key(int c) {
    return pass_and_mark(is_name_key(c));
}

bool filter_digit_key(int c) {
    return pass_and_mark(accepts_digit_key(c));
}
