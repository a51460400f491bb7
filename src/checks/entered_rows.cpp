#include "checks/entered_rows.h"

#include "checks/cell_check.h"
#include "checks/frequency_check.h"
#include "checks/squelch_cells.h"
#include "core/frequency.h"
#include "core/list_settings.h"
#include "platform/flex_grid.h"
#include "vocabulary/column_table.h"
#include "vocabulary/option_lists.h"
#include "vocabulary/service_types.h"
#include "vocabulary/squelch_entry.h"

namespace {

// The entry of the choices that text names, letter case aside.
std::optional<QString> one_of(const QStringList& choices, const QString& text) {
    for (const QString& choice : choices)
        if (choice.compare(text, Qt::CaseInsensitive) == 0) return choice;
    return std::nullopt;
}

QString not_kept_line(int source, const QString& header, const QString& text,
                      const QString& why = QString()) {
    QString line = QStringLiteral("Row %1, %2: %3").arg(source).arg(header, text);
    if (!why.isEmpty()) line += QStringLiteral(" (") + why + u')';
    return line;
}

// The squelch code of a value into the row: a code of the source's list keeps that list's
// kind; a text without one is read as typed. The refusal, or "".
QString enter_code(FlexGrid& grid, int row, const EnteredValue& v) {
    const SquelchColumns cols = squelch_columns(grid);
    if (v.list_mode.isEmpty()) return enter_squelch_text(grid, row, cols, v.text);
    const SquelchEntry entry = squelch_code_entered(v.text, v.list_mode);
    if (!entry.code) return entry.refusal;
    enter_squelch_code(grid, row, cols, *entry.code);
    return QString();
}

// Whether the frequency kept of text is another than text reads as: the band's limits (or the
// raster, where it applies) moved it.
bool frequency_moved(const QString& text, const QString& kept, const ListSettings& p) {
    QString read = text.trimmed();
    check_frequency(read, p);  // leaves the text as read, before the limits
    const std::optional<Frequency> was = Frequency::from_mhz_text(read);
    const std::optional<Frequency> is = Frequency::from_mhz_text(kept);
    return was && is && was->hz() != is->hz();
}

}  // namespace

std::optional<QString> entered_cell_value(const QString& header, const QString& text,
                                          const ListSettings& p) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QString();
    const ColumnSpec& column = column_spec(header);
    switch (column.kind) {
        case ColumnKind::Flag:
            return one_of({QStringLiteral("On"), QStringLiteral("Off")}, t);
        case ColumnKind::Choice: {
            QStringList choices;
            for (const char* c : {column.first_choice, column.second_choice})
                if (c && *c) choices << QString::fromLatin1(c);
            return one_of(choices, t);
        }
        case ColumnKind::List: {
            // The grid shows a service type without a name by its number, as the list file
            // holds it; a spreadsheet may give the number of a named one as well.
            if (column.grid_rule == GridRule::ServiceType) {
                bool number = false;
                const int n = t.toInt(&number);
                if (number && n >= 0 && n <= kServiceTypeLast) {
                    const QString name = service_types().value(n);
                    return name.isEmpty() ? QString::number(n) : name;
                }
            }
            QStringList entries;
            for (const OptionItem& item : option_list_items(header, 0)) entries << item.text;
            if (!entries.isEmpty()) return one_of(entries, t);
            break;
        }
        default:
            break;
    }
    // The grid shows a channel without a number tag as the list file holds it.
    if (column.check == CellCheck::NumberTag && t.compare(u"Off", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Off");
    return check_cell_value(header, t, p);
}

RowsEntered enter_rows(FlexGrid& grid, int first_row, const std::vector<EnteredRow>& rows,
                       const ListSettings& p) {
    RowsEntered out;
    out.first_row = first_row;
    const QString key_header = grid.TextMatrix(0, 1);
    int row = first_row;
    for (const EnteredRow& source : rows) {
        const EnteredValue* key = nullptr;
        bool blank = true;
        for (const EnteredValue& v : source.values) {
            if (v.header == key_header) key = &v;
            if (!v.text.trimmed().isEmpty()) blank = false;
        }
        if (blank) continue;
        const std::optional<QString> key_value =
            key ? entered_cell_value(key_header, key->text, p) : std::nullopt;
        if (!key_value || key_value->isEmpty()) {
            out.not_kept << not_kept_line(source.source, key_header, key ? key->text : QString(),
                                          QStringLiteral("the row was not imported"));
            continue;
        }
        if (row >= grid.Rows()) grid.setRows(row + 1);
        for (int c = 1; c < grid.Cols(); ++c) grid.setTextMatrix(row, c, QString());
        grid.setTextMatrix(row, 1, *key_value);
        if (column_spec(key_header).check == CellCheck::Frequency &&
            frequency_moved(key->text, *key_value, p))
            out.not_kept << not_kept_line(source.source, key_header, key->text,
                                          QStringLiteral("entered as ") + *key_value);
        show_new_row_defaults(grid, row, p);
        // The grid's column order: a code is read under the mode its row was given.
        for (int c = 2; c < grid.Cols(); ++c) {
            const QString header = grid.TextMatrix(0, c);
            for (const EnteredValue& v : source.values) {
                if (v.header != header || v.text.trimmed().isEmpty()) continue;
                if (column_spec(header).check == CellCheck::SquelchCode) {
                    const QString refusal = enter_code(grid, row, v);
                    if (!refusal.isEmpty())
                        out.not_kept << not_kept_line(source.source, header, v.text, refusal);
                    continue;
                }
                const std::optional<QString> value = entered_cell_value(header, v.text, p);
                if (value)
                    grid.setTextMatrix(row, c, *value);
                else
                    out.not_kept << not_kept_line(source.source, header, v.text);
            }
        }
        ++row;
        ++out.rows;
    }
    return out;
}
