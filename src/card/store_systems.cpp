/*
 * Collects the systems among the tree's roots into rows, and makes the folder and file names a
 * save of them goes under. The naming functions work from their arguments alone, so the caller
 * supplies the time and the key.
 */
#include "card/store_systems.h"

#include <QDir>

#include "checks/text_cleaners.h"
#include "core/csv_fields.h"
#include "core/file_names.h"
#include "platform/node_tree.h"
#include "platform/numbers.h"
#include "store/node_keys.h"
#include "store/systems.h"

namespace {

constexpr int kSystemTypeField = 1;
constexpr int kNameField = 4;

QString first_group_name(const TreeNode* system) {
    for (const TreeNode* child : system->children) {
        if (!child->key.startsWith(QStringLiteral("GRP-"))) continue;
        const QString name = csv_field(child->text, kNameField);
        // A group without a name does not end the search; the next one in child order is tried.
        if (!name.isEmpty()) return name;
    }
    return {};
}

}  // namespace

QList<StoreSystemRow> store_system_rows(const NodeTree& tree) {
    QList<StoreSystemRow> rows;
    for (const TreeNode* n : tree.roots()) {
        if (!is_system(n)) continue;
        // The values follow the field order of StoreSystemRow; all four are QString, so a swapped
        // pair would still compile.
        rows << StoreSystemRow{csv_field(n->text, kNameField).trimmed(), first_group_name(n),
                               csv_field(n->text, kSystemTypeField), n->key};
    }
    return rows;
}

QString run_stamp(const QDateTime& now) {
    // Milliseconds over 864 is the day's fraction times 100000, exact at every half.
    const double part = now.time().msecsSinceStartOfDay() / 864.0;
    // 432 ms after midnight gives 0.5 and becomes 0, 1296 ms gives 1.5 and becomes 2. The number
    // is not padded, and in the day's last half unit it reaches 100000.
    return now.date().toString(QStringLiteral("MMddyyyy")) + u'_' +
           QString::number(round_half_even(part));
}

QString saved_run_folder(const QString& base, const QDateTime& now) {
    return QDir(base).filePath(QStringLiteral("Saved") + run_stamp(now));
}

QString saved_system_file_name(const QString& name, const QString& key) {
    QString file = make_safe_filename(name);
    if (file.isEmpty()) file = QStringLiteral("System_") + pad_number(key_number(key, 5, 3), 3);
    return numbered_file_name(file, QStringLiteral(".hpd"));
}
