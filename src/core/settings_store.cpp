/*
 * Reads and saves named texts, choosing for each between the settings backend and the credential
 * store. Single values pass through read_registry_value and write_registry_value, where that
 * choice is made; a save adds the "x" before them and a read removes the last character after
 * them. Lists bypass both and go straight to the virtual list calls. BackendSettingsStore answers
 * the virtual calls by forwarding to settings_backend and counts nested batches.
 */
#include "core/settings_store.h"

#include "core/text_shaping.h"
#include "platform/credential_store.h"

const QString kRrSettingsKey = QStringLiteral("Software\\Merrow\\Lumnet\\settings");

namespace {

// Both the key and the name must match: a value called "pass" under another key is an ordinary
// setting.
bool is_secret(const QString& key_path, const QString& name) {
    // Texts of different lengths never compare equal without regard to case, and every value
    // read or saved asks this.
    return key_path.size() == kRrSettingsKey.size() &&
           key_path.compare(kRrSettingsKey, Qt::CaseInsensitive) == 0 &&
           name.compare(QStringLiteral("pass"), Qt::CaseInsensitive) == 0;
}

// is_secret ignores case, so the name is lowered here to make "Pass" and "pass" reach the same
// credential.
QString secret_key(const QString& name) {
    return QStringLiteral("rr/") + name.toLower();
}

QString without_last_char(const QString& s) {
    return s.isEmpty() ? s : s.left(s.size() - 1);
}

}  // namespace

QString settings_key_path(const QString& section) {
    // Every value read or saved makes its key path: one allocation each, not three.
    const QLatin1String root("Software\\Merrow\\");
    QString path;
    path.reserve(root.size() + kEditionName.size() + 1 + section.size());
    path += root;
    path += kEditionName;
    if (!section.isEmpty()) {
        path += u'\\';
        path += section;
    }
    return path;
}

QString SettingsStore::section_key_path(const QString& section) const {
    // An empty path means nothing is kept yet. Without that test a first call with section ""
    // would match the still empty last_section_ and return an empty path.
    if (last_path_.isEmpty() || section != last_section_) {
        last_path_ = settings_key_path(section);
        last_section_ = section;
    }
    return last_path_;
}

QString SettingsStore::read_registry_value(const QString& key_path, const QString& name) const {
    // A credential that cannot be read gives "", the same as one never stored, so the getters fall
    // back to their default.
    if (is_secret(key_path, name))
        return credential_store().read(secret_key(name)).value_or(QString());
    return read_value(key_path, name);
}

void SettingsStore::write_registry_value(const QString& key_path, const QString& name,
                                         const QString& value) {
    // The store trims blanks at both ends; the trailing "x" protects the value's own.
    const QString v = trim_blanks(value);
    if (is_secret(key_path, name)) {
        credential_store().write(secret_key(name), v);
        return;
    }
    write_value(key_path, name, v);
}

QString SettingsStore::get_setting(const QString& name, const QString& default_value,
                                   const QString& section) const {
    QString v = read_registry_value(section_key_path(section), name);
    // A saved empty text is stored as "x" and is therefore not empty here; it reads back as "".
    // Only a value that is missing takes the default, whose own "x" is removed below: "5x" gives
    // "5".
    if (v.isEmpty()) v = default_value;
    return without_last_char(v);
}

QString SettingsStore::get_setting(const QString& name, QLatin1String default_value,
                                   const QString& section) const {
    QString v = read_registry_value(section_key_path(section), name);
    if (!v.isEmpty()) return without_last_char(v);
    // chopped(1) needs at least one character, so an empty default is passed through as it is.
    return QString(default_value.isEmpty() ? default_value : default_value.chopped(1));
}

void SettingsStore::save_setting(const QString& name, const QString& value,
                                 const QString& section) {
    // The "x" has to be added before the write trims: "ab " is stored as "ab x" and keeps its
    // blank, where "ab " alone would lose it.
    write_registry_value(section_key_path(section), name, value + u'x');
}

QStringList SettingsStore::get_setting_list(const QString& name, const QString& section) const {
    return read_list(section_key_path(section), name);
}

QStringList SettingsStore::keep_setting_list(const QString& name, const QString& section) {
    return keep_list(section_key_path(section), name);
}

void SettingsStore::save_setting_list(const QString& name, const QStringList& values,
                                      const QString& section) {
    write_list(section_key_path(section), name, values);
}

QString SettingsStore::get_rr_setting(const QString& name, const QString& default_value) const {
    // The fixed key is passed directly, so this read leaves the path kept for the last section
    // alone.
    QString v = read_registry_value(kRrSettingsKey, name);
    if (v.isEmpty()) v = default_value;
    return without_last_char(v);
}

void SettingsStore::save_rr_setting(const QString& name, const QString& value) {
    write_registry_value(kRrSettingsKey, name, value + u'x');
}

QString BackendSettingsStore::read_value(const QString& key_path, const QString& name) const {
    return settings_backend::read_value(key_path, name);
}

void BackendSettingsStore::write_value(const QString& key_path, const QString& name,
                                       const QString& value) {
    settings_backend::write_value(key_path, name, value);
}

QStringList BackendSettingsStore::read_list(const QString& key_path, const QString& name) const {
    return settings_backend::read_list(key_path, name);
}

QStringList BackendSettingsStore::keep_list(const QString& key_path, const QString& name) {
    return settings_backend::keep_list(key_path, name);
}

void BackendSettingsStore::write_list(const QString& key_path, const QString& name,
                                      const QStringList& values) {
    settings_backend::write_list(key_path, name, values);
}

void BackendSettingsStore::begin_batch() {
    // Only the outermost batch creates the deferral; batches inside it just raise the count.
    if (batch_depth_++ == 0) deferred_.emplace();
}

void BackendSettingsStore::end_batch() {
    // The deferral ends when the depth is back at 0, so an inner batch that ends early does not
    // cut the outer one short. Each call needs its begin_batch: an extra one would take the depth
    // to -1, and the next begin_batch would then create no deferral. Batch pairs the two through
    // its constructor and destructor.
    if (--batch_depth_ == 0) deferred_.reset();
}
