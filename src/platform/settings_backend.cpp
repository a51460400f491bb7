#include "platform/settings_backend.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

namespace settings_backend {
namespace {

QString g_override;
int g_deferred = 0;  // DeferredSync scopes alive
QString g_open_path;
// The file as it was opened, before any save of ours rewrote it without what its reader
// took for comments.
QByteArray g_opened_bytes;
// The keys Qt holds of the file, lower-cased and sorted, while nothing but our own writes has
// changed what it holds since it read the file: a window's load asks for dozens of values the
// file does not hold, and Qt makes a string of every key it is asked for. Nullopt from the
// first sync on, since a sync reads the file again when another program wrote it.
std::optional<QStringList> g_known;

// Qt also syncs on its own when the event loop hands it the request a write posted.
class SettingsFile final : public QSettings {
  public:
    using QSettings::QSettings;

  protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::UpdateRequest) g_known.reset();
        return QSettings::event(e);
    }
};

std::unique_ptr<SettingsFile> g_settings;

QSettings& settings_file() {
    const QString path = file_path();
    if (!g_settings || g_open_path != path) {
        if (g_settings) g_settings->sync();
        // Qt writes the file but makes no folder for it; a file that opens has its folder.
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            g_opened_bytes = file.readAll();
        } else {
            g_opened_bytes.clear();
            QDir().mkpath(QFileInfo(path).absolutePath());
        }
        g_settings = std::make_unique<SettingsFile>(path, QSettings::IniFormat);
        // Qt reads a section only when a key under its name is asked for, so a key a hand
        // wrote under another section ("[General]" holding "software\merrow...") stays unseen
        // until a save parses the whole file and writes it where it is found: the value read
        // would change with the first save. Reading every section now makes the first read
        // what every later one gives.
        QStringList keys = g_settings->allKeys();
        for (QString& key : keys) key = std::move(key).toLower();
        std::sort(keys.begin(), keys.end());
        g_known = std::move(keys);
        g_open_path = path;
    }
    return *g_settings;
}

void sync_file(QSettings& s) {
    s.sync();
    g_known.reset();
}

QString make_full_key(const QString& key_path, const QString& name) {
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

// A key as Qt is asked for it.
struct FullKey {
    QString key;
    // Qt looks it up as it stands (no "/" to leave out) and it is ASCII, lowered once for all:
    // Qt holds it only when g_known does, whether or not Qt's keys ignore case.
    bool plain = false;
};

bool is_plain(const QString& key) {
    if (key.isEmpty() || key.startsWith(u'/') || key.endsWith(u'/') ||
        key.contains(QLatin1String("//")))
        return false;
    return std::all_of(key.begin(), key.end(), [](QChar c) { return c.unicode() < 0x80; });
}

FullKey full_key(const QString& key_path, const QString& name) {
    // The keys of the names asked for lately, by their path and name as given: a window's load
    // and close ask for the same few dozen, and making each key again was an allocation and a
    // tenth of a load. The program asks for a few hundred names; a store that asks for more
    // starts again rather than grow. Each thread keeps its own.
    thread_local QHash<std::pair<QString, QString>, FullKey> known;
    const std::pair<QString, QString> asked(key_path, name);
    if (const auto it = known.constFind(asked); it != known.cend()) return *it;
    FullKey made;
    made.key = make_full_key(key_path, name);
    made.plain = is_plain(made.key);
    if (known.size() >= 1024) known.clear();
    known.insert(asked, made);
    return made;
}

// False only when Qt surely holds no value under the key.
bool may_hold(const FullKey& k) {
    return !g_known || !k.plain || std::binary_search(g_known->cbegin(), g_known->cend(), k.key);
}

// Qt holds the key from now on.
void wrote(const FullKey& k) {
    if (!g_known) return;
    if (!k.plain) {
        g_known.reset();
        return;
    }
    const qsizetype at =
        std::lower_bound(g_known->cbegin(), g_known->cend(), k.key) - g_known->cbegin();
    if (at == g_known->size() || g_known->at(at) != k.key) g_known->insert(at, k.key);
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
    g_known.reset();
    g_override = path;
}

QString read_value(const QString& key_path, const QString& name) {
    if (name.isEmpty()) return QString();
    const FullKey k = full_key(key_path, name);
    QSettings& s = settings_file();
    if (!may_hold(k)) return QString();
    return s.value(k.key).toString();
}

bool write_value(const QString& key_path, const QString& name, const QString& value) {
    if (name.isEmpty()) return false;
    const FullKey k = full_key(key_path, name);
    QSettings& s = settings_file();
    s.setValue(k.key, value);
    wrote(k);
    if (g_deferred == 0) sync_file(s);
    return s.status() == QSettings::NoError;
}

DeferredSync::DeferredSync() {
    ++g_deferred;
}

DeferredSync::~DeferredSync() {
    if (--g_deferred == 0 && g_settings) sync_file(*g_settings);
}

QStringList read_list(const QString& key_path, const QString& name) {
    if (name.isEmpty()) return {};
    const FullKey k = full_key(key_path, name);
    QSettings& s = settings_file();
    if (!may_hold(k)) return {};
    const QString& key = k.key;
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
    const QVariant value = settings_file().value(full_key(key_path, name).key);
    // What the file's next save writes back is the value as its reader took it.
    const bool kept = value.typeId() == QMetaType::QStringList || items.isEmpty() ||
                      items == QStringList{value.toString().trimmed()};
    if (!kept) write_list(key_path, name, items);
    return items;
}

bool write_list(const QString& key_path, const QString& name, const QStringList& values) {
    if (values.isEmpty()) return remove_value(key_path, name);
    if (name.isEmpty()) return false;
    const FullKey k = full_key(key_path, name);
    QSettings& s = settings_file();
    s.setValue(k.key, values);
    wrote(k);
    if (g_deferred == 0) sync_file(s);
    return s.status() == QSettings::NoError;
}

bool remove_value(const QString& key_path, const QString& name) {
    QSettings& s = settings_file();
    s.remove(full_key(key_path, name).key);
    sync_file(s);
    return s.status() == QSettings::NoError;
}

}  // namespace settings_backend
