#pragma once
// The sessions of the running program, which main makes and gives to install_program, and
// each test fixture makes afresh so that no state passes from one test to the next. Until
// every window is given what it reads, the no-argument accessors of these sessions
// (list_session(), rr_session(), print_state(), grid_headers(), shell(), browser()) return
// the members of the ProgramSessions last held here: one place, not slots made on first use.
// The window families given their own state (the members after shell) keep it here too, each
// given to its install alone. Every other program-wide state is still a slot of program_state<T>().
// The settings store keeps no values of its own (the file is the platform layer's), so it
// stays the process's one and this names it.

#include "browser/browser_state.h"
#include "bulk_ui/bulk_windows.h"
#include "card/card_locator.h"
#include "card_ui/card_sessions.h"
#include "core/settings_store.h"
#include "core_ui/program_settings.h"
#include "find_ui/find_windows.h"
#include "listfiles/list_session.h"
#include "print/print_state.h"
#include "quickkeys_ui/install_quickkeys.h"
#include "rr/client/rr_session.h"
#include "rr/import_ui/import_window_state.h"
#include "rr/other_models/other_model_tables.h"
#include "rr/search_ui/search_sessions.h"
#include "shell/shell_state.h"
#include "tools_ui/tools_session.h"
#include "transfer_ui/transfer_session.h"
#include "vc/log/vc_log_session.h"
#include "vc/log_ui/install_vc_log.h"
#include "vocabulary/grid_layouts.h"

struct ProgramSessions {
    ListSession list;
    RrSession rr;
    VcLogSession vc_log;
    CardSession card;
    PrintState print;
    GridHeaders grid_headers;
    OtherModelTables other_models;
    ShellState shell;
    BrowserState browser;
    ImportWindowState rr_import;
    ToolsWindows tools;
    CsvMapperSlot csv_mapper;
    FindWindows find;
    RrSearchWindows rr_search;
    CardWindows card_windows;
    QuickKeyWindows quick_key_windows;
    BulkWindows bulk_windows;
    VcWindows vc_windows;
    SettingsStore& settings = settings_store();
};

// Makes s the sessions the accessors return, until the next reset_program.
void hold_program_sessions(ProgramSessions& s);
