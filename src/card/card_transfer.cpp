#include "card/card_transfer.h"

#include "listfiles/fav_lists.h"
#include "store/list_tables.h"

namespace {

QString on_off(const std::optional<bool>& flag) {
    if (!flag) return QString();
    return *flag ? QStringLiteral("On") : QStringLiteral("Off");
}

}  // namespace

void mark_unsaved_systems_entry(ListTables& t, int systems_of_no_list) {
    if (systems_of_no_list <= 0) return;
    FavListEntry& e = *t.edit_fav(0);
    e.in_use = true;
    e.list_name = QStringLiteral("Unsaved Systems");
}

QList<UploadListRow> build_upload_rows(ListTables& t) {
    QList<UploadListRow> rows;
    for (int n = 0; n <= 99; ++n) {
        FavListEntry& e = *t.edit_fav(n);
        if (!e.in_use) continue;
        UploadListRow row;
        row.number = n;
        row.key = QStringLiteral("x") + QString::number(n);
        row.columns[0] = QString::number(n);
        row.columns[UploadColumn::kName] = e.list_name;
        row.columns[UploadColumn::kFile] = e.file_name;
        row.columns[UploadColumn::kMonitor] =
            e.monitor.value_or(false) ? QStringLiteral("On") : QString();
        row.columns[UploadColumn::kLocation] = on_off(e.location);
        row.columns[UploadColumn::kQuickKey] = e.quick_key;
        row.columns[UploadColumn::kNumberTag] = e.number_tag;
        row.columns[UploadColumn::kStartupKeys] = e.startup_keys;
        if (e.quick_keys.isEmpty()) e.quick_keys = QString(100, u'1');
        row.columns[UploadColumn::kQuickKeys] = e.quick_keys;
        row.columns[UploadColumn::kOriginalLocation] = e.card_path;
        row.incomplete = incomplete_list_text(t, n, ListTarget::Card);
        rows.push_back(row);
    }
    return rows;
}

QString incomplete_card_file(const ListTables& t, const QString& card_path) {
    if (card_path.isEmpty()) return QString();
    for (int n = 1; n <= 99; ++n)
        if (t.list_in_use(n) && t.fav(n).card_path == card_path)
            if (QString text = incomplete_list_text(t, n, ListTarget::Card); !text.isEmpty())
                return text;
    return QString();
}

QString index_monitor(const ListTables& t, int entry, const QString& shown) {
    if (!shown.isEmpty()) return shown;
    return t.fav(entry).monitor == false ? QStringLiteral("Off") : QStringLiteral("On");
}

QString upload_list_name(const QString& name, const QString& file) {
    QString n = name;
    if (n.isEmpty()) n = file;
    if (n.isEmpty()) n = QStringLiteral("New System");
    return n.remove(QStringLiteral(".hpd"), Qt::CaseSensitive);
}

void set_card_entry(ListTables& t, int n, const CardListRow& row, const QString& card_path) {
    FavListEntry* e = t.edit_fav(n);
    if (!e) return;
    e->in_use = true;
    e->file_name.clear();
    e->list_name = row.column(CardColumn::kName);
    e->path.clear();
    e->monitor = row.column(CardColumn::kMonitor) != QStringLiteral("Off");
    e->location = row.column(CardColumn::kLocation) == QStringLiteral("On");
    e->quick_key = row.column(CardColumn::kQuickKey);
    e->number_tag = row.column(CardColumn::kNumberTag);
    e->startup_keys = row.column(CardColumn::kStartupKeys);
    e->quick_keys = row.column(CardColumn::kQuickKeys);
    e->editor_mark = false;
    e->card_path = card_path;
}
