/*
 * Answers from the header's entry in the column table; only a help flagged for it gets the tag
 * width put in.
 */
#include "grid/column_help.h"

#include "core/list_settings.h"
#include "vocabulary/column_table.h"

QString column_help_text(const ListSettings& settings, const QString& header) {
    const ColumnSpec& column = column_spec(header);
    if (!column.help) return QStringLiteral("N/A ") + header;
    const QString text = QString::fromLatin1(column.help);
    return column.help_names_tag_width ? text.arg(settings.tag_width) : text;
}
