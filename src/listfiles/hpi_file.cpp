#include "listfiles/hpi_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "platform/text_file.h"
#include "store/list_tables.h"

const QString kHpiHeader = QStringLiteral("Zorm536 HPI V1.00");

QString hpi_path(const QString& list_path) {
    const QFileInfo fi(list_path);
    return fi.dir().filePath(fi.completeBaseName() + QStringLiteral(".hpi"));
}

QByteArray hpi_bytes(const ListTables& lists, int list) {
    QStringList lines{kHpiHeader};
    for (int c = 0; c < ListTables::kColumns; ++c) lines << lists.fav(list, c);
    return text_lines_bytes(lines);
}

bool write_hpi_file(const ListTables& lists, const QString& list_path, int list,
                    FileWriteError* error) {
    if (list_path.isEmpty()) return false;
    return write_file_bytes(FileKind::Kept, hpi_path(list_path), hpi_bytes(lists, list), error);
}

bool read_hpi_file(const QString& list_path, int list) {
    if (list_path.isEmpty()) return false;
    const auto lines = read_text_lines(hpi_path(list_path));
    if (!lines || lines->size() < 1 + ListTables::kColumns || lines->first() != kHpiHeader)
        return false;
    ListTables& t = list_tables();
    // Whether the list is open, its file's name and its path come from where it was read.
    using namespace fav_column;
    for (int c : {kListName, kMonitor, kLocation, kQuickKey, kNumberTag, kStartupKeys, kQuickKeys,
                  kEditorMark, kCardPath})
        t.set_fav(list, c, lines->at(1 + c));
    return true;
}
