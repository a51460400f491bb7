/*
 * Gathers the builder functions for the scanner models into one BuilderSet, so that callers reach
 * them through its members and not by name.
 */
#include "rr/other_models/builder_set.h"

#include "rr/other_models/builders.h"

// Returned by value, so a caller can replace entries in its own set. A builder added to BuilderSet
// has to be assigned here as well to be part of the defaults.
BuilderSet default_builders() {
    BuilderSet b;
    b.create_data396 = create_data396;
    b.create_site396 = create_site396;
    b.maak_detemp396 = maak_detemp396;
    b.create_data330 = create_data330;
    b.create_site330s = create_site330s;
    b.create_site330 = create_site330;
    b.maak_detemp330 = maak_detemp330;
    b.build_groupienumbers250 = build_groupienumbers250;
    b.maak_detemp83 = maak_detemp83;
    b.maak_detemp = maak_detemp;
    b.create_site1030 = create_site1030;
    b.create_site96 = create_site96;
    b.create_data96 = create_data96;
    b.create_data500 = create_data500;
    b.count_cc_500 = count_cc_500;
    b.create_site500 = create_site500;
    b.maak_detemp500 = maak_detemp500;
    b.create_data250 = create_data250;
    b.create_site250 = create_site250;
    b.maak_detemp250 = maak_detemp250;
    b.maak_detemp433 = maak_detemp433;
    return b;
}
