#pragma once
// Reading a memory file of the older products (".mem", ".m96") into the store as one new
// system with its departments, sites and site frequencies; the bank blocks' channels go to
// the departments' files in the session folder. The caller rebuilds the browser.

#include <QString>

#include "transfer/import_outcome.h"

struct ListTables;
struct ListSettings;
struct StoreState;

// The new system takes a free number of s within p's capacities and no file in lists; its
// channels go to p's temporary folder, and p counts as changed once a record is added.
ImportOutcome import_memory_file(const QString& path, ListSettings& p, StoreState& s,
                                 ListTables& lists);

// Whether line 1 of a file carries one of the accepted marks.
bool has_memory_file_mark(const QString& first_line);

namespace mem_reason {
inline const QString kUnknownType = QStringLiteral("system line of no known type");
inline const QString kNoSystem = QStringLiteral("line without its system");
inline const QString kNoSite = QStringLiteral("site frequency without its site");
inline const QString kPastRange = QStringLiteral("numbered past its range");
inline const QString kNotAdded = QStringLiteral("not added to the store");
inline const QString kTrunkFrequency = QStringLiteral("trunk frequency not imported");
inline const QString kMissingBankLines = QStringLiteral("bank lines missing at the end");
}  // namespace mem_reason
