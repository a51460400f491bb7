#pragma once
// What an import tells its caller: whether it added to the store, and the status text the
// main window shows ("" = none).

#include <QString>

#include "transfer/import_report.h"

struct ImportOutcome {
    int nodes_added = 0;
    QString status;
    ImportReport report;
};

// The status text of an import that found no free system number.
inline QString storage_full_status() {
    return QStringLiteral("out of storage space, reached system limit.");
}
