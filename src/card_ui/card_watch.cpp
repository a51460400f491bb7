/*
 * Merges three views of the card: the base in reading_, the rows the window shows, and what is on
 * the card now. took_reading sets the base of row keys, column texts and file stamps.
 * catch_up_rows then brings the list up to date and refreshes files_now_ and waiting_, which
 * number_taken consults, while may_overwrite compares a file with its stamp in the base. After a
 * write, wrote_file and wrote_index move the base forward, so that the window's own work is not
 * later taken for a change made elsewhere.
 */
#include "card_ui/card_watch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>

#include "card/card_index.h"
#include "core/file_helpers.h"
#include "core_ui/list_view_helpers.h"
#include "listfiles/list_guard.h"

namespace {

QStringList list_keys(const QTreeWidget* list) {
    QStringList keys;
    for (int i = 0; i < list->topLevelItemCount(); ++i) keys << listitem_key(list->topLevelItem(i));
    return keys;
}

// The columns of every row of the list, by key.
QHash<QString, QStringList> list_columns(const QTreeWidget* list) {
    QHash<QString, QStringList> columns;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        QStringList texts;
        for (int c = 0; c < list->columnCount(); ++c) texts << item->text(c);
        columns.insert(listitem_key(item), texts);
    }
    return columns;
}

}  // namespace

void CardWatch::took_reading(const QTreeWidget* list, const QString& list_folder) {
    const QStringList keys = list_keys(list);
    reading_.keys = QSet<QString>(keys.begin(), keys.end());
    reading_.columns = list_columns(list);
    reading_.files = card_folder_files(list_folder, FileBytes::Hashed);
    files_now_ = reading_.files;
    // Index lines without a file are not known from a reading; number_taken sees them only after
    // the next catch_up_rows.
    waiting_.clear();
}

void CardWatch::catch_up_rows(QTreeWidget* list, const IndexNow& now, const QString& list_folder,
                              const IndexColumns& shape, const QString& index_path,
                              const std::function<QStringList(qsizetype)>& columns) {
    const CardRowMerge merge = merge_card_rows(reading_, list_keys(list), now.keys, now.opened);
    for (const QString& key : merge.dropped) {
        // Positions count from 1, so position 1 is top-level item 0. A row the window no longer
        // shows is skipped here, but its key still leaves the base.
        if (const int at = find_listitem_index(list, key); at > 0)
            delete list->takeTopLevelItem(at - 1);
        reading_.keys.remove(key);
        reading_.columns.remove(key);
    }
    // When the index could not be opened, no shared row is merged and waiting_ keeps what it held.
    if (now.opened)
        for (qsizetype i = 0; i < now.keys.size(); ++i) {
            const QString& key = now.keys[i];
            const QStringList card = columns(i);
            // The merge has to come before the base is replaced: merge_row compares against the
            // old columns, and with the new ones already in place no change on the card would
            // show. A key the base has but the list lacks gets no merge, yet its base is still
            // updated.
            if (reading_.keys.contains(key))
                if (const int at = find_listitem_index(list, key); at > 0)
                    merge_row(list->topLevelItem(at - 1), card, shape, index_path);
            // What the card holds now is the base of the next merge.
            if (reading_.keys.contains(key)) reading_.columns.insert(key, card);
        }
    // Added rows come straight from the card, so they need no merge; they enter the base at once
    // and the next catch-up treats them as known.
    for (const qsizetype i : merge.added) {
        add_listitem(list, now.keys[i], columns(i));
        reading_.keys.insert(now.keys[i]);
        reading_.columns.insert(now.keys[i], columns(i));
    }
    if (now.opened) waiting_ = now.waiting;
    // Only files_now_ is refreshed. reading_.files keeps the stamps of the reading, or
    // may_overwrite would miss a list file changed since then.
    files_now_ = card_folder_files(list_folder);
}

void CardWatch::merge_row(QTreeWidgetItem* item, const QStringList& now, const IndexColumns& shape,
                          const QString& index_path) {
    const QString key = listitem_key(item);
    QStringList shown;
    for (int c = 0; c < now.size(); ++c) shown << item->text(c);
    // With a base of "A", a shown "A" and "B" on the card, the column is taken and becomes "B".
    // With a shown "C" instead, both sides changed it, and it is a conflict.
    const CardColumnMerge merge =
        merge_card_columns(reading_.columns.value(key), shown, now, shape.merged);
    // Taken columns are set before any question, so they stay whichever way the user answers.
    for (const int c : merge.taken) item->setText(c, now.value(c));
    if (merge.conflicts.isEmpty()) return;
    QStringList labels;
    for (const MergedColumn& m : shape.merged)
        if (merge.conflicts.contains(m.column)) labels << m.label;
    // One question covers all conflicting columns of the row. After either answer catch_up_rows
    // makes the card's values the base, so a kept change is not asked about again until the card's
    // line changes once more.
    const QString question =
        QStringLiteral(
            "The line of the list \"%1\" in \"%2\" was changed on disk since it was "
            "read here (%3).\rOverwrite it?")
            .arg(item->text(shape.name), QDir::toNativeSeparators(index_path),
                 labels.join(QStringLiteral(", ")));
    // No keeps the card's values: the window's change of those columns goes.
    if (!confirm_list_write(question))
        for (const int c : merge.conflicts) item->setText(c, now.value(c));
}

QString unindexed_files_text(const QStringList& files, const QString& index_name) {
    const QString count = files.size() == 1
                              ? QStringLiteral("1 list file is")
                              : QString::number(files.size()) + QStringLiteral(" list files are");
    // The leading space lets append_status join this to the text already shown.
    return u' ' + count + QStringLiteral(" named by no line of ") + index_name +
           QStringLiteral(": ") + files.join(QStringLiteral(", ")) + u'.';
}

MsgAnswer ask_about_unindexed_files(const QStringList& files, const QString& index_name) {
    return msg_box(QStringLiteral("These list files on the card are named by no line of ") +
                       index_name + QStringLiteral(", so the scanner does not show them: ") +
                       files.join(QStringLiteral(", ")) +
                       QStringLiteral(".\rYes adds them to the index, No removes them from "
                                      "the card, Cancel leaves them as they are."),
                   MsgButtons::YesNoCancel, MsgIcon::Question);
}

QString remove_unindexed_files(const QString& list_folder, const QStringList& files) {
    QStringList kept;
    // A file that cannot be removed does not stop the rest; its name is kept for the note.
    for (const QString& file : files)
        if (!QFile::remove(QDir(list_folder).filePath(file))) kept << file;
    sync_folder(list_folder);
    return kept.isEmpty()
               ? QStringLiteral(" They were removed.")
               : QStringLiteral(" Not removed: ") + kept.join(QStringLiteral(", ")) + u'.';
}

bool CardWatch::number_taken(QTreeWidget* list, int number, const QString& file) const {
    // Answers from what is held in memory without reading the card. wrote_file also adds to
    // files_now_, so the file of a list just written counts at once.
    return card_file_there(files_now_, file) || waiting_.contains(card_list_key(number)) ||
           find_listitem_index(list, card_list_key(number)) > 0;
}

QString card_list_written_question(const QString& list_name, const QString& path,
                                   const FileMenuSaves* saves) {
    const QString written =
        list_name.isEmpty()
            ? QStringLiteral("the list file \"%1\"").arg(QDir::toNativeSeparators(path))
            : QStringLiteral("a list named \"%1\"").arg(list_name);
    const QString writer = saves && saved_by_file_menu(*saves, path)
                               ? QStringLiteral("This program's File ▸ Save")
                               : QStringLiteral("Another program");
    return QStringLiteral("%1 wrote %2 on this card since it was read here. Replace it?")
        .arg(writer, written);
}

bool CardWatch::may_overwrite(const QString& list_folder, const QString& file,
                              const QString& list_name, bool* asked) {
    // Cleared first, so a true result with asked still false means that no question was needed.
    if (asked) *asked = false;
    // A link in the list's place is replaced, never written through, and only on the user's
    // yes, however it stood at the reading.
    const QString linked = find_entry_nocase(list_folder, file, EntryKind::File);
    if (QFileInfo(linked).isSymLink()) {
        if (asked) *asked = true;
        return confirm_list_write(card_link_question(linked));
    }
    if (!changed_since_reading(reading_, list_folder, file)) return true;
    if (asked) *asked = true;
    return confirm_list_write(card_list_written_question(
        list_name, find_entry_nocase(list_folder, file, EntryKind::File), file_menu_saves_));
}

void CardWatch::wrote_file(const QString& list_folder, const QString& file) {
    const QString path = find_entry_nocase(list_folder, file, EntryKind::File);
    const FileStamp stamp = card_file_stamp(path);
    // Stored under the lower-case name, so the letter case given does not matter. The stamp is
    // read from the file on the card, so call this only once the write is complete. The base entry
    // spares the user a question about the window's own write.
    reading_.files.insert(file.toLower(), stamp);
    files_now_.insert(file.toLower(), stamp);
}

void CardWatch::wrote_index(const QTreeWidget* list) {
    // Only the rows' base moves. The file stamps stay, since writing the index says nothing about
    // list files changed on the card meanwhile.
    const QStringList keys = list_keys(list);
    reading_.keys = QSet<QString>(keys.begin(), keys.end());
    reading_.columns = list_columns(list);
}
