#pragma once
// What the model of the favorites lists reads and changes: the store's trees and tables, the
// tables of the open lists, what the list files keep for the session, and the program's values
// the model needs (the session folder, the unsaved flag, the capacities, the options). A list
// session (list_session.h) owns the parts; a model function is given the document, or the
// part it reads, so that its signature says what it reads and changes.

struct ListFileState;
struct ListSettings;
struct ListTables;
struct StoreState;

struct ListDocument {
    ListSettings& settings;
    StoreState& store;
    ListTables& lists;
    ListFileState& files;
};
