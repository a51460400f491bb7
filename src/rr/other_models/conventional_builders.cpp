// The conventional builders of the other models come later; until then an import of
// conventional frequencies for those models writes nothing.

#include "rr/other_models/builders.h"

void maak_detemp250(ImportContext&) {}
void maak_detemp433(ImportContext&) {}
