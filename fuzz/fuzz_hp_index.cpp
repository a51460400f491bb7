// The other edition's list index ("favorites_lists.config") as its card window reads it: any
// bytes beside one list file. Every row names a bare file that is there, keys are unique, and
// the index written back from the rows reads as the same rows.

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "card/card_index.h"
#include "card/hp_card.h"
#include "core/file_helpers.h"
#include "fuzz_support.h"
#include "listfiles/config_index.h"
#include "platform/text_file.h"

namespace {

void check_rows(const HpCardIndex& index, const QString& lists) {
    QSet<QString> keys;
    for (const HpCardListRow& row : index.rows) {
        const QString file = row.column(HpCardColumn::kFile);
        FUZZ_CHECK(is_bare_file_name(file));
        // The index may spell the name in another case than the card's file system does.
        FUZZ_CHECK(QFileInfo(find_entry_nocase(lists, file, EntryKind::File)).isFile());
        FUZZ_CHECK(!keys.contains(row.key));
        keys.insert(row.key);
        for (int c : {HpCardColumn::kLocation, HpCardColumn::kMonitor})
            FUZZ_CHECK(row.column(c) == QStringLiteral("On") ||
                       row.column(c) == QStringLiteral("Off"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString card = empty_folder(QStringLiteral("card/HomePatrol"));
    const QString lists = favorites_folder(card);
    QDir().mkpath(lists);
    FUZZ_CHECK(write_text_lines(FileKind::Kept, QDir(lists).filePath(hp_list_file_name(1)),
                                {QStringLiteral("TargetModel\tHomePatrol-1")}));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept, hp_index_path(card), input));

    const HpCardIndex index = read_hp_card_index(card);
    FUZZ_CHECK(index.opened);
    FUZZ_CHECK(index.rows.size() + index.passed_over.size() <= line_count(data, size));
    check_rows(index, lists);

    FUZZ_CHECK(write_text_lines(FileKind::Kept, hp_index_path(card), hp_index_lines(index.rows)));
    const HpCardIndex again = read_hp_card_index(card);
    FUZZ_CHECK(again.format == 2);
    check_rows(again, lists);
    // Rows without a name are not written; every other row comes back as it was.
    qsizetype j = 0;
    for (const HpCardListRow& row : index.rows) {
        QString name = row.column(HpCardColumn::kName);
        if (name.isEmpty()) continue;
        FUZZ_CHECK(j < again.rows.size());
        FUZZ_CHECK(again.rows[j].key == row.key);
        FUZZ_CHECK(again.rows[j].column(HpCardColumn::kFile) == row.column(HpCardColumn::kFile));
        FUZZ_CHECK(again.rows[j].column(HpCardColumn::kLocation) ==
                   row.column(HpCardColumn::kLocation));
        ++j;
    }
    return 0;
}
