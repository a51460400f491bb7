/*
 * Writes the fixed tables of a session: the mode texts, the states with their numbers and codes,
 * and a model table with its entries blanked. The functions work on the tables they are handed and
 * do not depend on one another, so their order is free.
 */
#include "rr/client/rr_tables.h"

void fill_rr_modes(RrTables& t) {
    const char* const texts[] = {"FM", "P25", "AM", "FMN", "", "", "", "D-STAR", "USB", "LSB"};
    // Slots count from 1 while the array counts from 0: "FM" goes to slot 1 and "LSB" to slot 10,
    // and slot 0 is left alone. The table therefore needs at least 11 slots.
    for (int i = 1; i <= 10; ++i) t.rr_mode_texts[size_t(i)] = QLatin1String(texts[i - 1]);
}

void fill_states(RrTables& t) {
    // The columns are name, number as text and two-letter code. The number is no row index:
    // Arizona has 4 but stands third, and Virgin Islands has 181 between 50 and 51. Find a state
    // by comparing the column.
    static const char* const rows[53][3] = {
        {"Alabama", "1", "AL"},
        {"Alaska", "2", "AK"},
        {"Arizona", "4", "AZ"},
        {"Arkansas", "5", "AR"},
        {"California", "6", "CA"},
        {"Colorado", "8", "CO"},
        {"Connecticut", "9", "CT"},
        {"Delaware", "10", "DE"},
        {"District of Columbia", "11", "DC"},
        {"Florida", "12", "FL"},
        {"Georgia", "13", "GA"},
        {"Hawaii", "15", "HI"},
        {"Idaho", "16", "ID"},
        {"Illinois", "17", "IL"},
        {"Indiana", "18", "IN"},
        {"Iowa", "19", "IA"},
        {"Kansas", "20", "KS"},
        {"Kentucky", "21", "KY"},
        {"Louisiana", "22", "LA"},
        {"Maine", "23", "ME"},
        {"Maryland", "24", "MD"},
        {"Massachusetts", "25", "MA"},
        {"Michigan", "26", "MI"},
        {"Minnesota", "27", "MN"},
        {"Mississippi", "28", "MS"},
        {"Missouri", "29", "MO"},
        {"Montana", "30", "MT"},
        {"Nebraska", "31", "NE"},
        {"Nevada", "32", "NV"},
        {"New Hampshire", "33", "NH"},
        {"New Jersey", "34", "NJ"},
        {"New Mexico", "35", "NM"},
        {"New York", "36", "NY"},
        {"North Carolina", "37", "NC"},
        {"North Dakota", "38", "ND"},
        {"Ohio", "39", "OH"},
        {"Oklahoma", "40", "OK"},
        {"Oregon", "41", "OR"},
        {"Pennsylvania", "42", "PA"},
        {"Puerto Rico", "57", "PR"},
        {"Rhode Island", "44", "RI"},
        {"South Carolina", "45", "SC"},
        {"South Dakota", "46", "SD"},
        {"Tennessee", "47", "TN"},
        {"Texas", "48", "TX"},
        {"Utah", "49", "UT"},
        {"Vermont", "50", "VT"},
        {"Virgin Islands", "181", "VI"},
        {"Virginia", "51", "VA"},
        {"Washington", "53", "WA"},
        {"West Virginia", "54", "WV"},
        {"Wisconsin", "55", "WI"},
        {"Wyoming", "56", "WY"},
    };
    // The bound must match the row count declared above and fit rr_us_states; a new row means
    // changing all of them together.
    for (size_t i = 0; i < 53; ++i)
        t.rr_us_states[i] = {QLatin1String(rows[i][0]), QLatin1String(rows[i][1]),
                             QLatin1String(rows[i][2])};
}

void clear_models(RrTables& t) {
    // The loops go by reference, since clearing copies would leave the table untouched; its
    // dimensions stay the same.
    for (auto& a : t.model_table)
        for (auto& b : a)
            for (QString& entry : b) entry.clear();
}
