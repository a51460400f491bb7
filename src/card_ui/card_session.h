#pragma once
// The card session of the running program, which every card window works with.

#include "card/card_locator.h"

// The program's one card session; a fresh program gives a fresh one.
CardSession& card_session();
