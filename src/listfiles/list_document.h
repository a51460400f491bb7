#pragma once
// What the model of the favorites lists reads and changes: the store's trees and tables, the
// tables of the open lists, what the list files keep for the session, and the program's values
// the model needs (the session folder, the unsaved flag, the capacities, the options). The
// composition root owns the parts; a model function is given the document, or the part it
// reads, so that its signature says what it reads and changes.

struct ListFileState;
struct ListTables;
struct Program;
struct StoreState;

struct ListDocument {
    Program& program;
    StoreState& store;
    ListTables& lists;
    ListFileState& files;
};

// The program's own document, for the windows and the composition root. A model library is
// given the document instead of reaching for it.
ListDocument document();
