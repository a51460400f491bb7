// The card's quick keys as the overview reads them: any bytes as the list index
// "favorites_lists/f_list.cfg" and, the same bytes, as the list file "f_000001.hpd" that an
// index line may name. Every list gives its list row and one separator; sort keys are ten
// digits; sorting keeps every row; the HTML page has its fixed lines and seven per row.

#include <QDir>
#include <QSet>

#include "fuzz_support.h"
#include "platform/text_file.h"
#include "quickkeys/card_quick_keys.h"
#include "quickkeys/overview_html.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString folder = empty_folder(QStringLiteral("card")) + QStringLiteral("/BCDx36HP");
    const QString lists = folder + QStringLiteral("/favorites_lists");
    QDir().mkpath(lists);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept, lists + QStringLiteral("/f_list.cfg"), input));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept, lists + QStringLiteral("/f_000001.hpd"), input));

    QList<QuickKeyRow> rows = read_card_quick_keys(folder);
    static const QSet<QString> kinds{QStringLiteral("FL:"),     QStringLiteral("[CONV]"),
                                     QStringLiteral("[TRUNK]"), QStringLiteral("[SITE]"),
                                     QStringLiteral("[DEP]"),   QStringLiteral(" ")};
    qsizetype list_rows = 0;
    qsizetype separators = 0;
    for (const QuickKeyRow& r : rows) {
        FUZZ_CHECK(kinds.contains(r.kind));
        if (r.kind == QStringLiteral("FL:")) ++list_rows;
        if (r.kind == QStringLiteral(" ")) {
            ++separators;
            FUZZ_CHECK(r.sort_key.isEmpty() && r.name.isEmpty() && r.shortcut.isEmpty());
        } else {
            FUZZ_CHECK(r.sort_key.size() == 10);
        }
    }
    FUZZ_CHECK(list_rows == separators);
    FUZZ_CHECK(list_rows <= line_count(data, size));
    FUZZ_CHECK(rows.isEmpty() || rows.last().kind == QStringLiteral(" "));

    const qsizetype count = rows.size();
    sort_quick_key_rows(rows);
    FUZZ_CHECK(rows.size() == count);
    for (qsizetype i = 1; i < rows.size(); ++i)
        FUZZ_CHECK(!(rows[i].sort_key < rows[i - 1].sort_key));
    FUZZ_CHECK(quick_key_html_page(rows).size() == 19 + 7 * count);
    return 0;
}
