#include "card_ui/card_watch.h"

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

}  // namespace

void CardWatch::took_reading(const QTreeWidget* list, const QString& list_folder) {
    const QStringList keys = list_keys(list);
    reading_.keys = QSet<QString>(keys.begin(), keys.end());
    reading_.files = card_folder_files(list_folder);
    files_now_ = reading_.files;
}

void CardWatch::catch_up_rows(QTreeWidget* list, const QStringList& keys, bool index_read,
                              const QString& list_folder,
                              const std::function<QStringList(qsizetype)>& columns) {
    const CardRowMerge merge = merge_card_rows(reading_, list_keys(list), keys, index_read);
    for (const QString& key : merge.dropped) {
        if (const int at = find_listitem_index(list, key); at > 0)
            delete list->takeTopLevelItem(at - 1);
        reading_.keys.remove(key);
    }
    for (const qsizetype i : merge.added) {
        add_listitem(list, keys[i], columns(i));
        reading_.keys.insert(keys[i]);
    }
    files_now_ = card_folder_files(list_folder);
}

bool CardWatch::number_taken(QTreeWidget* list, int number, const QString& file) const {
    return card_file_there(files_now_, file) ||
           find_listitem_index(list, card_list_key(number)) > 0;
}

bool CardWatch::may_overwrite(const QString& list_folder, const QString& file, bool* asked) {
    if (asked) *asked = false;
    if (!changed_since_reading(reading_, list_folder, file)) return true;
    if (asked) *asked = true;
    return confirm_list_write(
        changed_on_disk_question(find_entry_nocase(list_folder, file, EntryKind::File)));
}

void CardWatch::wrote_file(const QString& list_folder, const QString& file) {
    const QString path = find_entry_nocase(list_folder, file, EntryKind::File);
    reading_.files.insert(file.toLower(), file_stamp(path));
    files_now_.insert(file.toLower(), file_stamp(path));
}

void CardWatch::wrote_index(const QTreeWidget* list) {
    const QStringList keys = list_keys(list);
    reading_.keys = QSet<QString>(keys.begin(), keys.end());
}
