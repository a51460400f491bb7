#include "platform/settings_backend.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace settings_backend {
namespace {

QString g_override;
std::unique_ptr<QSettings> g_settings;
int g_deferred = 0;  // DeferredSync scopes alive
QString g_open_path;

QSettings& store() {
    const QString path = file_path();
    if (!g_settings || g_open_path != path) {
        if (g_settings) g_settings->sync();
        QDir().mkpath(QFileInfo(path).absolutePath());
        g_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        g_open_path = path;
    }
    return *g_settings;
}

QString full_key(const QString& key_path, const QString& name) {
    QString k = key_path;
    k.replace(u'\\', u'/');
    while (k.endsWith(u'/')) k.chop(1);
    // Names are stored lower-cased: the registry they stand in for ignores case.
    return (k + u'/' + name).toLower();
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
    return store().value(full_key(key_path, name)).toString();
}

bool write_value(const QString& key_path, const QString& name, const QString& value) {
    if (name.isEmpty()) return false;
    QSettings& s = store();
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

bool remove_value(const QString& key_path, const QString& name) {
    QSettings& s = store();
    s.remove(full_key(key_path, name));
    s.sync();
    return s.status() == QSettings::NoError;
}

}  // namespace settings_backend
