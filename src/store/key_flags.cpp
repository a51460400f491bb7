/*
 * Trims a flag text and tries the set spellings, then the clear ones; an empty text matches
 * neither and yields nullopt.
 */
#include "store/key_flags.h"

std::optional<bool> read_flag_text(const QString& text) {
    const QString t = text.trimmed();
    for (const char* yes : {"1", "-1", "On", "True", "Yes"})
        if (t.compare(QLatin1String(yes), Qt::CaseInsensitive) == 0) return true;
    for (const char* no : {"0", "Off", "False", "No"})
        if (t.compare(QLatin1String(no), Qt::CaseInsensitive) == 0) return false;
    return std::nullopt;
}
