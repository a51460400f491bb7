#pragma once
// "Import" for every scanner model: the shared preparation, then the builders of the model's
// family in the family's order (this system's model runs its own), then the store marked
// changed.

#include "rr/other_models/builder_set.h"
#include "rr/other_models/import_context.h"

namespace other_models {

void Command2_Click(ImportContext& c, const BuilderSet& builders);  // "Import"

}  // namespace other_models
