#pragma once
// The per-user settings file that stands in for the registry. Key paths are written with "\"
// as the registry's are ("Software\Merrow\Zorm536PRO\com"); key paths and value names are
// compared without regard to case, and every value is kept as text.

#include <QString>
#include <QStringList>

namespace settings_backend {

// The INI file in use; by default one file in the user's configuration folder.
QString file_path();
// Points the store at another file (tests use a temporary folder); "" restores the default.
void set_file_path(const QString& path);

// "" when the key or the value does not exist.
QString read_value(const QString& key_path, const QString& name);
// False when the value could not be stored.
bool write_value(const QString& key_path, const QString& name, const QString& value);
bool remove_value(const QString& key_path, const QString& name);

// A list value, which the file holds as "a, b" (an item with a comma in double quotes). A
// value held as one text is split at ";", the form such lists were once written in by hand;
// the file's reader ends an unquoted value at ";", so the rest is taken from the line as the
// file held it when it was opened.
QStringList read_list(const QString& key_path, const QString& name);
// read_list, and a value held as one text that the list does not match is stored as the list
// at once: the file's next save would otherwise keep only what its reader took (the first item
// of "a;b", nothing of ";a").
QStringList keep_list(const QString& key_path, const QString& name);
// Stores the list as a list value; an empty list removes the value.
bool write_list(const QString& key_path, const QString& name, const QStringList& values);

// While one lives, writes reach the file once, when the last one ends, instead of once each
// (a window that saves many values at closing).
class DeferredSync {
  public:
    DeferredSync();
    ~DeferredSync();
    DeferredSync(const DeferredSync&) = delete;
    DeferredSync& operator=(const DeferredSync&) = delete;
};

}  // namespace settings_backend
