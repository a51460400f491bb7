#pragma once
// The one-line help shown in the status bar for the column the cursor is in.

#include <QString>

struct ListSettings;

// The help for a header, compared exactly; "N/A " and the header for an unknown one. A help
// that names the tag width names the one of settings.
QString column_help_text(const ListSettings& settings, const QString& header);
