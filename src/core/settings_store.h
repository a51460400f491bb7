#pragma once
// The program's settings: named text values under the edition's key and a section, kept with
// a trailing "x" so that trailing blanks survive. Readers pass their default with the "x"
// already appended and always get the text back without its last character.

#include <QString>
#include <QStringList>

// The program's edition, which names its settings key; it never changes while the program runs.
inline constexpr QLatin1String kEditionName("Zorm536PRO");

// "Software\Merrow\" + kEditionName, with "\" + section when section is not "".
QString settings_key_path(const QString& section);

QString get_setting(const QString& name, const QString& default_value, const QString& section);
void save_setting(const QString& name, const QString& value, const QString& section);

// A list under the edition's key and a section, kept as a list value the settings file
// holds whole ("a, b"); the user may write it by hand, so it carries no trailing "x".
QStringList get_setting_list(const QString& name, const QString& section);
// The same, with a list written by hand in the old ";" form stored again as a list value,
// so that no later save of the settings cuts it.
QStringList keep_setting_list(const QString& name, const QString& section);
void save_setting_list(const QString& name, const QStringList& values, const QString& section);

// The RadioReference import window's own key, which does not depend on the edition.
QString get_rr_setting(const QString& name, const QString& default_value);
void save_rr_setting(const QString& name, const QString& value);

// The raw store: "" when nothing is stored. Secret values (the web-service password) are
// routed to the credential store and never written to the settings file.
QString read_registry_value(const QString& key_path, const QString& name);
void write_registry_value(const QString& key_path, const QString& name, const QString& value);

extern const QString kRrSettingsKey;
