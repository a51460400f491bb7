/*
 * Forwards each free settings function, arguments unchanged, to the one store that settings_store
 * returns. That store is built at the first call, once even if threads race for it, but no lock is
 * taken here around the calls made on it.
 */
#include "core_ui/program_settings.h"

SettingsStore& settings_store() {
    // Over the backend, whose file a test points elsewhere; it holds no values of its own,
    // so one outlives every Program a test makes.
    static BackendSettingsStore store;
    return store;
}

// Name, default and section share one type, so a swapped pair still compiles: the default comes
// before the section.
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

// The key path comes first here and in read_registry_value, whereas the settings functions start
// with the name.
void write_registry_value(const QString& key_path, const QString& name, const QString& value) {
    settings_store().write_registry_value(key_path, name, value);
}
