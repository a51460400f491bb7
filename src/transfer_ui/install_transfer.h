#pragma once
// The other file formats in the program: the Import and Export menu commands, the system text
// file writer behind Quick Save, and the CSV Mapper window.

#include "transfer_ui/transfer_session.h"

// The commands, the writer and the window are given the sessions of ts.
void install_transfer(const TransferSessions& ts);
