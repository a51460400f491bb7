// The scanner's identity file as the database editor's detection reads it: any bytes as
// "BCDx36HP/scanner.inf" of a card root. The card is always found; the identity is taken, and
// the settings written, only when the third line names one of the two models.

#include <QDir>

#include "bulk/database_scanner.h"
#include "core/settings_store.h"
#include "fuzz_support.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    const QString root = empty_folder(QStringLiteral("card"));
    QDir(root).mkpath(QStringLiteral("BCDx36HP"));
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(
        write_file_bytes(FileKind::Kept, root + QStringLiteral("/BCDx36HP/scanner.inf"), input));
    const QString log_folder = empty_folder(QStringLiteral("logs"));

    BackendSettingsStore settings;
    const DbScannerDetection d = detect_database_scanner({root}, {root}, log_folder, settings);
    FUZZ_CHECK(d.found);
    FUZZ_CHECK(d.root == root);
    FUZZ_CHECK(d.file_format.isEmpty() || d.file_format == QStringLiteral("2"));
    FUZZ_CHECK(d.file_format.isEmpty() || d.firmware.startsWith(QStringLiteral("2.")));
    FUZZ_CHECK(d.status_text.endsWith(QStringLiteral(" FileFormat:") + d.file_format));
    const auto lines = read_text_lines(QDir(log_folder).filePath(QStringLiteral("version.txt")));
    FUZZ_CHECK(lines.has_value() && !lines->isEmpty());
    FUZZ_CHECK(lines->last() == d.status_text);
    return 0;
}
