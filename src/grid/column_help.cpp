#include "grid/column_help.h"

#include "core/program.h"
#include "vocabulary/column_table.h"

QString column_help_text(const QString& header) {
    const ColumnSpec& column = column_spec(header);
    if (!column.help) return QStringLiteral("N/A ") + header;
    const QString text = QString::fromLatin1(column.help);
    return column.help_names_tag_width ? text.arg(program().tag_width) : text;
}
