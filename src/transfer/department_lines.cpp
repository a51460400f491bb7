#include "transfer/department_lines.h"

#include "platform/text_file.h"
#include "store/channel_files.h"
#include "store/node_keys.h"

void DepartmentLines::write_all(ImportReport& report, const QString& temp_folder) const {
    for (const auto& [key, lines] : files_) {
        const QString path = group_file_path(key.first, key.second, temp_folder);
        if (path.isEmpty() || !write_text_lines(FileKind::Session, path, lines))
            report.add(0, QStringLiteral("department file not written: ") +
                              group_file_name(key.first, key.second));
    }
}
