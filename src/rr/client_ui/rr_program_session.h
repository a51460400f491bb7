#pragma once
// The running program's one session of the web-service client, which the windows reach here;
// the model's functions are given the session they work in.

#include "rr/client/rr_session.h"

RrSession& rr_session();
