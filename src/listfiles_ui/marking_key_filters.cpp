/*
 * Each filter returns the core key test's answer unchanged; only a true answer marks the current
 * system, so a refused key leaves no mark.
 */
#include "listfiles_ui/marking_key_filters.h"

#include "core/key_filters.h"
#include "listfiles_ui/program_session.h"

namespace {

bool pass_and_mark(ListSession& list, bool pass) {
    if (pass) mark_current_system_changed(list);
    return pass;
}

}  // namespace

bool filter_tag_key(ListSession& list, int c) {
    return pass_and_mark(list, is_name_key(c));
}

bool filter_digit_key(ListSession& list, int c) {
    return pass_and_mark(list, accepts_digit_key(c));
}
