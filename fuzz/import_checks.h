#pragma once
// What the system text and memory file targets share: the promise of every import that the
// department files it writes hold whole rows.

#include <QString>
#include <QStringList>
#include <optional>

#include "checks/imported_rows.h"
#include "core/list_settings.h"
#include "platform/text_file.h"
#include "store/channel_rows.h"

namespace import_fuzz {

// Every line of the department file at path is a whole row of its kind: it holds every field
// a new row has, so the new row's defaults (p's) leave it as it is. A file that is not there
// holds none.
inline bool holds_whole_rows(const QString& path, bool conventional, const ListSettings& p) {
    const std::optional<QStringList> lines = read_text_lines(path);
    if (!lines) return true;
    for (const QString& line : *lines) {
        if (conventional) {
            const ChannelRow row = channel_row_of_line(line);
            if (with_new_row_defaults(row, p) != row) return false;
        } else {
            const TalkgroupRow row = talkgroup_row_of_line(line);
            if (with_new_row_defaults(row, p) != row) return false;
        }
    }
    return true;
}

}  // namespace import_fuzz
