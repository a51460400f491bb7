/*
 * Turns the folder options, the hit's names and the time into a recording's folder and file name.
 * maak_paad picks the base, lists the levels, checks the joined path and only then makes folders
 * one by one. recording_name builds text and touches no disk.
 */
#include "vc/log/recording_paths.h"

#include <QDir>
#include <QFileInfo>

#include "checks/text_cleaners.h"

namespace {

QString base_folder(const RecordingFolderOptions& o, const QString& recordings_folder) {
    // A custom path that is switched on but still empty falls back to the recordings folder.
    return o.use_custom_path && !o.custom_path.isEmpty() ? o.custom_path : recordings_folder;
}

// Makes the one folder level when it is missing; false when it is not there afterwards.
bool make_level(const QString& path) {
    // mkdir returns false for a folder that already exists, so that case is answered first. It
    // makes no parents, so levels must be made from the top down.
    if (QFileInfo(path).isDir()) return true;
    return QDir().mkdir(path);
}

QString bare_name(const QString& text) {
    return cut_to_name_bytes(make_safe_filename(text), kMaxNameBytes);
}

}  // namespace

RecordingFolder maak_paad(const RecordingFolderOptions& o, const QString& recordings_folder,
                          const QString& system, const QString& department, const QDateTime& now) {
    RecordingFolder result;
    const QString base = QDir::cleanPath(base_folder(o, recordings_folder));
    if (base.isEmpty()) return result;
    const QString date = now.date().toString(QStringLiteral("MM-dd-yyyy"));
    const QString hour = u'T' + QString::number(now.time().hour());

    // The levels in order; each is made when missing.
    QStringList levels = {QStringLiteral("audio")};
    if (o.per_day || o.per_hour) levels << date;
    // Per hour alone still gets the date level, but with per system on and per day off the hour is
    // left out. At 9:05 with all three on the levels are audio, date, T9, system, department.
    if (o.per_hour && (!o.per_system || o.per_day)) levels << hour;
    if (o.per_system) {
        const QString sys = bare_name(system);
        const QString dep = bare_name(department);
        if (!sys.isEmpty()) levels << sys;
        if (!dep.isEmpty()) levels << dep;
    }
    const QString under = base == u"/" ? base : base + u'/';
    const QString target = QDir::cleanPath(under + levels.join(u'/'));
    // This test comes before the first mkdir, so a refused path leaves no folder behind and
    // returns an empty path. The slash ending under keeps /rec from matching /rec2.
    if (!target.startsWith(under)) return result;

    QString path = QDir::cleanPath(under + levels[0]);
    if (!make_level(path) && !QFileInfo::exists(base)) result.base_missing = true;
    for (int i = 1; i < levels.size(); ++i) {
        path += u'/' + levels[i];
        make_level(path);
    }
    result.path = path;
    return result;
}

QString recording_name(const RecordingInfo& info, const QDateTime& now, bool removes_amp) {
    QString name = QStringLiteral("audio_") + info.talkgroup_id + u'_' + info.frequency + u'_' +
                   info.channel_name + u'_' + now.time().toString(QStringLiteral("HH:mm:ss"));
    name = make_safe_filename(name);
    name.remove(u'.');
    name.replace(QStringLiteral("__"), QStringLiteral("_"));
    name.replace(QStringLiteral("___"), QStringLiteral("_"));
    if (removes_amp) name.remove(QStringLiteral("&amp;"));
    // Four bytes stay free for ".wav".
    return cut_to_name_bytes(name, kMaxNameBytes - 4);
}

QString recordings_open_folder(const RecordingFolderOptions& o, const QString& recordings_folder) {
    if (!o.use_custom_path) return QDir::cleanPath(recordings_folder + QStringLiteral("/audio"));
    return o.custom_path;
}
