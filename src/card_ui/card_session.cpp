/*
 * Hands out the one CardSession that held_session keeps for the program.
 */
#include "card_ui/card_session.h"

#include "core_ui/program.h"

CardSession& card_session() {
    return held_session<CardSession>();
}
