#include "listfiles/hpd_writer.h"

#include <QFileInfo>
#include <algorithm>

#include "core/program.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_builder.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/systems.h"

namespace {

struct BusyMark {
    BusyMark() { list_files().file_busy = true; }
    ~BusyMark() { list_files().file_busy = false; }
};

QString without_hpd(const QString& name) {
    return name.endsWith(QStringLiteral(".hpd"), Qt::CaseInsensitive) ? name.left(name.size() - 4)
                                                                      : name;
}

}  // namespace

QString unused_file_path(const QString& path, UnusedNameStyle style) {
    const qsizetype slash = path.lastIndexOf(u'/');
    const QString folder = path.left(slash + 1);
    const QFileInfo fi(path.mid(slash + 1));
    const QString suffix = fi.suffix().isEmpty() ? QString() : u'.' + fi.suffix();
    QString base = fi.completeBaseName();
    QString target = path;
    for (int n = 2; QFileInfo::exists(target); ++n) {
        if (style == UnusedNameStyle::Underscores)
            base += u'_';
        else
            base = fi.completeBaseName() + u'_' + QString::number(n);
        target = folder + base + suffix;
    }
    return target;
}

WriteResult write_hpd_file(const QString& path, NodeTree& tree, const WriteOptions& options) {
    const int sys_no = options.sys_no;
    const int list_no = options.list_no;
    const bool card_copy = options.card_copy;
    WriteResult result;
    if (path.isEmpty() || list_files().file_busy) {
        beep();
        result.error = QStringLiteral("busy");
        return result;
    }
    const int entry = options.no_list_only ? 0 : std::max(list_no, 0);
    // A list the store holds only in part would shrink its file to that part.
    if (sys_no == 0 && entry > 0) {
        const QString gap = incomplete_list_text(list_tables(), entry,
                                                 card_copy ? ListTarget::Card : ListTarget::File);
        if (!gap.isEmpty()) {
            msg_box(gap);
            result.error = gap;
            return result;
        }
    }
    const auto& roots = tree.roots();
    const int total = int(std::count_if(roots.begin(), roots.end(), is_system));
    if (total == 0) {
        result.error = QStringLiteral("No data to save, please add at least one system.");
        msg_box(result.error);
        return result;
    }
    const QString target = options.avoid_overwrite ? unused_file_path(path) : path;
    // Two lists of one file: the later save would overwrite the other list's systems.
    if (options.record_path && !card_copy && entry > 0 && list_holding_file(target, entry) > 0) {
        say_file_in_use();
        result.error = QStringLiteral("file in use");
        return result;
    }
    BusyMark busy;
    ListTables& table = list_tables();
    if (options.record_path && table.fav(entry, 2).isEmpty())
        table.set_fav(entry, 2, without_hpd(table.fav(entry, 1)));

    ListFileSink& sink = list_file_sink();
    const ListChoice choice{sys_no, list_no, options.no_list_only};
    const ListBytes list =
        build_list_bytes(tree, choice, list_files().prefix_records.value(entry), &sink);
    if (!list.ok()) {
        msg_box(QStringLiteral("Error, the channels of department \"%1\" could not be read "
                               "from: %2\rThe file was not saved.")
                    .arg(list.failed_department, list.failed_path));
        result.error = list.failed_path;
        return result;
    }
    result.systems = list.systems;

    FileWriteError error;
    if (!write_file_bytes(FileKind::Kept, target, list.bytes, &error)) {
        msg_box(QStringLiteral("There was an error saving this file: ") +
                QString::number(error.number) + QStringLiteral(" / ") + error.text);
        result.systems = 0;
        result.error = error.text;
        return result;
    }
    if (options.record_path) {
        table.set_fav(entry, card_copy ? 11 : 3, target);
        if (!card_copy) write_hpi_file(target, entry);
    }
    sink.show_status(QStringLiteral("Done Saving."));
    // Only a write of every system of the store leaves nothing unsaved.
    if (sys_no == 0 && result.systems == total) program().unsaved_changes = 0;
    result.ok = true;
    result.path = target;
    return result;
}
