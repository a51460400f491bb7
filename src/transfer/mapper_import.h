#pragma once
// The CSV Mapper's rows taken into a department: which column of the mapper's grid fills each
// field of the department's grid (by default the column whose type names the field), what a
// column shows of itself to choose it by, and the values each row gives, a squelch code with
// the kind its column's type names.

#include <QString>
#include <array>
#include <vector>

#include "checks/entered_rows.h"
#include "transfer/csv_mapper.h"

class FlexGrid;

// The column types' indices (mapper_column_types) that name a department field.
namespace mapper_type {
inline constexpr int kFrequency = 1;
inline constexpr int kTrunkId = 2;
inline constexpr int kTag = 3;
inline constexpr int kLockOut = 6;
inline constexpr int kDelayTime = 8;
inline constexpr int kMode = 9;
inline constexpr int kCtcss = 11;
inline constexpr int kDcs = 12;
inline constexpr int kAttenuator = 13;
inline constexpr int kPriority = 15;
inline constexpr int kSubtone = 17;
}  // namespace mapper_type

using MapperTypes = std::array<int, kMapperTypeColumns>;

struct MapperField {
    QString header;  // the department grid's column
    int column = 0;  // the mapper grid's column it is taken from; 0: not taken
    // "SQ Code" only: the squelch mode whose codes the column holds; "" reads each text as
    // typed under its row's mode.
    QString list_mode;
    bool operator==(const MapperField&) const = default;
};

// The squelch modes a code column can be read as, "" (as written) first.
const QStringList& mapper_code_modes();

// The department field a column type fills, "" for none: a frequency only a channel, a trunk
// ID only a talkgroup, the tone and code types the "SQ Code".
QString field_of_mapper_type(int type, bool talkgroups);
// Every field of a channel (or talkgroup) department in its grid's order, each with the first
// column whose type fills it; the "SQ Code" read as the codes its column's type names.
std::vector<MapperField> default_mapper_fields(const MapperTypes& types, bool talkgroups);
// The first text of column below the header row: what the column holds, to choose it by.
QString mapper_first_value(const FlexGrid& grid, int column);
// The squelch mode whose codes a column of type holds ("CTCSS", "DCS"); "" where its texts
// name their own kind or take their row's mode.
QString squelch_mode_of_mapper_type(int type);
// The rows below the header row, each with the text of every field taken from a column.
std::vector<EnteredRow> mapper_rows(const FlexGrid& grid, const std::vector<MapperField>& fields);
// The report of an import into department: how many rows became channels (or talkgroups),
// then each value left out, the first 40 of them.
QString mapper_import_message(const RowsEntered& entered, bool talkgroups,
                              const QString& department);
