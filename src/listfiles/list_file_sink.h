#pragma once
// What the list-file operations show while they work: the main window's status label
// (lbl_sys), the first panel of its status bar, its caption and the file chosen last. The
// operations know no window; the main window installs a sink of its own, and without one
// nothing is shown.

#include <QString>

class ListFileSink {
  public:
    virtual ~ListFileSink() = default;
    virtual void show_status(const QString& text) {}   // lbl_sys
    virtual void show_panel(const QString& text) {}    // status bar panel 1
    virtual void show_caption(const QString& text) {}  // the main window's caption
    virtual void file_chosen(const QString& path) {}   // current_file
    virtual void set_busy(bool on) {}                  // the busy pointer
    // Long operations call this between records; a sink may let the event loop run here,
    // as often as it sees fit.
    virtual void yield_events() {}
};

// The sink in force: the one installed, else one that shows nothing.
ListFileSink& list_file_sink();
// Installs sink (not owned); nullptr returns to showing nothing.
void set_list_file_sink(ListFileSink* sink);
