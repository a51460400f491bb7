#pragma once
// Replace in one column of an editing grid, as the find window asks for it: the find text is
// taken as it stands (no character has a meaning of its own), letters matched with their
// case, and every new cell text is checked as a typed value of that column would be.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

struct ListSettings;

struct ColumnReplace {
    // The cells to write: data row (from 1) and its new text in normal form.
    std::vector<std::pair<int, QString>> cells;
    // The first data row whose new text the column's rule refuses; 0 when none does. When it
    // is set, no cell may be written.
    int refused_row = 0;
};

// column holds the column's data cells, row 1 first; p gives what the cell rules hold to.
ColumnReplace plan_column_replace(const QString& header, const QStringList& column,
                                  const QString& find_text, const QString& replacement,
                                  const ListSettings& p);

// "Replace stopped: row <n> would hold no valid value; nothing was replaced."
QString replace_refused_text(int row);
