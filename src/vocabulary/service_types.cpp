/*
 * Holds the service-type names in two tables, one indexed by service-type number and one in
 * display order. Each is built at the first call of its accessor and then shared by reference for
 * the rest of the run. Their indexes are unrelated: "Aircraft" is entry 15 in the first and entry
 * 1 in the second.
 */
#include "vocabulary/service_types.h"

namespace {

// Starts with 218 empty texts and fills in the known numbers, so gaps such as 5, 10 or 38 to 207
// stay "". A number added to the table must not exceed kServiceTypeLast, because t[number] does
// not grow the list.
QStringList build_service_types() {
    QStringList t(kServiceTypeLast + 1, QString());
    const std::pair<int, const char*> named[] = {
        {1, "Multi-Dispatch"},  {2, "Law Dispatch"},   {3, "Fire Dispatch"},
        {4, "EMS Dispatch"},    {6, "Multi-Tac"},      {7, "Law Tac"},
        {8, "Fire-Tac"},        {9, "EMS-Tac"},        {11, "Interop"},
        {12, "Hospital"},       {13, "Ham"},           {14, "Public Works"},
        {15, "Aircraft"},       {16, "Federal"},       {17, "Business"},
        {20, "Railroad"},       {21, "Other"},         {22, "Multi-Talk"},
        {23, "Law Talk"},       {24, "Fire-Talk"},     {25, "EMS-Talk"},
        {26, "Transportation"}, {29, "Emergency Ops"}, {30, "Military"},
        {31, "Media"},          {32, "Schools"},       {33, "Security"},
        {34, "Utilities"},      {37, "Corrections"},   {216, "Racing Officials"},
        {217, "Racing Teams"},
    };
    for (const auto& [number, name] : named) t[number] = QString::fromLatin1(name);
    // Custom 1 lands at 208 and Custom 8 at 215, just below the racing types at 216 and 217.
    for (int i = 1; i <= 8; ++i) t[207 + i] = QStringLiteral("Custom %1").arg(i);
    return t;
}

}  // namespace

// A function-local static is initialised exactly once, even if several threads make the first call
// together.
const QStringList& service_types() {
    static const QStringList table = build_service_types();
    return table;
}

const QStringList& service_types_sorted() {
    static const QStringList table = [] {
        QStringList t = {QString(),
                         QStringLiteral("Aircraft"),
                         QStringLiteral("Business"),
                         QStringLiteral("Corrections"),
                         QStringLiteral("Emergency Ops"),
                         QStringLiteral("EMS Dispatch"),
                         QStringLiteral("EMS-Tac"),
                         QStringLiteral("EMS-Talk"),
                         QStringLiteral("Federal"),
                         QStringLiteral("Fire Dispatch"),
                         QStringLiteral("Fire-Tac"),
                         QStringLiteral("Fire-Talk"),
                         QStringLiteral("Ham"),
                         QStringLiteral("Hospital"),
                         QStringLiteral("Interop"),
                         QStringLiteral("Law Dispatch"),
                         QStringLiteral("Law TAC"),
                         QStringLiteral("Law Talk"),
                         QStringLiteral("Media"),
                         QStringLiteral("Military"),
                         QStringLiteral("Multi-Dispatch"),
                         QStringLiteral("Multi-TAC"),
                         QStringLiteral("Multi-Talk"),
                         QStringLiteral("Other"),
                         QStringLiteral("Public Works"),
                         QStringLiteral("Railroad"),
                         QStringLiteral("Schools"),
                         QStringLiteral("Security"),
                         QStringLiteral("Transportation"),
                         QStringLiteral("Utilities")};
        // The literal list ends at entry 29, so the custom names take 30 to 37 and the racing
        // names 38 and 39.
        for (int i = 1; i <= 8; ++i) t << QStringLiteral("Custom %1").arg(i);
        t << QStringLiteral("Racing Officials") << QStringLiteral("Racing Teams");
        return t;
    }();
    return table;
}

// Called for the side effect alone: it builds both tables ahead of their first use, and the
// returned references are dropped.
void fill_service_types() {
    service_types();
    service_types_sorted();
}
