#pragma once
// What an import reads and builds into: the program's values (the tag width, the options, the
// session folder, the current favorites list, the systems marked changed, the unsaved flag),
// the store's tree and tables, and the tables of the open lists (entry 0 becomes the "RR
// import" list). The import window passes the program's own; a test may pass its own.

struct ListTables;
struct ListSettings;
struct StoreState;

struct ImportTarget {
    ListSettings& settings;
    StoreState& store;
    ListTables& lists;
};
