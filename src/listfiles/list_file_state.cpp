/*
 * Clears remembered list-file data and routes progress to the installed sink, if any.
 */
#include "listfiles/list_file_state.h"

#include "listfiles/list_file_sink.h"

void forget_list_files(ListFileState& s, int list) {
    if (list < 0) {
        s.prefix_records.clear();
        s.formats.clear();
        s.List3.clear();
        s.profiel.clear();
        s.stamps.clear();
        return;
    }
    // The stamps stay: they are keyed by path, not by list.
    s.prefix_records.remove(list);
    s.formats.remove(list);
}

ListFileSink& list_file_sink(const ListFileState& files) {
    static ListFileSink silent;
    return files.sink ? *files.sink : silent;
}

// The lambdas capture the bare pointer, so the sink must outlive the pacer.
SinkPacer::SinkPacer(ListFileSink* sink)
    : ProgressPacer(sink ? ShowStatus([sink](const QString& text) { sink->show_status(text); })
                         : ShowStatus(),
                    sink ? RunEvents([sink] { sink->yield_events(); }) : RunEvents()) {}
