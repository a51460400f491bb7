/*
 * Keeps settings in one map under a joined, lower-case key, where a value is either a text or a
 * list. Reading a list accepts both forms, and keep_list turns a text into a stored list.
 */
#include "support/memory_settings.h"

namespace {

// Writing and reading both go through here, so "A\B" with "Name" and "a\b" with "NAME" meet at
// "a\b\name".
QString memory_key(const QString& key_path, const QString& name) {
    return (key_path + u'\\' + name).toLower();
}

QStringList trimmed_items(const QStringList& items) {
    QStringList out;
    for (const QString& item : items)
        if (!item.trimmed().isEmpty()) out << item.trimmed();
    return out;
}

}  // namespace

QString MemorySettings::stored(const QString& name, const QString& section) const {
    return read_value(settings_key_path(section), name);
}

QString MemorySettings::read_value(const QString& key_path, const QString& name) const {
    return values_.value(memory_key(key_path, name)).toString();
}

void MemorySettings::write_value(const QString& key_path, const QString& name,
                                 const QString& value) {
    if (!name.isEmpty()) values_[memory_key(key_path, name)] = value;
}

QStringList MemorySettings::read_list(const QString& key_path, const QString& name) const {
    const QVariant v = values_.value(memory_key(key_path, name));
    if (v.typeId() == QMetaType::QStringList) return trimmed_items(v.toStringList());
    // A text is split at semicolons: "a; b;;" gives "a" and "b".
    return trimmed_items(v.toString().split(u';'));
}

QStringList MemorySettings::keep_list(const QString& key_path, const QString& name) {
    const QStringList items = read_list(key_path, name);
    // Skipped when empty, as write_list would remove the entry.
    if (!items.isEmpty()) write_list(key_path, name, items);
    return items;
}

void MemorySettings::write_list(const QString& key_path, const QString& name,
                                const QStringList& values) {
    if (values.isEmpty())
        values_.remove(memory_key(key_path, name));
    else if (!name.isEmpty())
        values_[memory_key(key_path, name)] = values;
}
