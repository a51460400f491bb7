#pragma once
// The program's one settings store, which the windows reach and give to the model code they
// call. The free functions are the same operations on it, for the windows' own values.

#include "core/settings_store.h"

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
