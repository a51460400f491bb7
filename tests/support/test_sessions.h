#pragma once
// The running test's sessions by name. The program's code is given its sessions by the
// composition root; a test reaches the fresh ones its fixture made (ZormTest::sessions)
// through these as well, so that a scenario reads as a user's steps and not as a chain of
// members.

#include <QList>
#include <QString>
#include <QStringList>

#include "core/settings_store.h"
#include "listfiles/list_session.h"
#include "print/print_state.h"
#include "rr/client/rr_session.h"
#include "vocabulary/grid_layouts.h"

struct ProgramSessions;

// The sessions the running test's fixture made; a failed test when there are none.
ProgramSessions& test_sessions();
// Makes s (nullptr: none) the sessions the functions below reach.
void set_test_sessions(ProgramSessions* s);

ListSession& list_session();
ListSettings& list_settings();
StoreState& store();
ListTables& list_tables();
ListFileState& list_files();
ListDocument document();
void mark_current_system_changed();
void mark_systems_changed(const QList<int>& systems);

RrSession& rr_session();
GridHeaders& grid_headers();
PrintState& print_state();

// The fixture's store; outside a fixture that makes sessions, one over the same file.
SettingsStore& settings_store();
QString get_setting(const QString& name, const QString& default_value, const QString& section);
void save_setting(const QString& name, const QString& value, const QString& section);
QStringList get_setting_list(const QString& name, const QString& section);
QStringList keep_setting_list(const QString& name, const QString& section);
void save_setting_list(const QString& name, const QStringList& values, const QString& section);
QString get_rr_setting(const QString& name, const QString& default_value);
void save_rr_setting(const QString& name, const QString& value);
QString read_registry_value(const QString& key_path, const QString& name);
void write_registry_value(const QString& key_path, const QString& name, const QString& value);
