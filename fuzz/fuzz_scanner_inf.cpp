// The scanner's identity file ("scanner.inf"): any bytes in the scanner's folder of one
// volume. The card is always found there, the file format is 1 or 2, the status text is one
// of the detected texts, and the logs are the only files written.

#include <QDir>

#include "card/scanner_detection.h"
#include "core/settings_store.h"
#include "fuzz_support.h"
#include "listfiles_ui/program_session.h"
#include "platform/settings_backend.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzRun run;
    settings_backend::set_file_path(scratch_path(QStringLiteral("settings.ini")));
    const QString volume = empty_folder(QStringLiteral("volume"));
    const QString scanner = QDir(volume).filePath(QStringLiteral("BCDx36HP"));
    QDir().mkpath(scanner);
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    FUZZ_CHECK(write_file_bytes(FileKind::Kept,
                                QDir(scanner).filePath(QStringLiteral("scanner.inf")), input));

    DetectionRequest request;
    request.candidates = {volume};
    request.data_folder = list_settings().data_folder;
    BackendSettingsStore settings;
    const DetectionResult r = detect_scanner(request, settings);
    FUZZ_CHECK(r.found);
    FUZZ_CHECK(r.card_folder == scanner);
    FUZZ_CHECK(r.card_file_format == 1 || r.card_file_format == 2);
    FUZZ_CHECK(r.status_text.startsWith(QStringLiteral(" BCDx36HP/3600/SDS detected at drive ")) ||
               r.status_text.startsWith(QStringLiteral("SDSx00 series detected at drive ")));
    FUZZ_CHECK(r.status_text.contains(QStringLiteral(" DBase= Firmware=")));
    FUZZ_CHECK(QDir(list_settings().data_folder).entryList(QDir::Files) ==
               QStringList({QStringLiteral("drivetest.txt"), QStringLiteral("version.txt")}));
    FUZZ_CHECK(QDir(scanner).entryList(QDir::Files) ==
               QStringList({QStringLiteral("scanner.inf")}));
    return 0;
}
