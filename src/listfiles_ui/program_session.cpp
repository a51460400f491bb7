#include "listfiles_ui/program_session.h"

#include "core_ui/program.h"

ListSession& list_session() {
    return program_state<ListSession>();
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

void mark_current_system_changed() {
    mark_current_system_changed(list_settings());
}

void mark_systems_changed(const QList<int>& systems) {
    mark_systems_changed(list_settings(), systems);
}
