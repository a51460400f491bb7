/*
 * Lets a session's own county_lookup stand in for the web-service call.
 */
#include "rr/builder/builder_state.h"

#include "rr/client/rr_methods.h"

RrCallResult import_county_lookup(RrSession& rr, qint32 ctid) {
    return rr.county_lookup ? rr.county_lookup(ctid) : rr_get_county_info(rr, ctid);
}
