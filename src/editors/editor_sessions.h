#pragma once
// What the editor windows are given by the composition root: the sessions they read and
// change, and the family's own state, which lives as long as the program's sessions.

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <map>
#include <memory>
#include <tuple>

#include "editors/editor_hooks.h"
#include "editors/editor_state.h"
#include "grid/grid_sessions.h"
#include "platform/flex_grid.h"

class MainWindowGridHost;
struct BulkFieldState;
struct BrowserSessions;
struct BrowserState;
struct CommandRegistry;
struct WindowRegistry;
struct GridHeaders;
struct GridSessions;
struct GridState;
struct ListSession;
struct ShellState;
class SettingsStore;
class frm_mdi_editor;
class frm_mdi_favedit;
class frm_mdi_siteedit;
class frm_mdi_systemedit;
class frm_mdi_uidedit;

// The site the site editor was last loaded with, so an edit made there is stored even when
// the selection has moved on to a department of the same system.
struct HeldSite {
    int system = 0;
    int site = 0;
};

// What the running quick save keeps between the systems it writes.
struct QuickSaveState {
    QStringList List4;
    // The paths of List4, to look up, and for each name taken the number a name made from it
    // tries first: with hundreds of systems of one name, each would walk every number before.
    QSet<QString> written;
    QHash<QString, int> next_number;
    // Grids for departments beyond the twenty hidden ones of the main window.
    std::map<int, std::unique_ptr<FlexGrid>> extra_grids;
};

// The editors' own state: the values they share with other windows, the hooks the department
// editor answers, the five windows (each made once), the held site and quick save's state.
struct EditorFamily {
    EditorState state;
    EditorHooks hooks;
    std::tuple<QPointer<frm_mdi_editor>, QPointer<frm_mdi_uidedit>, QPointer<frm_mdi_systemedit>,
               QPointer<frm_mdi_siteedit>, QPointer<frm_mdi_favedit>>
        windows;
    HeldSite held_site;
    QuickSaveState quick_save;

    EditorFamily();
    EditorFamily(const EditorFamily&) = delete;
    EditorFamily& operator=(const EditorFamily&) = delete;
    // A window never put into the MDI area has no parent to delete it, so it goes here.
    ~EditorFamily();
};

// The sessions an editor window reads and changes: the lists it edits, the shell's state (the
// selection, the hidden department grids, the flags of a build in progress), the grid
// headers, the settings it keeps between runs, the family's own state, the grid engine's state
// (the current grid, the open in-cell edit), the main window's grid host (its status panels
// and grid menu), the bulk-edit field values and the browser's state (the hooks the editors
// answer for it).
struct EditorSessions {
    ListSession& list;
    ShellState& shell;
    GridHeaders& grid_headers;
    SettingsStore& settings;
    EditorFamily& family;
    GridState& grid;
    MainWindowGridHost& grid_main_host;
    BulkFieldState& bulk_fields;
    BrowserState& browser;
    WindowRegistry& windows;
    CommandRegistry& commands;
};

// The browser's sessions among s, for the browser entries an editor calls.
BrowserSessions browser_sessions(const EditorSessions& s);
// The grid engine's sessions among s, for the grid entries an editor calls.
GridSessions grid_sessions(const EditorSessions& s);
