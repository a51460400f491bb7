#include "editors/fav_entry_rules.h"

#include <QDir>
#include <QRegularExpression>

#include "core/file_helpers.h"
#include "listfiles/value_maps.h"
#include "platform/numbers.h"

namespace {

constexpr int kNameLength = 64;

}  // namespace

QString apply_qkey_prefix(const QString& name, bool copy_in_name, const QString& key) {
    if (!copy_in_name) return name;
    // A fixed count of characters would eat a letter of "[F7]North", whose prefix has no
    // blank after it; only the prefix itself goes.
    static const QRegularExpression prefix(QStringLiteral("^\\[F[0-9]{1,2}\\] ?"));
    QString n = name;
    n.remove(prefix);
    if (key != QStringLiteral("None") && !n.startsWith(QStringLiteral("[F")))
        n = QStringLiteral("[F") + key + QStringLiteral("] ") + n;
    return n;
}

QString clean_list_name(const QString& name) {
    QString n = name;
    n.remove(u'\t');
    n.remove(u'\r');
    n.remove(u'\n');
    return n.left(kNameLength);
}

std::optional<int> list_file_number(const QString& text) {
    const QString t = text.trimmed();
    if (!is_digit_run(t, 6)) return std::nullopt;
    return t.toInt();
}

QString card_list_file(const QString& scanner_folder, int number) {
    return QDir(find_entry_nocase(scanner_folder, QStringLiteral("favorites_lists"),
                                  EntryKind::Folder))
        .filePath(QStringLiteral("f_") + pad_number(number, 6));
}
