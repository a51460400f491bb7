// The conventional builders of the other models come later; until then an import of
// conventional frequencies for those models writes nothing.

#include "rr/other_models/builders.h"

void build_groupienumbers250(ImportContext&) {}
void maak_detemp330(ImportContext&) {}
void maak_detemp83(ImportContext&) {}
void maak_detemp(ImportContext&) {}
void maak_detemp500(ImportContext&) {}
