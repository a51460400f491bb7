#pragma once
// What the builders of the other scanner models read of the model they build for. The
// composition root fills one at each import from the program's start-up values; a test fills
// it per case.

#include <QString>

struct ModelValues {
    int model_code = 245;
    int product_variant = 2;
    int tag_width = 64;
    int num_chan = 10;
    int num_offs = 1;
    int num_banks = 0;
    int channel_limit = 0;
    // The highest channel number of a bank of the legacy bank models; 0 for a model without
    // channel tables.
    int bank_size = 0;
    bool has_mode_am = true;
    bool has_mode_nfm = true;
    bool has_ctcss_mode = true;
    bool has_dcs_mode = true;
    bool dynamic_memory = true;
    QString default_gps;
    QString work_folder_copy;  // no trailing separator
};
