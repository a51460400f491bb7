#pragma once
// What the fuzz targets share: one Qt application for the process, a prompter that answers
// every question at once with its most cautious choice, a scratch folder of the process's
// own, and a check that stops the run with the reason when a reader breaks a promise.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "listfiles/list_session.h"

// Makes the application, the scratch folder and the list session on the first call; every
// call gives a fresh program state whose data and session folders ("data", "temp") are empty
// folders of the scratch folder. The list session is the process's own, put back to the state
// of a new one, and a folder is emptied only when something was written into it.
void fresh_program();

// One run of a target: a fresh program state while it lasts, all it allocated released at its
// end (the list session put back), so that what a run keeps allocated is a leak of the reader
// and not the program's state.
class FuzzRun {
  public:
    FuzzRun();
    ~FuzzRun();
    FuzzRun(const FuzzRun&) = delete;
    FuzzRun& operator=(const FuzzRun&) = delete;
};

// One run of a target that reads and writes the settings file and nothing else of the program:
// the process's application and scratch folder, the program's settings file the run's own
// while it lasts, and that file and what Qt keeps of it let go of at its end. A fresh program
// state and list session, which such a target never looks at, took nearly a tenth of its time.
class SettingsRun {
  public:
    SettingsRun();
    ~SettingsRun();
    SettingsRun(const SettingsRun&) = delete;
    SettingsRun& operator=(const SettingsRun&) = delete;
};

// A path inside the scratch folder.
QString scratch_path(const QString& name);
// Empties (or makes) a folder inside the scratch folder and returns its path.
QString empty_folder(const QString& name);
// Writes the input as the file name in the scratch folder and returns its path.
QString input_file(const QString& name, const uint8_t* data, size_t size);
QByteArray file_bytes(const QString& path);
// The number of lines a reader can see in the input: line ends plus one.
qsizetype line_count(const uint8_t* data, size_t size);

// The process's list session, which every run starts fresh, and its parts.
ListSession& list_session();
ListSettings& list_settings();
StoreState& store();
ListTables& list_tables();
ListFileState& list_files();
ListDocument document();

[[noreturn]] void fuzz_fail(const char* what, const char* file, int line);

#define FUZZ_CHECK(cond)                                   \
    do {                                                   \
        if (!(cond)) fuzz_fail(#cond, __FILE__, __LINE__); \
    } while (0)
