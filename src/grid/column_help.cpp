#include "grid/column_help.h"

#include "core/program.h"
#include "vocabulary/column_traits.h"

QString column_help_text(const QString& header) {
    const ColumnTraits& traits = column_traits(header);
    if (!traits.help) return QStringLiteral("N/A ") + header;
    const QString text = QString::fromLatin1(traits.help);
    return traits.help_names_tag_width ? text.arg(program().tag_width) : text;
}
