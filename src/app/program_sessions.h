#pragma once
// The sessions of the running program, which main makes and gives to install_program, and
// each test fixture makes afresh so that no state passes from one test to the next. Each
// window family is given the members it reads; the shell's parts and the families' own state
// (the members after shell) live here too, each given to its install alone. Nothing holds them
// by type: a window or verb reaches only what it was handed.
// The settings store is over the platform layer's file and keeps no values of its own.

#include "browser/browser_sessions.h"
#include "browser/browser_state.h"
#include "bulk_ui/bulk_windows.h"
#include "card/card_locator.h"
#include "card_ui/card_sessions.h"
#include "core/settings_store.h"
#include "dbfind_ui/install_dbfind.h"
#include "editors/editor_sessions.h"
#include "find_ui/find_windows.h"
#include "gps_ui/install_gps.h"
#include "grid/bulk_fields.h"
#include "grid/grid_host.h"
#include "grid/grid_sessions.h"
#include "grid/grid_state.h"
#include "listfiles/list_session.h"
#include "print/print_state.h"
#include "quickkeys_ui/install_quickkeys.h"
#include "rr/client/rr_session.h"
#include "rr/import_ui/import_window_state.h"
#include "rr/other_models/other_model_tables.h"
#include "rr/search_ui/search_sessions.h"
#include "shell/main_sink.h"
#include "shell/menus.h"
#include "shell/paths.h"
#include "shell/shell_sessions.h"
#include "shell/shell_state.h"
#include "shell/splash.h"
#include "shell/windows.h"
#include "tools_ui/tools_session.h"
#include "transfer_ui/transfer_session.h"
#include "vc/log/vc_log_session.h"
#include "vc/log_ui/install_vc_log.h"
#include "vocabulary/grid_layouts.h"

struct ProgramSessions {
    // First, so that every window closed with the later members can still keep its settings.
    BackendSettingsStore settings;
    ListSession list;
    RrSession rr;
    VcLogSession vc_log;
    CardSession card;
    PrintState print;
    GridHeaders grid_headers;
    GridState grid;
    BulkFieldState bulk_fields;
    OtherModelTables other_models;
    ShellState shell;
    MainWindowGridHost grid_main_host{shell};
    BrowserState browser;
    WindowRegistry windows;
    CommandRegistry commands;
    RootOverride folder_roots;
    SessionClaim session_claim;
    SinkState main_sink;
    SplashState splash;
    ImportWindowState rr_import;
    ToolsWindows tools;
    CsvMapperSlot csv_mapper;
    FindWindows find;
    DbFindWindows dbfind;
    RrSearchWindows rr_search;
    CardWindows card_windows;
    QuickKeyWindows quick_key_windows;
    BulkWindows bulk_windows;
    VcWindows vc_windows;
    GpsWindows gps_windows;
    // Last, so that an editor window deleted with it still finds the sessions it was given.
    EditorFamily editors;
};

// What the shell, the grid engine, the browser and the editors are given of s.
ShellSessions shell_sessions(ProgramSessions& s);
GridSessions grid_sessions(ProgramSessions& s);
BrowserSessions browser_sessions(ProgramSessions& s);
EditorSessions editor_sessions(ProgramSessions& s);
