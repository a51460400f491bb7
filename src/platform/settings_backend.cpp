#include "platform/settings_backend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <optional>

namespace settings_backend {
namespace {

QString g_override;
std::unique_ptr<QSettings> g_settings;
int g_deferred = 0;  // DeferredSync scopes alive
QString g_open_path;
// The file as it was opened, before any save of ours rewrote it without what its reader
// took for comments.
QByteArray g_opened_bytes;

QSettings& settings_file() {
    const QString path = file_path();
    if (!g_settings || g_open_path != path) {
        if (g_settings) g_settings->sync();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        g_opened_bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        g_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        // Qt reads a section only when a key under its name is asked for, so a key a hand
        // wrote under another section ("[General]" holding "software\merrow...") stays unseen
        // until a save parses the whole file and writes it where it is found: the value read
        // would change with the first save. Reading every section now makes the first read
        // what every later one gives.
        g_settings->allKeys();
        g_open_path = path;
    }
    return *g_settings;
}

QString full_key(const QString& key_path, const QString& name) {
    // The path's part of the key, kept for the path asked last: a window reads and saves
    // dozens of values under one path, and lowering the whole path again for each was a tenth
    // of a window's load. Each thread keeps its own.
    thread_local QString last_path;
    thread_local QString last_prefix;
    if (last_prefix.isEmpty() || key_path != last_path) {
        QString prefix = key_path;
        prefix.replace(u'\\', u'/');
        while (prefix.endsWith(u'/')) prefix.chop(1);
        prefix += u'/';
        last_prefix = std::move(prefix).toLower();
        last_path = key_path;
    }
    // Names are stored lower-cased: the registry they stand in for ignores case. The path
    // ends in "/", so the two parts are lowered apart as the whole would be.
    QString k;
    k.reserve(last_prefix.size() + name.size());
    k += last_prefix;
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii) {
        k += name.toLower();
        return k;
    }
    for (const QChar c : name) k += c >= u'A' && c <= u'Z' ? QChar(c.unicode() + 0x20) : c;
    return k;
}

// The text after "=" of the opened file's line for a full key, trimmed; nullopt when the file
// held no such line. Keys of the section "General" stand without it.
std::optional<QString> opened_line_value(const QString& key) {
    QString section;
    for (const QByteArray& raw : g_opened_bytes.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (section.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0)
                section.clear();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || line.startsWith(u';')) continue;
        QString name = line.left(equals).trimmed();
        if (!section.isEmpty()) name = section + u'/' + name;
        name.replace(u'\\', u'/');
        if (name.toLower() == key) return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

}  // namespace

QString file_path() {
    if (!g_override.isEmpty()) return g_override;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zorm536/settings.ini");
}

void set_file_path(const QString& path) {
    if (g_settings) g_settings->sync();
    g_settings.reset();
    g_override = path;
}

QString read_value(const QString& key_path, const QString& name) {
    if (name.isEmpty()) return QString();
    return settings_file().value(full_key(key_path, name)).toString();
}

bool write_value(const QString& key_path, const QString& name, const QString& value) {
    if (name.isEmpty()) return false;
    QSettings& s = settings_file();
    s.setValue(full_key(key_path, name), value);
    if (g_deferred == 0) s.sync();
    return s.status() == QSettings::NoError;
}

DeferredSync::DeferredSync() {
    ++g_deferred;
}

DeferredSync::~DeferredSync() {
    if (--g_deferred == 0 && g_settings) g_settings->sync();
}

QStringList read_list(const QString& key_path, const QString& name) {
    if (name.isEmpty()) return {};
    const QString key = full_key(key_path, name);
    QSettings& s = settings_file();
    const QVariant value = s.value(key);
    QStringList items;
    if (value.typeId() == QMetaType::QStringList) {
        items = value.toStringList();
    } else {
        QString text = value.toString();
        // The reader stopped at a ";" that the line goes on after, the line's first character
        // among them.
        if (const auto line = opened_line_value(key);
            line && s.contains(key) && line->startsWith(text) &&
            line->mid(text.size()).trimmed().startsWith(u';'))
            text = *line;
        items = text.split(u';');
    }
    QStringList out;
    for (const QString& item : items) {
        const QString t = item.trimmed();
        if (!t.isEmpty()) out << t;
    }
    return out;
}

QStringList keep_list(const QString& key_path, const QString& name) {
    const QStringList items = read_list(key_path, name);
    const QVariant value = settings_file().value(full_key(key_path, name));
    // What the file's next save writes back is the value as its reader took it.
    const bool kept = value.typeId() == QMetaType::QStringList || items.isEmpty() ||
                      items == QStringList{value.toString().trimmed()};
    if (!kept) write_list(key_path, name, items);
    return items;
}

bool write_list(const QString& key_path, const QString& name, const QStringList& values) {
    if (values.isEmpty()) return remove_value(key_path, name);
    if (name.isEmpty()) return false;
    QSettings& s = settings_file();
    s.setValue(full_key(key_path, name), values);
    if (g_deferred == 0) s.sync();
    return s.status() == QSettings::NoError;
}

bool remove_value(const QString& key_path, const QString& name) {
    QSettings& s = settings_file();
    s.remove(full_key(key_path, name));
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace settings_backend
