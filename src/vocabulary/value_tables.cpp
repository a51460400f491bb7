#include "vocabulary/value_tables.h"

#include "vocabulary/service_types.h"
#include "vocabulary/tab_captions.h"
#include "vocabulary/tone_tables.h"

void build_value_tables(int model_code) {
    fill_ctcss_list();
    fill_dcs_list();
    build_tone_code_table();
    fill_service_types();
    set_tab_captions(model_code);
}
