/*
 * Carries list settings between the table of open lists and the card's index rows, in both
 * directions. Towards the card, build_upload_rows makes upload rows from the table and
 * card_row_of_upload makes an index row from one of them; from the card, set_card_entry fills a
 * table entry. Rows hold the switches as text while the table holds optional flags, so each
 * crossing must settle what an unset or empty value means.
 */
#include "card/card_transfer.h"

#include "core/file_names.h"
#include "listfiles/fav_lists.h"
#include "store/list_tables.h"

namespace {

QString on_off(const std::optional<bool>& flag) {
    if (!flag) return QString();
    return *flag ? QStringLiteral("On") : QStringLiteral("Off");
}

}  // namespace

void mark_unsaved_systems_entry(ListTables& t, int systems_of_no_list) {
    // With no such systems the entry is left as it is, so an earlier mark is not taken back here.
    if (systems_of_no_list <= 0) return;
    FavListEntry& e = *t.edit_fav(0);
    e.in_use = true;
    e.list_name = QStringLiteral("Unsaved Systems");
}

QList<UploadListRow> build_upload_rows(const ListTables& t) {
    QList<UploadListRow> rows;
    for (int n = 0; n <= 99; ++n) {
        const FavListEntry& e = t.fav(n);
        if (!e.in_use) continue;
        // An unset monitor and one that is off both show as empty here; index_monitor goes back to
        // the table entry to tell them apart.
        rows.push_back({.number = n,
                        .key = QStringLiteral("x") + QString::number(n),
                        .name = e.list_name,
                        .file = e.file_name,
                        .monitor = e.monitor.value_or(false) ? QStringLiteral("On") : QString(),
                        .location = on_off(e.location),
                        .quick_key = e.quick_key,
                        .number_tag = e.number_tag,
                        .startup_keys = e.startup_keys,
                        .quick_keys = e.quick_keys,
                        .card_path = e.card_path,
                        .incomplete = incomplete_list_text(t, n, ListTarget::Card)});
    }
    return rows;
}

CardListRow card_row_of_upload(const ListTables& t, const UploadListRow& upload, int number,
                               const QString& file, const QString& path) {
    using namespace CardColumn;
    CardListRow row;
    // Key and index column carry the same number in two forms: 12 gives "a-000012" and "12".
    row.key = card_list_key(number);
    row.columns[kName] = upload.name;
    row.columns[kFile] = file;
    row.columns[kMonitor] = index_monitor(t, upload.number, upload.monitor);
    row.columns[kLocation] = upload.location;
    row.columns[kQuickKey] = upload.quick_key;
    row.columns[kNumberTag] = upload.number_tag;
    row.startup_keys = upload.startup_keys;
    row.quick_keys = upload.quick_keys;
    row.columns[kIndex] = QString::number(number);
    row.columns[kOriginalFile] = path;
    return row;
}

QString incomplete_card_file(const ListTables& t, const QString& card_path) {
    if (card_path.isEmpty()) return QString();
    // Entry 0 is not searched. Several entries may come from the same file, so the search goes on
    // past a whole one until an incomplete one is found.
    for (int n = 1; n <= 99; ++n)
        if (t.list_in_use(n) && t.fav(n).card_path == card_path)
            if (QString text = incomplete_list_text(t, n, ListTarget::Card); !text.isEmpty())
                return text;
    return QString();
}

QString index_monitor(const ListTables& t, int entry, const QString& shown) {
    if (!shown.isEmpty()) return shown;
    // An unset optional is not equal to false, so only a monitor explicitly turned off gives
    // "Off".
    return t.fav(entry).monitor == false ? QStringLiteral("Off") : QStringLiteral("On");
}

QString upload_list_name(const QString& name, const QString& file) {
    QString n = name;
    if (n.isEmpty()) n = file;
    if (n.isEmpty()) n = QStringLiteral("New System");
    return list_name_of_file(n);
}

void set_card_entry(ListTables& t, int n, const CardListRow& row, const QString& card_path) {
    FavListEntry* e = t.edit_fav(n);
    if (!e) return;
    e->in_use = true;
    e->file_name.clear();
    e->list_name = row.column(CardColumn::kName);
    e->path.clear();
    // The two switches default in opposite ways: any monitor text but "Off", even an empty one, is
    // on, while any location text but "On" is off. A location that was unset before an upload is
    // therefore false once read back.
    e->monitor = row.column(CardColumn::kMonitor) != QStringLiteral("Off");
    e->location = row.column(CardColumn::kLocation) == QStringLiteral("On");
    e->quick_key = row.column(CardColumn::kQuickKey);
    e->number_tag = row.column(CardColumn::kNumberTag);
    e->startup_keys = row.startup_keys;
    e->quick_keys = row.quick_keys;
    e->editor_mark = false;
    // incomplete_card_file finds the entry by comparing this text exactly, so both must be given
    // the same spelling of the path.
    e->card_path = card_path;
}
