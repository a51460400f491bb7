/*
 * Gathers rows in memory as text lines keyed by system and group, then writes one file per key
 * when write_all runs.
 */
#include "transfer/department_lines.h"

#include "checks/imported_rows.h"
#include "core/list_settings.h"
#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/node_keys.h"

void DepartmentLines::append(int system, int group, const ChannelRow& row) {
    files_[{system, group}] << imported_line(row, p_);
}

void DepartmentLines::append(int system, int group, const TalkgroupRow& row) {
    files_[{system, group}] << imported_line(row, p_);
}

void DepartmentLines::write_all(ImportReport& report) const {
    for (const auto& [key, lines] : files_) {
        const QString path = group_file_path(key.first, key.second, p_.temp_folder);
        // An empty path skips the write and is reported like a failed one; the loop then goes on
        // to the remaining files.
        if (path.isEmpty() || !write_text_lines(FileKind::Session, path, lines))
            report.add(0, QStringLiteral("department file not written: ") +
                              group_file_name(key.first, key.second));
    }
}
