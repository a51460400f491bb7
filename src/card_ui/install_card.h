#pragma once

#include "card_ui/card_sessions.h"

// Registers the card windows and binds their menu commands: the windows are given the sessions
// s, and windows names the open ones.
void install_card(const CardSessions& s, CardWindows& windows);
