/*
 * Decides which column of the mapper's grid feeds each field of a department, then gathers the
 * rows by that choice. default_mapper_fields proposes the choice from the column types, and
 * mapper_rows takes whatever list of fields it is given, so the choice can be changed in between.
 * Mapper columns count from 1, with 0 for a field that is not taken, and row 0 is the header.
 * mapper_import_message words the result once the rows are entered.
 */
#include "transfer/mapper_import.h"

#include "platform/flex_grid.h"
#include "vocabulary/department_columns.h"

namespace {

constexpr int kReportedValues = 40;

template <std::size_t N>
std::vector<MapperField> fields_of(const DepartmentColumn (&columns)[N]) {
    std::vector<MapperField> out;
    // Column 0 marks the field as not taken until a column type claims it.
    for (const DepartmentColumn& c : columns) out.push_back({QString::fromLatin1(c.header), 0, {}});
    return out;
}

}  // namespace

const QStringList& mapper_code_modes() {
    // dPMR is left out: the list file has no form for its codes.
    static const QStringList modes{QString(),
                                   QStringLiteral("CTCSS"),
                                   QStringLiteral("DCS"),
                                   QStringLiteral("P25"),
                                   QStringLiteral("DMR"),
                                   QStringLiteral("RAN"),
                                   QStringLiteral("IDAS")};
    return modes;
}

// An empty result covers both an unknown type and one the other kind of department uses: a
// frequency gives nothing for talkgroups, a trunk ID nothing for channels.
QString field_of_mapper_type(int type, bool talkgroups) {
    using namespace mapper_type;
    switch (type) {
        case kFrequency:
            return talkgroups ? QString() : QStringLiteral("Frequency");
        case kTrunkId:
            return talkgroups ? QStringLiteral("Talkgroup") : QString();
        case kTag:
            return QStringLiteral("Alpha Tag");
        case kLockOut:
            return QStringLiteral("Avoid");
        case kDelayTime:
            return QStringLiteral("Delay Time");
        case kPriority:
            return QStringLiteral("Priority");
        case kMode:
            return talkgroups ? QString() : QStringLiteral("Mode");
        case kCtcss:
        case kDcs:
        case kSubtone:
            return talkgroups ? QString() : QStringLiteral("SQ Code");
        case kAttenuator:
            return talkgroups ? QString() : QStringLiteral("Attenuator");
        default:
            return QString();
    }
}

std::vector<MapperField> default_mapper_fields(const MapperTypes& types, bool talkgroups) {
    std::vector<MapperField> fields =
        talkgroups ? fields_of(kTalkgroupColumns) : fields_of(kChannelColumns);
    // The test of f.column in the loop condition ends the search at the first match, so the
    // leftmost column wins. With CTCSS in column 4 and DCS in column 6, "SQ Code" takes column 4
    // and is read as CTCSS. Column c has its type at index c - 1.
    for (MapperField& f : fields)
        for (int c = 1; c <= kMapperTypeColumns && f.column == 0; ++c)
            if (field_of_mapper_type(types[size_t(c - 1)], talkgroups) == f.header) {
                f.column = c;
                if (f.header == u"SQ Code")
                    f.list_mode = squelch_mode_of_mapper_type(types[size_t(c - 1)]);
            }
    return fields;
}

QString mapper_first_value(const FlexGrid& grid, int column) {
    if (column < 1 || column >= grid.Cols()) return QString();
    // The text is trimmed before the test, so a cell of spaces is passed over.
    for (int r = 1; r < grid.Rows(); ++r)
        if (const QString t = grid.TextMatrix(r, column).trimmed(); !t.isEmpty()) return t;
    return QString();
}

QString squelch_mode_of_mapper_type(int type) {
    if (type == mapper_type::kCtcss) return QStringLiteral("CTCSS");
    if (type == mapper_type::kDcs) return QStringLiteral("DCS");
    return QString();
}

// Each row carries its grid row number. Blank rows are handed on too, so it is for the receiver to
// pass over them.
std::vector<EnteredRow> mapper_rows(const FlexGrid& grid, const std::vector<MapperField>& fields) {
    std::vector<EnteredRow> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        EnteredRow row{r, {}};
        for (const MapperField& f : fields)
            if (f.column >= 1 && f.column < grid.Cols())
                row.values.push_back({f.header, grid.TextMatrix(r, f.column), f.list_mode});
        rows.push_back(std::move(row));
    }
    return rows;
}

QString mapper_import_message(const RowsEntered& entered, bool talkgroups,
                              const QString& department) {
    const QString what =
        talkgroups
            ? (entered.rows == 1 ? QStringLiteral("talkgroup") : QStringLiteral("talkgroups"))
            : (entered.rows == 1 ? QStringLiteral("channel") : QStringLiteral("channels"));
    QString text =
        QStringLiteral("%1 %2 imported into %3.").arg(entered.rows).arg(what, department);
    if (entered.not_kept.isEmpty()) return text;
    text += QStringLiteral("\n\nThese values were not kept:");
    // With 43 values left out, 40 are listed and the last line says "... and 3 more.".
    const qsizetype shown = std::min<qsizetype>(entered.not_kept.size(), kReportedValues);
    for (qsizetype i = 0; i < shown; ++i) text += u'\n' + entered.not_kept[i];
    if (entered.not_kept.size() > shown)
        text += QStringLiteral("\n... and %1 more.").arg(entered.not_kept.size() - shown);
    return text;
}
