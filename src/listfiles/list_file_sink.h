#pragma once
// What the list-file operations show while they work: the main window's status label
// (lbl_sys), the first panel of its status bar, its caption and the file chosen last. The
// operations know no window; the main window installs a sink of its own, and without one
// nothing is shown.

#include <QString>
#include <vector>

#include "platform/progress_pacer.h"

struct ListFileState;

class ListFileSink {
  public:
    virtual ~ListFileSink() = default;
    virtual void show_status(const QString& text) {}   // lbl_sys
    virtual void show_panel(const QString& text) {}    // status bar panel 1
    virtual void show_caption(const QString& text) {}  // the main window's caption
    virtual void file_chosen(const QString& path) {}   // current_file
    // A list was saved to a file; after Save As that is another file than the one shown.
    virtual void list_saved(int list) {}
    // These systems were written to their list's file: their edits are saved.
    virtual void systems_saved(const std::vector<int>& systems) {}
    // These systems were just marked as holding unsaved edits.
    virtual void systems_changed(const std::vector<int>& systems) {}
    virtual void set_busy(bool on) {}  // the busy pointer
    // Long operations let the event loop run here, through a SinkPacer: at most once per
    // pacing interval, not once per record.
    virtual void yield_events() {}
};

// The pacer of a long list-file operation: its texts go to the sink's status and its turns
// to the sink's events; without a sink nothing is shown and no event runs.
class SinkPacer : public ProgressPacer {
  public:
    explicit SinkPacer(ListFileSink* sink);
};

// The sink files holds (ListFileState::sink, not owned), else one that shows nothing.
ListFileSink& list_file_sink(const ListFileState& files);
