/*
 * Keeps one pointer to the running test's sessions and derives the short accessors from it. The
 * fixture sets the pointer and owns what it refers to; the session accessors all go through
 * test_sessions(), which ends the process when nothing is set. The settings functions go through
 * settings_store() instead, which falls back to a store over the settings file and so works
 * without a fixture's sessions. Since the pointer is read on each call, a switch to new sessions
 * takes effect at once.
 */
#include "support/test_sessions.h"

#include <cstdio>
#include <cstdlib>

#include "app/program_sessions.h"
#include "listfiles_ui/program_session.h"

namespace {

// Not owned: whoever sets it must clear or replace it before the sessions are destroyed.
ProgramSessions* g_test_sessions = nullptr;

}  // namespace

ProgramSessions& test_sessions() {
    if (!g_test_sessions) {
        // Reached from code a fixture did not set up: no test can go on from here.
        std::fputs("no test sessions: the test's fixture makes them (ZormTest)\n", stderr);
        // An accessor has to return a reference and there is no object to give, so the process
        // stops here, and the tests after this one do not run.
        std::abort();
    }
    return *g_test_sessions;
}

// Only the pointer changes; the sessions set before are neither copied nor destroyed.
void set_test_sessions(ProgramSessions* s) {
    g_test_sessions = s;
}

ListSession& list_session() {
    return test_sessions().list;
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

// Unlike its neighbours this returns an object by value, made anew by the session on each call.
ListDocument document() {
    return list_session().document();
}

void mark_current_system_changed() {
    // The argument selects the program's overload; the version without it is this function itself.
    // The forwarders below work the same way.
    mark_current_system_changed(list_session());
}

void mark_systems_changed(const QList<int>& systems) {
    mark_systems_changed(list_session(), systems);
}

RrSession& rr_session() {
    return test_sessions().rr;
}

GridHeaders& grid_headers() {
    return test_sessions().grid_headers;
}

PrintState& print_state() {
    return test_sessions().print;
}

SettingsStore& settings_store() {
    // Checked on every call, so the same test code uses the fixture's store while sessions are set
    // and the file store before SetUp or after TearDown.
    if (g_test_sessions) return g_test_sessions->settings;
    // A fixture without sessions (a model's own) still reads the one settings file: the store
    // over it keeps no values, so one for the process serves them all.
    static BackendSettingsStore file_store;
    return file_store;
}

// This and the functions below reach the store through settings_store(), not test_sessions(), so
// they do not abort when no sessions are set.
QString get_setting(const QString& name, const QString& default_value, const QString& section) {
    return settings_store().get_setting(name, default_value, section);
}

void save_setting(const QString& name, const QString& value, const QString& section) {
    settings_store().save_setting(name, value, section);
}

QStringList get_setting_list(const QString& name, const QString& section) {
    return settings_store().get_setting_list(name, section);
}

QStringList keep_setting_list(const QString& name, const QString& section) {
    return settings_store().keep_setting_list(name, section);
}

void save_setting_list(const QString& name, const QStringList& values, const QString& section) {
    settings_store().save_setting_list(name, values, section);
}

QString get_rr_setting(const QString& name, const QString& default_value) {
    return settings_store().get_rr_setting(name, default_value);
}

void save_rr_setting(const QString& name, const QString& value) {
    settings_store().save_rr_setting(name, value);
}

QString read_registry_value(const QString& key_path, const QString& name) {
    return settings_store().read_registry_value(key_path, name);
}

void write_registry_value(const QString& key_path, const QString& name, const QString& value) {
    settings_store().write_registry_value(key_path, name, value);
}
