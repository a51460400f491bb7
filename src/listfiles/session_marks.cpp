#include "listfiles/session_marks.h"

#include "listfiles/list_file_sink.h"
#include "listfiles/list_session.h"

void mark_current_system_changed(ListSession& session) {
    ListSettings& p = session.settings;
    const bool was = p.current_system > 0 && p.current_system < ListSettings::kSystemSlots &&
                     p.system_changed[size_t(p.current_system)] == -1;
    mark_current_system_changed(p);
    // A repaint per key typed would cost a redraw each; only a system newly marked needs one.
    if (!was && p.current_system > 0 && p.current_system < ListSettings::kSystemSlots)
        list_file_sink(session.files).systems_changed({p.current_system});
}

void mark_systems_changed(ListSession& session, const QList<int>& systems) {
    mark_systems_changed(session.settings, systems);
    list_file_sink(session.files).systems_changed({systems.begin(), systems.end()});
}
