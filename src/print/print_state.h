#pragma once
// What a print job and the HTML export work with: the clock that dates their pages, the printer
// in force, and where the listings take their column titles. The composition root owns the
// running program's one; tests make their own.

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

class FlexGrid;
class PrintDevice;
struct StoreState;

struct PrintState {
    // The date written on pages; empty: the computer's clock. Tests set a fixed one.
    std::function<QDate()> today;
    // Makes the printer a document is printed on; the printing windows set it (the default
    // printer, or a PDF file the user chooses when the desktop has no printer), tests one
    // that prints to a file. nullptr: the user declined to choose a file.
    std::function<std::unique_ptr<PrintDevice>()> make_printer;
    // Whether the desktop has a printer; empty: the printing windows ask the desktop. Tests
    // set the answer.
    std::function<bool()> printer_installed;
    // The department editor's channel or talkgroup grid, whose row 0 titles the listing's
    // columns; nullptr when there is none.
    std::function<const FlexGrid*(bool talkgroups)> header_grid;
    // The printer of the document being printed, made on first use.
    std::shared_ptr<PrintDevice> printer;
};

// The date pages carry: the installed clock's, else the computer's.
QDate print_date(const PrintState& job);

// The job's printer, made on first use; nullptr when none can be made.
PrintDevice* current_printer(PrintState& job);

// A system's or department's name as the store holds it now. The tables the browser fills lag
// behind an edit stored since the browser's last rebuild, so a page printed or exported after an
// edit would show the old name; the tables answer only for a record the store lacks.
QString stored_system_name(const StoreState& st, int system);
QString stored_group_name(const StoreState& st, int system, int group);
