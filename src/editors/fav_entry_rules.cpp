/*
 * Turns what the user typed for a favorites list into text fit for the index: names are prefixed
 * and cleaned, and a number must parse before it can become a card path.
 */
#include "editors/fav_entry_rules.h"

#include <QDir>

#include "core/file_helpers.h"
#include "core/quick_key_prefix.h"
#include "listfiles/value_maps.h"
#include "platform/numbers.h"

namespace {

constexpr int kNameLength = 64;

}  // namespace

QString apply_qkey_prefix(const QString& name, bool copy_in_name, const QString& key) {
    if (!copy_in_name) return name;
    return with_qkey_prefix(name, u'F', key, QStringLiteral(" "));
}

QString clean_list_name(const QString& name) {
    QString n = name;
    n.remove(u'\t');
    n.remove(u'\r');
    n.remove(u'\n');
    // The cut comes last, so removed control characters do not count toward the 64.
    return n.left(kNameLength);
}

std::optional<int> list_file_number(const QString& text) {
    const QString t = text.trimmed();
    if (!is_digit_run(t, 6)) return std::nullopt;
    return t.toInt();
}

// Number 42 gives "f_000042"; the folder's name is matched without regard to case.
QString card_list_file(const QString& scanner_folder, int number) {
    return QDir(find_entry_nocase(scanner_folder, QStringLiteral("favorites_lists"),
                                  EntryKind::Folder))
        .filePath(QStringLiteral("f_") + pad_number(number, 6));
}
