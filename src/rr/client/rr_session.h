#pragma once
// Everything the web-service client keeps between calls: the login values and the parsed
// description, the records the methods fill, the fixed tables and the names by number. The
// program holds one, made by its composition root; a test makes its own. Every method and
// reader is given the session it works in.

#include <functional>

#include "rr/client/rr_client_state.h"
#include "rr/client/rr_lookup_tables.h"
#include "rr/client/rr_records.h"
#include "rr/client/rr_tables.h"
#include "rr/client/soap_exchange.h"

struct RrSession {
    RrClientState client;
    RrRecords records;
    RrTables tables;
    RrLookupTables lookup;
    // The model code the fault log names as the application.
    int model_code = 0;
    // Where the import's site builder gets a county's data into records.rr_county: unset, the
    // service's getCountyInfo; a test or benchmark answers it without the network.
    std::function<RrCallResult(qint32 ctid)> county_lookup;
};
