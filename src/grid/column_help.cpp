#include "grid/column_help.h"

#include "listfiles_ui/program_session.h"
#include "vocabulary/column_table.h"

QString column_help_text(const QString& header) {
    const ColumnSpec& column = column_spec(header);
    if (!column.help) return QStringLiteral("N/A ") + header;
    const QString text = QString::fromLatin1(column.help);
    return column.help_names_tag_width ? text.arg(list_settings().tag_width) : text;
}
