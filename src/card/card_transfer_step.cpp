/*
 * Runs the steps that move lists between the store and a card's list folder, and turns each
 * outcome into status and message text. A Write All passes through several of them:
 * claim_new_list_file reserves a name with an empty file, write_upload_list puts the list over it
 * and records the outcome in UploadRun, and take_back_created and upload_run_report use that
 * record when the index does not follow. The index itself is rewritten only by
 * write_index_from_rows, under the card's lock. The held_here flag passed through these calls lets
 * a step nested in a locked run go on without taking the lock again.
 */
#include "card/card_transfer_step.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "card/card_features.h"
#include "card/card_transfer.h"
#include "card/card_write_lock.h"
#include "core/list_settings.h"
#include "listfiles/config_index.h"
#include "listfiles/fav_lists.h"
#include "listfiles/hpd_reader.h"
#include "listfiles/hpd_writer.h"
#include "listfiles/list_guard.h"
#include "platform/prompter.h"
#include "store/list_tables.h"
#include "store/store_state.h"

CardStepReport card_busy_report(const QString& list_folder) {
    return {false, QStringLiteral("Error: the card is being written by another program."),
            card_busy_text(list_folder)};
}

CardStepReport make_list_folder(const QString& folder) {
    // mkpath makes missing parent folders too and succeeds when the folder is already there, so
    // calling this again does no harm.
    if (QDir().mkpath(folder)) return {};
    return {false, QStringLiteral("Error: ") + folder + QStringLiteral(" cannot be created."), {}};
}

QStringList clear_cut_writes_unless_busy(bool& held_here, const QString& list_folder,
                                         const QStringList& named,
                                         const std::function<bool(const QString&)>& is_list_file,
                                         const QString& also_folder) {
    if (list_folder.isEmpty()) return {};
    // Refused also when held_here is already set, so a clearing started during this program's own
    // write leaves that write's staged and empty files alone.
    const CardWriteLock lock = CardWriteLock::try_now(held_here, list_folder);
    if (lock.refused()) return {};
    QStringList cleared = clear_cut_card_writes(list_folder, named, is_list_file);
    // Without names or an is_list_file test only staged leftovers are cleared here; empty files in
    // also_folder stay.
    if (!also_folder.isEmpty()) cleared += clear_cut_card_writes(also_folder);
    return cleared;
}

// Made to be appended straight to a status text: the refusal and the cleared note each bring their
// own leading space, while passed_over is added as it is and must bring its own.
QString reading_notes(const QString& refused, const QString& passed_over,
                      const QStringList& cleared) {
    QString notes;
    if (!refused.isEmpty()) notes += u' ' + refused + u'.';
    notes += passed_over;
    if (!cleared.isEmpty()) notes += cut_writes_cleared_text(cleared);
    return notes;
}

bool may_replace_refused_index(const QString& refused) {
    return refused.isEmpty() ||
           confirm_list_write(refused + QStringLiteral(".\rReplace it with the index this window "
                                                       "shows?"));
}

CardStepReport write_index_from_rows(bool& held_here, const QString& index_path,
                                     const IndexWriteCalls& calls) {
    if (index_path.isEmpty()) return {false, {}, {}};
    // The index is read, merged and written under the card's index lock, unless the caller's
    // run holds it already.
    const QString list_folder = QFileInfo(index_path).absolutePath();
    // Held until the function returns, so the first write, the catch-up, the user's question and
    // the index write form one unit. Inside a run that already holds the lock this takes nothing
    // and leaves held_here set on return.
    const CardWriteLock lock(held_here, list_folder);
    if (lock.refused()) return card_busy_report(list_folder);
    if (calls.first)
        if (CardStepReport first = calls.first(); !first.ok) return first;
    // The catch-up must come before rows(): lines taken earlier would write the index back without
    // what another program had added to it.
    const IndexNow now = calls.catch_up();
    if (!may_replace_refused_index(now.refused))
        return {false, QStringLiteral("Error: ") + now.refused + u'.', {}};
    const IndexFromRows rows = calls.rows();
    // The rows' lines come first, then the waiting lines; the rows' keys are passed along so that
    // a file is not given both a row's line and its old waiting line.
    const CardWriteResult r =
        write_card_index(index_path, rows.lines + waiting_lines(now.waiting, rows.keys));
    if (!r.ok) return {false, write_error_text(r), {}};
    return {};
}

StoreSave save_store_to_card(ListDocument doc, const QString& path, const WriteOptions& options,
                             const QString& list_name) {
    // Kept across the write and put back whether it succeeded, failed or was declined.
    const int unsaved = doc.settings.unsaved_changes;
    const WriteResult written = write_hpd_file_asking(doc, path, doc.store.tv_data, options);
    doc.settings.unsaved_changes = unsaved;
    sync_folder(QFileInfo(path).absolutePath());
    if (written.ok) return {};
    // The user's No to a question of the write is no failure to tell.
    if (written.status == WriteResult::Status::Unconfirmed) return {{false, {}, {}}, true};
    const QString text = card_save_failure_text(
        list_name, path, written.error.isEmpty() ? written.message : written.error);
    return {{false, QStringLiteral("Error: ") + text, text}, false};
}

ListsRead read_card_lists(ListDocument doc, const QString& card_folder,
                          const QList<CardListRow>& rows,
                          const std::function<void(const QString& file)>& reading,
                          const std::function<bool()>& going_on) {
    ListsRead out;
    for (const CardListRow& row : rows) {
        const QString file = row.column(CardColumn::kFile);
        // Checked before a list is allocated or a path is built, so a refused name costs no open
        // list and never reaches the disk.
        if (!is_bare_file_name(file)) {
            out.failed << file;
            continue;
        }
        const int n = alloc_fav_list(doc, QString());
        if (n < 0) continue;
        if (reading) reading(file);
        const QString path = card_list_path(card_folder, file);
        const ReadResult r = read_hpd_file(doc, path, doc.store.tv_data, 0, n, ReadMode::CardCopy);
        // Asked before the result is looked at: after a no, doc is not touched again. The list
        // just read is then missing from out.lists, while those finished before it are in it.
        if (going_on && !going_on()) {
            out.stopped = true;
            return out;
        }
        if (!r.ok()) {
            // Frees the list allocated above, so a failed read leaves no partly filled one behind.
            doc.lists.clear_fav(n);
            out.failed << file;
            continue;
        }
        out.lists << n;
        set_card_entry(doc.lists, n, row, path);
    }
    return out;
}

// Each further round adds a number to spent, so the search moves on. If 12 is free by taken but
// another program's file appears under it, the claim comes back Taken, 12 goes into spent, and the
// next round passes over it.
ListClaim claim_new_list_file(ListDocument doc, const QString& card_folder, const QString& name,
                              QSet<int>& spent, const std::function<bool(int)>& taken,
                              const std::function<bool(const QString&, bool*)>& may_overwrite) {
    for (;;) {
        const std::optional<int> number =
            free_list_number([&](int n) { return spent.contains(n) || taken(n); });
        if (!number) return {std::nullopt, name + QStringLiteral(": ") + kNoFreeNumber};
        NewListFile f{*number, new_list_file_name(*number), QString(), false};
        // A no returns neither file nor failure; nothing has been created yet and the number is
        // not spent.
        if (!may_overwrite(f.file, &f.asked)) return {};
        f.path = card_list_path(card_folder, f.file);
        QString why;
        const ListFileClaim claim = claim_list_file(f.path, &why);
        if (claim == ListFileClaim::Claimed) {
            // The empty file is this program's own: the guard finds it as written here.
            remember_file(doc.files, f.path, QByteArray());
            return {f, {}};
        }
        // Done for Failed as well as Taken, so later claims sharing this set do not try the
        // unusable number again.
        spent.insert(*number);
        if (claim == ListFileClaim::Failed)
            return {std::nullopt, list_not_written_text(name, f.file, why)};
    }
}

ServiceListCopy copy_service_list(const QString& source, const QString& card_folder,
                                  const std::function<bool(int)>& taken,
                                  const std::function<QString(int)>& file_name) {
    ServiceListCopy out;
    const std::optional<int> number = free_list_number(taken, kLastServiceNumber);
    if (!number) {
        // number stays 0 here, whereas after a failed copy number, file and path are filled in and
        // only the report tells of the failure.
        out.report = {false, {}, kNoFreeNumber};
        return out;
    }
    out.number = *number;
    out.file = file_name(*number);
    out.path = card_list_path(card_folder, out.file);
    const CardWriteResult copied = copy_card_file(source, out.path);
    if (!copied.ok) out.report = {false, write_error_text(copied), {}};
    return out;
}

// The question comes up only when unsaved_changes is exactly 1 and the store has roots; otherwise
// the answer is true without a message box.
bool may_empty_store(ListDocument doc) {
    return doc.settings.unsaved_changes != 1 || doc.store.tv_data.roots().empty() ||
           msg_box(QStringLiteral("This will delete all existing data.\rIf not saved, data is "
                                  "lost!\rContinue without saving?"),
                   MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Warning")) == MsgAnswer::Yes;
}

UploadWrite write_upload_list(ListDocument doc, UploadRun& run, const UploadTarget& target,
                              const QStringList& indexed, const std::function<bool()>& going_on) {
    // Read before the write, so that take_back_created can restore the path the entry had until
    // then.
    const QString old_card_path = doc.lists.fav(target.entry).card_path;
    const WriteResult written = write_hpd_file_asking(doc, target.path, doc.store.tv_data,
                                                      {.list_no = target.entry,
                                                       .card_copy = true,
                                                       .no_list_only = target.entry == 0,
                                                       .confirmed = target.asked});
    // A number claimed for a list that did not reach the card is given back.
    if (target.number && !written.ok) release_list_file_claim(target.path);
    // Comes after the claim is released, so an unused empty file does not stay on the card even
    // when the window went. Past a no, neither doc nor run is changed: even a list that was
    // written is not counted.
    if (going_on && !going_on()) return UploadWrite::Stopped;
    doc.settings.unsaved_changes = run.unsaved;
    if (written.status == WriteResult::Status::Unconfirmed) return UploadWrite::NotWritten;
    if (!written.ok) {
        // Only a failed write spends the number; after the user's No it stays free for another
        // list.
        if (target.number) run.spent.insert(*target.number);
        run.failures << list_not_written_text(target.name, target.file, written.error);
        return UploadWrite::NotWritten;
    }
    ++run.written;
    // Only files recorded here can be deleted by take_back_created, so a replaced file, or one the
    // index already names in any letter case, is left out.
    if (target.number && !indexed.contains(target.file, Qt::CaseInsensitive))
        run.created << CreatedListFile{target.path, target.file, card_list_key(*target.number),
                                       target.entry, old_card_path};
    return UploadWrite::Written;
}

QList<CreatedListFile> take_back_created(ListDocument doc, const QList<CreatedListFile>& created,
                                         const QString& folder) {
    QList<CreatedListFile> removed;
    for (const CreatedListFile& f : created) {
        // A file that cannot be removed is still on the card, so its entry keeps the new card path
        // and it is not reported as removed.
        if (!QFile::remove(f.path)) continue;
        removed << f;
        if (FavListEntry* e = doc.lists.edit_fav(f.entry)) e->card_path = f.old_card_path;
    }
    if (!removed.isEmpty()) sync_folder(folder);
    return removed;
}

// The report starts as not ok, so this is for runs that fell short. With failures "a" and "b" and
// index failure "c", the status is "Error: a; b; c" and the message holds a, b and c on separate
// lines, with the removed files named after c. With "c" alone the status stays empty and only the
// message tells of it.
CardStepReport upload_run_report(const UploadRun& run, const QString& index_failure,
                                 const QList<CreatedListFile>& taken_back) {
    CardStepReport report{false, {}, {}};
    QStringList told = run.failures;
    if (!index_failure.isEmpty()) {
        QStringList files;
        for (const CreatedListFile& f : taken_back) files << f.file;
        told << index_failure +
                    (files.isEmpty()
                         ? QString()
                         : QStringLiteral(
                               "\rThe new list files were removed from the card again: ") +
                               files.join(QStringLiteral(", ")) + u'.');
    }
    if (!run.failures.isEmpty())
        report.status =
            QStringLiteral("Error: ") + run.failures.join(QStringLiteral("; ")) +
            (index_failure.isEmpty() ? QString() : QStringLiteral("; ") + index_failure);
    report.message = told.join(u'\r');
    return report;
}
