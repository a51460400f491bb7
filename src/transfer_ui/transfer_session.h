#pragma once
// What the transfer windows and commands are given by the composition root: the sessions they
// read and write, and the CSV Mapper's one window.

#include <QPointer>

#include "editors/editor_sessions.h"

class frm_csvimport;
class SettingsStore;
struct GridHeaders;
struct GridState;
struct ListSession;
struct ShellState;

// The CSV Mapper while it is open; it deletes itself on closing, which empties the pointer.
struct CsvMapperSlot {
    QPointer<frm_csvimport> window;
};

// The Import and Export commands read and fill the list session, note the chosen file and the
// browser's selection in the shell's state, and build department grids from the grid headers
// and the settings' column widths; the mapper imports into the department the shell shows:
// the grid engine's current grid, or a new department the editors' department editor makes.
// The editors' hooks are given the system text writer.
struct TransferSessions {
    ListSession& list;
    ShellState& shell;
    const GridHeaders& grid_headers;
    SettingsStore& settings;
    CsvMapperSlot& csv_mapper;
    const GridState& grid;
    EditorSessions editors;
};
