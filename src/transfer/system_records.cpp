/*
 * Maps system type names to the numeric codes of the system table and builds comma-joined records
 * from them. One lookup searches a whole line for a format name, another wants an exact store
 * name, and a third falls back to a fixed code instead of failing. The record builders start from
 * a common head, then append a fixed trailer for code 0 or borrow the missing fields from a new
 * system's record.
 */
#include "transfer/system_records.h"

#include <QStringList>
#include <array>
#include <span>

#include "store/record_fields.h"
#include "store/systems.h"

namespace {

struct TypeText {
    const char* type;
    int code;
};

// The format's own names, tried in this order.
constexpr std::array<TypeText, 7> kTextFileTypes{{{"Conventional", 0},
                                                  {"Motorola", 1},
                                                  {"Edacs Narrow/Wide", 2},
                                                  {"Edacs Scat", 3},
                                                  {"LTR", 4},
                                                  {"P25 Standard", 5},
                                                  {"P25 One Freq Trunk", 6}}};

// The store's other types, which our own writer puts into such files.
constexpr std::array<TypeText, 5> kStoreTypes{{{"P25 X2 TDMA", 7},
                                               {"MotoTRBO", 8},
                                               {"DMR One Frequency", 9},
                                               {"Nxdn", 10},
                                               {"Nxdn One Frequency", 11}}};

}  // namespace

std::optional<ImportedSystemType> system_text_type(const QString& line, const QString& position2) {
    // The name is sought as a substring, so it need not stand at position 2, and a longer name
    // beginning with one of these matches too: a line holding "SIN,LTR Net" gives type "LTR" with
    // code 4.
    for (const TypeText& t : kTextFileTypes)
        if (line.contains(QStringLiteral("SIN,") + QLatin1String(t.type)))
            return ImportedSystemType{QLatin1String(t.type), t.code};
    for (const TypeText& t : kStoreTypes)
        if (position2 == QLatin1String(t.type))
            return ImportedSystemType{QLatin1String(t.type), t.code};
    return std::nullopt;
}

std::optional<ImportedSystemType> store_system_type(const QString& type) {
    for (const auto& table :
         {std::span<const TypeText>(kTextFileTypes), std::span<const TypeText>(kStoreTypes)})
        for (const TypeText& t : table)
            if (type == QLatin1String(t.type)) return ImportedSystemType{type, t.code};
    return std::nullopt;
}

ImportedSystemType stored_system_type(const QString& type) {
    // Code 1 is also Motorola's; being other than 0, it makes system_text_record complete the
    // record from the model.
    return store_system_type(type).value_or(ImportedSystemType{type, 1});
}

QString system_record_head(const QString& type, const QString& name) {
    return QStringLiteral("SIN,") + type + QStringLiteral(",0,StateId=0,") + name +
           QStringLiteral(",Off,01/01/2010 10:00:00");
}

QString imported_band_plan_record() {
    return QStringLiteral(
        "MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,0,0,25.0,0,0,0,25.0,0,0,0,"
        "25.0,0,0,0,25.0,0");
}

QString complete_system_record(const QString& record) {
    QStringList fields = record.split(u',');
    const QStringList model = new_system_record(fields.value(system_field::kType), 0).split(u',');
    // Fields are matched by position: a head of seven fields (0 to 6) takes the model's from 7 up
    // to just before kList. One the model lacks comes out empty.
    for (int f = static_cast<int>(fields.size()); f < system_field::kList; ++f)
        fields << model.value(f);
    // A record that already reaches past this point keeps its own list field.
    if (fields.size() == system_field::kList) fields << QStringLiteral("0");
    return fields.join(u',');
}

QString system_text_record(const ImportedSystemType& type, const QString& name) {
    if (type.code == 0)
        return system_record_head(type.type, name) +
               QStringLiteral(",Conventional,,,,,,Off,Off,0,Off,Off,400,Auto,8,,,0");
    return complete_system_record(system_record_head(type.type, name));
}
