/*
 * Reaches the one held session and hands out its parts. Marking sets the marks in the settings
 * first, then tells the session's file sink which systems changed; the forms without a session
 * argument act on the held one.
 */
#include "listfiles_ui/program_session.h"

#include "core_ui/program.h"
#include "listfiles/list_file_sink.h"

ListSession& list_session() {
    return held_session<ListSession>();
}

ListSettings& list_settings() {
    return list_session().settings;
}

StoreState& store() {
    return list_session().store;
}

ListTables& list_tables() {
    return list_session().lists;
}

ListFileState& list_files() {
    return list_session().files;
}

ListDocument document() {
    return list_session().document();
}

void mark_current_system_changed(ListSession& session) {
    ListSettings& p = session.settings;
    // Read before the marking below, which would hide whether the mark is new. With system 5
    // already at -1, another key sends no notice. The range test also guards the index.
    const bool was = p.current_system > 0 && p.current_system < ListSettings::kSystemSlots &&
                     p.system_changed[size_t(p.current_system)] == -1;
    mark_current_system_changed(p);
    // A repaint per key typed would cost a redraw each; only a system newly marked needs one.
    if (!was && p.current_system > 0 && p.current_system < ListSettings::kSystemSlots)
        list_file_sink(session.files).systems_changed({p.current_system});
}

// Unlike the single-system form, this notifies on every call, even for systems already marked.
void mark_systems_changed(ListSession& session, const QList<int>& systems) {
    mark_systems_changed(session.settings, systems);
    list_file_sink(session.files).systems_changed({systems.begin(), systems.end()});
}

void mark_current_system_changed() {
    mark_current_system_changed(list_session());
}

void mark_systems_changed(const QList<int>& systems) {
    mark_systems_changed(list_session(), systems);
}
