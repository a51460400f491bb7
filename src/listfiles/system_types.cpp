/*
 * Translates system types between the list file's spelling, the text of record field 1 and a
 * numeric code, with one table serving both directions.
 */
#include "listfiles/system_types.h"

namespace {

// The is_ functions below compare with these internal texts literally, so a respelled entry has to
// be changed there as well.
constexpr SystemTypeRow kTypes[] = {
    {"Conventional", "Conventional", 0},
    {"Motorola", "Motorola", 1},
    {"Edacs", "Edacs Narrow/Wide", 2},
    {"Scat", "Edacs Scat", 3},
    {"Ltr", "LTR", 4},
    {"P25Standard", "P25 Standard", 5},
    {"P25OneFrequency", "P25 One Freq Trunk", 6},
    {"P25X2_TDMA", "P25 X2 TDMA", 7},
    {"MotoTrbo", "MotoTRBO", 8},
    {"DmrOneFrequency", "DMR One Frequency", 9},
    {"Nxdn", "Nxdn", 10},
    {"NxdnOneFrequency", "Nxdn One Frequency", 11},
};

}  // namespace

std::span<const SystemTypeRow> system_type_rows() {
    return kTypes;
}

SystemType read_system_type(const QString& file_text) {
    for (const SystemTypeRow& r : kTypes)
        if (file_text.compare(QLatin1String(r.file), Qt::CaseInsensitive) == 0)
            return {QString::fromLatin1(r.internal), r.code};
    return {file_text, 1};
}

QString write_system_type(const QString& type_field, const QString& family_field) {
    for (const SystemTypeRow& r : kTypes)
        if (type_field == QLatin1String(r.internal)) return QString::fromLatin1(r.file);
    // A type outside the table survives a round trip: "Foo" is read as "Foo" with code 1 and, with
    // family_field empty, written as "Foo" again.
    return family_field.isEmpty() ? type_field : family_field;
}

bool is_conventional_type(const QString& type_field) {
    return type_field == QStringLiteral("Conventional");
}

bool is_nxdn_type(const QString& type_field) {
    return type_field == QStringLiteral("Nxdn") ||
           type_field == QStringLiteral("Nxdn One Frequency");
}

bool is_dmr_type(const QString& type_field) {
    return type_field == QStringLiteral("MotoTRBO") ||
           type_field == QStringLiteral("DMR One Frequency");
}
