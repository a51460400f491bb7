/*
 * Reads an import file whole within its limit and reports a failure itself, so a caller can simply
 * stop on nullopt.
 */
#include "transfer/import_files.h"

#include "platform/prompter.h"
#include "platform/text_file.h"

std::optional<QByteArray> read_import_file(const QString& path, qsizetype max_bytes) {
    BoundedRead read = read_bounded_file(path, max_bytes);
    if (read.bytes) return std::move(read.bytes);
    msg_box(read.refused.isEmpty() ? QStringLiteral("Error opening file: ") + path : read.refused);
    return std::nullopt;
}
