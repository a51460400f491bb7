/*
 * Plans a replacement down one grid column without touching the grid, and returns either the cells
 * to write or the row that stopped it.
 */
#include "find/column_replace.h"

#include "checks/cell_check.h"
#include "core/list_settings.h"

ColumnReplace plan_column_replace(const QString& header, const QStringList& column,
                                  const QString& find_text, const QString& replacement,
                                  const ListSettings& p) {
    ColumnReplace plan;
    if (find_text.isEmpty()) return plan;
    for (int i = 0; i < column.size(); ++i) {
        QString after = column[i];
        after.replace(find_text, replacement, Qt::CaseSensitive);
        // Unchanged cells skip the check, so an old value the rule would refuse does not stop the
        // replacement elsewhere.
        if (after == column[i]) continue;
        const std::optional<QString> checked = check_cell_value(header, after, p);
        if (!checked) {
            // Cells planned for earlier rows are dropped too, which makes the replacement all or
            // nothing.
            plan.cells.clear();
            plan.refused_row = i + 1;
            return plan;
        }
        plan.cells.emplace_back(i + 1, *checked);
    }
    return plan;
}

QString replace_refused_text(int row) {
    return QStringLiteral(
               "Replace stopped: row %1 would hold no valid value; nothing was "
               "replaced.")
        .arg(row);
}
