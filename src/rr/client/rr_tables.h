#pragma once
// The fixed tables of the service's numbers: mode texts, the US states with their ids and
// postal codes, and the model table of the builders for other model codes.

#include <QString>
#include <array>

struct RrUsState {
    QString name;
    QString id;  // the service's state id, decimal
    QString code;
};

struct RrTables {
    std::array<QString, 11> rr_mode_texts;  // by mode id 0 to 10
    std::array<RrUsState, 53> rr_us_states;
    // model_table[0..20][0..16][0..6]
    std::array<std::array<std::array<QString, 7>, 17>, 21> model_table;
};

// Writes entries 1 to 10 of rr_mode_texts.
void fill_rr_modes(RrTables& t);
// Writes the 53 rows of rr_us_states.
void fill_states(RrTables& t);
// Empties every entry of model_table.
void clear_models(RrTables& t);
