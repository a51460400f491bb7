#include "rr/builder/builder_state.h"

#include "core/program.h"
#include "rr/client/rr_methods.h"

RrBuilderState& rr_builder() {
    RrBuilderState& s = program_state<RrBuilderState>();
    if (!s.county_lookup) s.county_lookup = rr_get_county_info;
    return s;
}
