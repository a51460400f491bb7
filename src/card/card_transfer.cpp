#include "card/card_transfer.h"

#include "listfiles/fav_lists.h"
#include "store/list_tables.h"

namespace {

using namespace fav_column;

const QString kOne = QStringLiteral("1");

}  // namespace

void mark_unsaved_systems_entry(ListTables& t, int systems_of_no_list) {
    if (systems_of_no_list <= 0) return;
    t.set_fav(0, kInUse, kOne);
    t.set_fav(0, kListName, QStringLiteral("Unsaved Systems"));
}

QList<UploadListRow> build_upload_rows(ListTables& t) {
    QList<UploadListRow> rows;
    for (int n = 0; n <= 99; ++n) {
        if (t.fav(n, kInUse) != kOne) continue;
        UploadListRow row;
        row.number = n;
        row.key = QStringLiteral("x") + QString::number(n);
        row.columns[0] = QString::number(n);
        row.columns[UploadColumn::kName] = t.fav(n, kListName);
        row.columns[UploadColumn::kFile] = t.fav(n, kFileName);
        row.columns[UploadColumn::kMonitor] =
            t.fav(n, fav_column::kMonitor) == kOne ? QStringLiteral("On") : QString();
        const QString location = t.fav(n, fav_column::kLocation);
        row.columns[UploadColumn::kLocation] = location == kOne ? QStringLiteral("On")
                                               : location == QStringLiteral("0")
                                                   ? QStringLiteral("Off")
                                                   : QString();
        row.columns[UploadColumn::kQuickKey] = t.fav(n, fav_column::kQuickKey);
        row.columns[UploadColumn::kNumberTag] = t.fav(n, fav_column::kNumberTag);
        row.columns[UploadColumn::kStartupKeys] = t.fav(n, fav_column::kStartupKeys);
        if (t.fav(n, fav_column::kQuickKeys).isEmpty())
            t.set_fav(n, fav_column::kQuickKeys, QString(100, u'1'));
        row.columns[UploadColumn::kQuickKeys] = t.fav(n, fav_column::kQuickKeys);
        row.columns[UploadColumn::kOriginalLocation] = t.fav(n, kCardPath);
        row.incomplete = incomplete_list_text(t, n, ListTarget::Card);
        rows.push_back(row);
    }
    return rows;
}

QString incomplete_card_file(const ListTables& t, const QString& card_path) {
    if (card_path.isEmpty()) return QString();
    for (int n = 1; n <= 99; ++n)
        if (t.list_in_use(n) && t.fav(n, kCardPath) == card_path)
            if (QString text = incomplete_list_text(t, n, ListTarget::Card); !text.isEmpty())
                return text;
    return QString();
}

QString index_monitor(const ListTables& t, int entry, const QString& shown) {
    if (!shown.isEmpty()) return shown;
    return t.fav(entry, fav_column::kMonitor) == QStringLiteral("0") ? QStringLiteral("Off")
                                                                     : QStringLiteral("On");
}

QString upload_list_name(const QString& name, const QString& file) {
    QString n = name;
    if (n.isEmpty()) n = file;
    if (n.isEmpty()) n = QStringLiteral("New System");
    return n.remove(QStringLiteral(".hpd"), Qt::CaseSensitive);
}

void set_card_entry(ListTables& t, int n, const CardListRow& row, const QString& card_path) {
    t.set_fav(n, kInUse, kOne);
    t.set_fav(n, kFileName, QString());
    t.set_fav(n, kListName, row.column(CardColumn::kName));
    t.set_fav(n, kPath, QString());
    t.set_fav(
        n, fav_column::kMonitor,
        row.column(CardColumn::kMonitor) == QStringLiteral("Off") ? QStringLiteral("0") : kOne);
    t.set_fav(
        n, fav_column::kLocation,
        row.column(CardColumn::kLocation) == QStringLiteral("On") ? kOne : QStringLiteral("0"));
    t.set_fav(n, fav_column::kQuickKey, row.column(CardColumn::kQuickKey));
    t.set_fav(n, fav_column::kNumberTag, row.column(CardColumn::kNumberTag));
    t.set_fav(n, fav_column::kStartupKeys, row.column(CardColumn::kStartupKeys));
    t.set_fav(n, fav_column::kQuickKeys, row.column(CardColumn::kQuickKeys));
    t.set_fav(n, kEditorMark, QStringLiteral("0"));
    t.set_fav(n, kCardPath, card_path);
}
