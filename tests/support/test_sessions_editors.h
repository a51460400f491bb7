#pragma once
// The editors sessions of the running test by name (see test_sessions.h).

#include "support/test_sessions.h"
