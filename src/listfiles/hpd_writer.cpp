#include "listfiles/hpd_writer.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "core/program.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpi_file.h"
#include "listfiles/list_builder.h"
#include "listfiles/list_document.h"
#include "listfiles/list_file_sink.h"
#include "listfiles/list_file_state.h"
#include "listfiles/list_guard.h"
#include "platform/file_lock.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/list_tables.h"
#include "store/store_state.h"
#include "store/systems.h"

namespace {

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

namespace {

WriteResult refused(const QString& why) {
    WriteResult r;
    r.status = WriteResult::Status::Refused;
    r.error = r.message = why;
    return r;
}

// Why the bytes of a list are not written: a department file that could not be read, or
// channels the file has no form for; nothing when they are written.
std::optional<WriteResult> unbuilt(const ListBytes& list) {
    if (!list.ok()) {
        WriteResult r;
        r.status = WriteResult::Status::Failed;
        r.message = QStringLiteral(
                        "Error, the channels of department \"%1\" could not be "
                        "read from: %2\rThe file was not saved.")
                        .arg(list.failed_department, list.failed_path);
        r.error = list.failed_path;
        return r;
    }
    // Written, these channels would lose their code or scan under one they never had.
    if (!list.squelch_without_form.isEmpty())
        return refused(QStringLiteral("These channels have a squelch code the list file has no "
                                      "form for under their squelch mode. Choose a mode that "
                                      "takes each code, or another code; the file was not "
                                      "saved.\r") +
                       list.squelch_without_form.join(u'\r'));
    return std::nullopt;
}

WriteResult unconfirmed(const QList<GuardFinding>& findings) {
    WriteResult r;
    r.status = WriteResult::Status::Unconfirmed;
    r.error = QStringLiteral("not confirmed");
    for (const GuardFinding& f : findings) r.questions << f.text;
    return r;
}

WriteResult failed(const FileWriteError& error) {
    WriteResult r;
    r.status = WriteResult::Status::Failed;
    r.message = QStringLiteral("There was an error saving this file: ") +
                QString::number(error.number) + QStringLiteral(" / ") + error.text;
    r.error = error.text;
    return r;
}

// How long a save waits for another instance's save of the same file: the time a slow card
// takes to take a large list.
constexpr int kLockWaitMs = 30000;

}  // namespace

ListWriteState ListWriteState::of(ListDocument doc) {
    return {doc.lists, doc.files, doc.store.system_table, doc.program, &list_file_sink(doc.files)};
}

WriteResult write_list_file(const QString& path, NodeTree& tree, const WriteOptions& options,
                            const ListWriteState& state) {
    const int sys_no = options.sys_no;
    const int list_no = options.list_no;
    const bool card_copy = options.card_copy;
    ListTables& table = state.lists;
    WriteResult result;
    if (path.isEmpty() || state.files.file_busy) {
        result.status = WriteResult::Status::Busy;
        result.error = QStringLiteral("busy");
        return result;
    }
    const int entry = options.no_list_only ? 0 : std::max(list_no, 0);
    const QString target = options.avoid_overwrite ? unused_file_path(path) : path;
    const ListWriteChoice written{target, sys_no, list_no, card_copy, options.no_list_only};
    const QList<GuardFinding> findings =
        check_list_write(table, state.files, state.systems, written);
    if (!findings.isEmpty() && findings.first().kind == GuardFinding::Kind::Refuse)
        return refused(findings.first().text);
    const auto& roots = tree.roots();
    const int total = int(std::count_if(roots.begin(), roots.end(), is_system));
    if (total == 0)
        return refused(QStringLiteral("No data to save, please add at least one system."));
    if (!options.confirmed && !findings.isEmpty()) return unconfirmed(findings);
    const FilesBusy busy(state.files);
    FavListEntry* own = table.edit_fav(entry);
    if (options.record_path && own && own->list_name.isEmpty())
        own->list_name = without_hpd(own->file_name);

    const ListChoice choice{sys_no, list_no, options.no_list_only};
    const ListBytes list = build_list_bytes(tree, choice, state.files.prefix_records.value(entry),
                                            state.program, state.sink);
    result.status = WriteResult::Status::Failed;
    if (std::optional<WriteResult> not_built = unbuilt(list)) return *not_built;

    // Held from the comparison with what was read until the new files are in place: another
    // instance saving this file meanwhile waits here, then finds this one's file and asks.
    const FileLock lock(target, kLockWaitMs);
    if (lock.timed_out())
        return failed({int(QFileDevice::TimeOutError),
                       QStringLiteral("The file is being saved by another program.")});
    const QList<GuardFinding> now = check_list_write(table, state.files, state.systems, written);
    if (!now.isEmpty() && now.first().kind == GuardFinding::Kind::Refuse)
        return refused(now.first().text);
    if (!options.confirmed && !now.isEmpty()) return unconfirmed(now);

    // The list and its companion are written whole before either replaces its old file, so
    // a crash or a failure leaves the two of one save; the list takes its place first, so the
    // one moment that could part them leaves the systems saved under the settings of the save
    // before, never the saved settings over the systems of the save before. The companion
    // holds the settings of the list whose file this is, also when every list is written there
    // (the user said yes): the systems of no list have no name or keys of their own.
    QString* recorded = !own ? nullptr : card_copy ? &own->card_path : &own->path;
    const QString old_path = recorded ? *recorded : QString();
    if (options.record_path && recorded) *recorded = target;
    QList<KeptFile> files{{target, list.bytes, write_through_link(state.files, target)}};
    if (options.record_path && !card_copy) {
        const int holder = entry == 0 ? list_holding_file(table, target) : 0;
        files << KeptFile{hpi_path(target), hpi_bytes(table.fav(holder > 0 ? holder : entry))};
    }
    FileWriteError error;
    const qsizetype replaced = write_kept_files(files, &error);
    if (replaced > 0) remember_file(state.files, target);
    if (replaced < files.size()) {
        if (replaced == 0 && options.record_path && recorded) *recorded = old_path;
        return failed(error);
    }
    result.systems = list.systems;
    if (state.sink) state.sink->show_status(QStringLiteral("Done Saving."));
    // Only a write of every system of the store leaves nothing unsaved.
    if (sys_no == 0 && result.systems == total) state.program.unsaved_changes = 0;
    result.status = WriteResult::Status::Written;
    result.ok = true;
    result.path = target;
    return result;
}

WriteResult write_hpd_file_asking(ListDocument doc, const QString& path, NodeTree& tree,
                                  const WriteOptions& options) {
    const ListWriteState state = ListWriteState::of(doc);
    WriteResult r = write_list_file(path, tree, options, state);
    if (r.status == WriteResult::Status::Unconfirmed) {
        for (const QString& question : r.questions)
            if (!confirm_list_write(question)) return r;
        WriteOptions confirmed = options;
        confirmed.confirmed = true;
        r = write_list_file(path, tree, confirmed, state);
    }
    if (r.status == WriteResult::Status::Busy) beep();
    return r;
}

WriteResult write_hpd_file(ListDocument doc, const QString& path, NodeTree& tree,
                           const WriteOptions& options) {
    WriteResult r = write_hpd_file_asking(doc, path, tree, options);
    if (!r.message.isEmpty()) msg_box(r.message);
    return r;
}
