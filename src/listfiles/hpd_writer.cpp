#include "listfiles/hpd_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "core/file_names.h"
#include "core/list_settings.h"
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
        return refused(QStringLiteral("These channels have a squelch code that their squelch "
                                      "mode does not take, or one the list file has no form "
                                      "for. Choose the mode of each code's kind, or another "
                                      "code; the file was not saved.\r") +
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

// The name the user knows the list of a write by: its name, or its file's name.
QString list_shown(const ListTables& lists, int entry, const QString& target) {
    const FavListEntry& e = lists.fav(entry);
    if (entry > 0 && !e.list_name.isEmpty()) return e.list_name;
    if (entry > 0 && !e.file_name.isEmpty()) return e.file_name;
    return QFileInfo(target).fileName();
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A write of which nothing took its place: the system's reason for the file it failed on,
// then what the disk holds of each file (a failed write left each as it was).
WriteResult failed(const FileWriteError& error, const QString& list, const QList<KeptFile>& files) {
    WriteResult r;
    r.status = WriteResult::Status::Failed;
    const QString file = error.path.isEmpty() ? files.value(0).path : error.path;
    QStringList kept, absent;
    for (const KeptFile& f : files)
        (QFileInfo::exists(f.path) ? kept : absent) << u'"' + shown(f.path) + u'"';
    QStringList held;
    if (!kept.isEmpty())
        held << kept.join(QStringLiteral(" and ")) + (kept.size() > 1
                                                          ? QStringLiteral(" are as they were")
                                                          : QStringLiteral(" is as it was"));
    if (!absent.isEmpty())
        held << absent.join(QStringLiteral(" and ")) + (absent.size() > 1
                                                            ? QStringLiteral(" were not written")
                                                            : QStringLiteral(" was not written"));
    r.message = save_error_message(error) + QStringLiteral("\rFile: \"%1\"").arg(shown(file)) +
                QStringLiteral("\rThe favorites list \"%1\" was not saved: ").arg(list) +
                held.join(QStringLiteral("; ")) + u'.';
    r.error = error.text;
    return r;
}

// How long a save waits for another instance's save of the same file before it says so; the
// window is drawn meanwhile.
constexpr int kLockWaitMs = 1500;

// What the window does while a save waits for a lock: says once what it waits for, and keeps
// itself drawn.
std::function<void(const QString&)> status_waiter(ListFileSink* sink) {
    if (!sink) return {};
    return [sink, told = false](const QString& status) mutable {
        if (!told) sink->show_status(status);
        told = true;
        sink->yield_events();
    };
}

std::function<void()> lock_waiter(ListFileSink* sink, const QString& target) {
    std::function<void(const QString&)> waiter = status_waiter(sink);
    if (!waiter) return {};
    const QString status =
        QStringLiteral("Waiting for another program to finish saving \"%1\"...").arg(shown(target));
    return [waiter, status]() mutable { waiter(status); };
}

// Another program held what the save waited for (held: what it did, in a sentence) past the
// wait.
WriteResult locked(const QString& held, const QString& list_name) {
    WriteResult r;
    r.status = WriteResult::Status::Failed;
    r.message = held + QStringLiteral(
                           "\rThe favorites list \"%1\" was not saved; the file is as that "
                           "program leaves it. Save again once it is done.")
                           .arg(list_name);
    r.error = QStringLiteral("locked");
    return r;
}

// The card's lock, for a file inside a card's list folder (ListFileHooks::card_lock).
SaveLock card_lock(const ListWriteState& state, const QString& target) {
    const auto& hook = state.files.hooks.card_lock;
    return hook ? hook(target, status_waiter(state.sink)) : SaveLock{};
}

// What a save holds from the comparison with what was read until the new files are in place:
// another instance saving this file meanwhile waits for it, then finds this one's file and
// asks. The wait is short and lets the window draw; a program that holds the file longer is
// named to the user instead. A file on a card is held by the card's lock first, in the order
// the card windows' writes take the two: a save that meets another program's Write All of the
// card waits for all of it, and a Write All that meets the save finds its file.
struct WriteHold {
    SaveLock card;
    std::optional<FileLock> file;
};

// Takes both; what the save ends in when another program kept one past the wait.
std::optional<WriteResult> take_hold(WriteHold& hold, const ListWriteState& state,
                                     const QString& target, const QString& list_name) {
    hold.card = card_lock(state, target);
    if (!hold.card.busy.isEmpty())
        return locked(QStringLiteral("The card \"%1\" is being written by another program.")
                          .arg(shown(hold.card.busy)),
                      list_name);
    hold.file.emplace(target, kLockWaitMs, lock_waiter(state.sink, target));
    if (hold.file->timed_out())
        return locked(
            QStringLiteral("The file \"%1\" is being saved by another program.").arg(shown(target)),
            list_name);
    return std::nullopt;
}

WriteResult busy() {
    WriteResult r;
    r.status = WriteResult::Status::Busy;
    r.error = QStringLiteral("busy");
    return r;
}

// What the guard's findings stop: a refusal, or questions not yet answered yes.
std::optional<WriteResult> stopped_by(const QList<GuardFinding>& findings, bool confirmed) {
    if (!findings.isEmpty() && findings.first().kind == GuardFinding::Kind::Refuse)
        return refused(findings.first().text);
    if (!confirmed && !findings.isEmpty()) return unconfirmed(findings);
    return std::nullopt;
}

QString settings_not_placed(const QString& list_name, const QString& target,
                            const QString& settings, const FileWriteError& error) {
    return QStringLiteral(
               "The favorites list \"%1\" was saved to \"%2\", but its settings "
               "file \"%3\" could not be put in place: %4\rThe settings file "
               "holds the settings of the save before.")
        .arg(list_name, shown(target), shown(settings), error.text);
}

// The list's file and, for an entry of 0 or more, its companion with the settings of the list
// whose file this is (the systems of no list have no name or keys of their own).
QList<KeptFile> kept_pair(const ListWriteState& state, const QString& target,
                          const QByteArray& bytes, int entry) {
    QList<KeptFile> files{{target, bytes, write_through_link(state.files, target)}};
    if (entry < 0) return files;
    const int holder = entry == 0 ? list_holding_file(state.lists, target) : 0;
    const QString settings = hpi_path(target);
    files << KeptFile{settings, hpi_bytes(state.lists.fav(holder > 0 ? holder : entry)),
                      write_through_link(state.files, settings)};
    return files;
}

// The systems now in the user's own file lose their mark of unsaved edits at once.
void mark_saved(const ListWriteState& state, const std::vector<int>& systems) {
    for (const int s : systems)
        if (s >= 0 && s < ListSettings::kSystemSlots) state.settings.system_changed[size_t(s)] = 0;
    if (state.sink) state.sink->systems_saved(systems);
}

}  // namespace

int list_lock_wait_ms() {
    return kLockWaitMs;
}

ListWriteState ListWriteState::of(ListDocument doc) {
    return {doc.lists, doc.files, doc.store.system_table, doc.settings, &list_file_sink(doc.files)};
}

WriteResult write_list_file(const QString& path, NodeTree& tree, const WriteOptions& options,
                            const ListWriteState& state) {
    const int sys_no = options.sys_no;
    const int list_no = options.list_no;
    const bool card_copy = options.card_copy;
    ListTables& table = state.lists;
    if (path.isEmpty() || state.files.file_busy) return busy();
    WriteResult result;
    const int entry = options.no_list_only ? 0 : std::max(list_no, 0);
    const QString target = options.avoid_overwrite ? unused_file_path(path) : path;
    const bool own_file = options.record_path && !card_copy;
    const ListWriteChoice written{target,  sys_no, list_no, card_copy, options.no_list_only,
                                  own_file};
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
        own->list_name = list_name_of_file(own->file_name);

    const ListChoice choice{sys_no, list_no, options.no_list_only};
    const ListBytes list = build_list_bytes(tree, choice, state.files.prefix_records.value(entry),
                                            state.settings, state.sink);
    result.status = WriteResult::Status::Failed;
    if (std::optional<WriteResult> not_built = unbuilt(list)) return *not_built;

    const QString list_name = list_shown(table, entry, target);
    WriteHold hold;
    if (std::optional<WriteResult> held = take_hold(hold, state, target, list_name)) return *held;
    if (std::optional<WriteResult> stop = stopped_by(
            check_list_write(table, state.files, state.systems, written), options.confirmed))
        return *stop;

    // The list and its companion are written whole before either replaces its old file, so
    // a crash or a failure leaves the two of one save; the list takes its place first, so the
    // one moment that could part them leaves the systems saved under the settings of the save
    // before, never the saved settings over the systems of the save before. The companion
    // holds the settings of the list whose file this is, also when every list is written there
    // (the user said yes): the systems of no list have no name or keys of their own.
    QString* recorded = !own ? nullptr : card_copy ? &own->card_path : &own->path;
    const QString old_path = recorded ? *recorded : QString();
    if (options.record_path && recorded) *recorded = target;
    const QList<KeptFile> files =
        kept_pair(state, target, list.bytes, written.with_settings ? entry : -1);
    FileWriteError error;
    const qsizetype replaced = write_kept_files(files, &error);
    for (qsizetype i = 0; i < replaced; ++i)
        remember_file(state.files, files[i].path, files[i].bytes);
    if (replaced == 0) {
        if (options.record_path && recorded) *recorded = old_path;
        return failed(error, list_name, files);
    }
    // The list is the new one; only its settings stayed those of the save before.
    if (replaced < files.size())
        result.message = settings_not_placed(list_name, target, files[replaced].path, error);
    result.systems = list.systems;
    // What the user's own file now holds is saved: its systems lose their mark of unsaved
    // edits at once (a copy on the card or in another folder saves nothing of the user's).
    if (own_file) mark_saved(state, list.system_numbers);
    if (state.sink) state.sink->show_status(QStringLiteral("Done Saving."));
    // Only a write of every system of the store leaves nothing unsaved.
    if (sys_no == 0 && result.systems == total) state.settings.unsaved_changes = 0;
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
