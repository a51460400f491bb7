#pragma once
// The Import menu ("mnu_ex_csv", dispatched by caption), its Batch Import submenu ("mnu_imp1")
// and the Export menu ("mnu_exp", dispatched by index).

#include <QString>

#include "transfer/import_outcome.h"
#include "transfer_ui/transfer_session.h"

// Each command reads and fills the sessions of ts.
void register_transfer_commands(const TransferSessions& ts);

// Shows what an import has to tell: its status text in the main window's status label, then
// its report.
void show_import_outcome(const ShellState& shell, const QString& path,
                         const ImportOutcome& outcome);

// Reads every "*.hpd" file of a folder the user chooses, each as a list of its own.
void batch_import_hpd(const TransferSessions& ts);
