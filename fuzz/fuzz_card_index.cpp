// The card's list index ("f_list.cfg") as the card window reads it: any bytes beside one
// list file. Every row names a bare file that is there, keys are unique, the flags show in
// their fixed counts, and the index written back from the rows reads as the same rows, their
// start-up and quick keys with the texts the index held for them included.

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "card/card_index.h"
#include "core/file_helpers.h"
#include "fuzz_support.h"
#include "listfiles/config_index.h"
#include "platform/text_file.h"

namespace {

void check_rows(const CardIndex& index, const QString& lists) {
    QSet<QString> keys;
    for (const CardListRow& row : index.rows) {
        const QString file = row.column(CardColumn::kFile);
        FUZZ_CHECK(is_bare_file_name(file));
        // The index may spell the name in another case than the card's file system does.
        FUZZ_CHECK(QFileInfo(find_entry_nocase(lists, file, EntryKind::File)).isFile());
        FUZZ_CHECK(!keys.contains(row.key));
        keys.insert(row.key);
        FUZZ_CHECK(row.startup_keys.digits().size() == StartupKeys::kCount);
        FUZZ_CHECK(row.quick_keys.digits().size() == QuickKeyFlags::kCount);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString card = empty_folder(QStringLiteral("card/BCDx36HP"));
    const QString lists = favorites_folder(card);
    QDir().mkpath(lists);
    FUZZ_CHECK(write_text_lines(FileKind::Kept,
                                QDir(lists).filePath(QStringLiteral("f_000001.hpd")),
                                {QStringLiteral("TargetModel\tBCDx36HP")}));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept, card_index_path(card), input));

    CardIndex index = read_card_index(card);
    FUZZ_CHECK(index.opened);
    FUZZ_CHECK(index.rows.size() + index.passed_over.size() <= line_count(data, size));
    check_rows(index, lists);

    const QStringList lines = card_index_lines(index.rows, index_tag(false, false));
    FUZZ_CHECK(write_card_index(card_index_path(card), lines).ok);
    const CardIndex again = read_card_index(card);
    FUZZ_CHECK(again.rows.size() == index.rows.size());
    check_rows(again, lists);
    for (qsizetype i = 0; i < again.rows.size(); ++i) {
        FUZZ_CHECK(again.rows[i].key == index.rows[i].key);
        for (int c = CardColumn::kFile; c <= CardColumn::kNumberTag; ++c)
            FUZZ_CHECK(again.rows[i].column(c) == index.rows[i].column(c));
        FUZZ_CHECK(again.rows[i].startup_keys == index.rows[i].startup_keys);
        FUZZ_CHECK(again.rows[i].quick_keys == index.rows[i].quick_keys);
    }
    return 0;
}
