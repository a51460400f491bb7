/*
 * Calls the table builders up front, so later readers find them filled.
 */
#include "vocabulary/value_tables.h"

#include "vocabulary/service_types.h"
#include "vocabulary/tone_tables.h"

void build_value_tables() {
    fill_ctcss_list();
    fill_dcs_list();
    build_tone_code_table();
    fill_service_types();
}
