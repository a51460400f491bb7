#pragma once
// The one-line help shown in the status bar for the column the cursor is in.

#include <QString>

// The help for a header, compared exactly; "N/A " and the header for an unknown one.
QString column_help_text(const QString& header);
