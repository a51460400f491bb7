#include "listfiles/hpi_file.h"

#include <QDir>
#include <QFileInfo>

#include "core/file_names.h"
#include "platform/text_file.h"
#include "store/list_tables.h"

const QString kHpiHeader = QStringLiteral("Zorm536 HPI V1.00");

namespace {

// The lines of the fields under the header, in the order the file keeps them.
namespace hpi_line {
enum : int {
    kInUse = 1,
    kFileName,
    kListName,
    kPath,
    kMonitor,
    kLocation,
    kQuickKey,
    kNumberTag,
    kStartupKeys,
    kQuickKeys,
    kEditorMark,
    kCardPath,
    kCount,
};
}

QString flag_text(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

QString flag_text(const std::optional<bool>& flag) {
    return flag ? flag_text(*flag) : QString();
}

QStringList hpi_lines(const FavListEntry& e) {
    return {kHpiHeader,
            in_use_mark(e),
            e.file_name,
            e.list_name,
            e.path,
            flag_text(e.monitor),
            flag_text(e.location),
            e.quick_key,
            e.number_tag,
            e.startup_keys.to_digits(),
            e.quick_keys.to_digits(),
            flag_text(e.editor_mark),
            e.card_path};
}

}  // namespace

QString hpi_path(const QString& list_path) {
    return list_file_paths(list_path).companion;
}

QByteArray hpi_bytes(const FavListEntry& entry) {
    return text_lines_bytes(hpi_lines(entry));
}

std::optional<FavListEntry> parse_hpi(const QStringList& lines) {
    if (lines.size() < hpi_line::kCount || lines.first() != kHpiHeader) return std::nullopt;
    using namespace hpi_line;
    FavListEntry e;
    e.in_use = lines[kInUse] == QLatin1String("1");
    e.file_name = lines[kFileName];
    e.list_name = lines[kListName];
    e.path = lines[kPath];
    // This program writes "1" and "0"; a companion edited by hand or by another tool may say
    // "On", "Off", "True" or " 1", and means the flag just as well.
    e.monitor = read_flag_text(lines[kMonitor]);
    e.location = read_flag_text(lines[kLocation]);
    e.quick_key = lines[kQuickKey];
    e.number_tag = lines[kNumberTag];
    e.startup_keys = StartupKeys::from_digits(lines[kStartupKeys]);
    e.quick_keys = QuickKeyFlags::from_digits(lines[kQuickKeys]);
    e.editor_mark = read_flag_text(lines[kEditorMark]);
    e.card_path = lines[kCardPath];
    return e;
}

bool write_hpi_file(const FavListEntry& entry, const QString& list_path, FileWriteError* error) {
    if (list_path.isEmpty()) return false;
    return write_file_bytes(FileKind::Kept, hpi_path(list_path), hpi_bytes(entry), error);
}

namespace {

// The companion of a list file of a name without ".hpd" as an earlier release named it, the
// list's name cut at its last dot ("County v1.2" had "County v1.hpi"), when it is there and
// names this file as its list: another list of that name may have written it.
std::optional<FavListEntry> earlier_companion(const QString& list_path) {
    const QFileInfo fi(list_path);
    if (has_list_extension(fi.fileName())) return std::nullopt;
    const QString earlier = fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".hpi"));
    if (earlier == hpi_path(list_path)) return std::nullopt;
    const auto lines = read_text_lines(earlier);
    std::optional<FavListEntry> read = lines ? parse_hpi(*lines) : std::nullopt;
    if (!read || read->file_name != fi.fileName()) return std::nullopt;
    return read;
}

}  // namespace

bool read_hpi_file(const QString& list_path, FavListEntry& entry) {
    if (list_path.isEmpty()) return false;
    const auto lines = read_text_lines(hpi_path(list_path));
    std::optional<FavListEntry> read = lines ? parse_hpi(*lines) : earlier_companion(list_path);
    if (!read) return false;
    // Whether the list is open, its file's name and its path come from where it was read.
    read->in_use = entry.in_use;
    read->file_name = entry.file_name;
    read->path = entry.path;
    entry = *read;
    return true;
}
