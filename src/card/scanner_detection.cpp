#include "card/scanner_detection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "card/card_files.h"
#include "core/csv_fields.h"
#include "core/file_helpers.h"
#include "core/scanner_info.h"
#include "core/settings_store.h"
#include "platform/text_file.h"

const QString kScannerNotFound = QStringLiteral(
    "(u)BCDx36HP/sds not found, please plug USB cable in, select MASS STORAGE DEVICE and try "
    "again by pressing yellow 'Detect' button. Also make sure software has full admin rights.");

namespace {

// The first candidate is logged as 68, the code of the first drive letter probed.
constexpr int kFirstCode = 68;

const QStringList& model_names() {
    static const QStringList names = {QStringLiteral("BCD536HP"),    QStringLiteral("SDS"),
                                      QStringLiteral("UBCD3600XLT"), QStringLiteral("BCD436HP"),
                                      QStringLiteral("UBCD536-PT"),  QStringLiteral("UBCD436-PT")};
    return names;
}

// 0 when the file opens for reading, else the file device's error number.
int open_error(const QString& path) {
    if (QFileInfo(path).isDir()) return int(QFileDevice::OpenError);
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) return 0;
    const int e = int(f.error());
    return e == 0 ? int(QFileDevice::OpenError) : e;
}

QString info_path(const QString& scanner_folder) {
    return find_entry_nocase(scanner_folder, QStringLiteral("scanner.inf"), EntryKind::File);
}

QString status_tail(const DetectionResult& r) {
    return QStringLiteral(" DBase= Firmware=") + r.firmware + QStringLiteral(" Serial=") +
           r.serial + QStringLiteral(" FileFormat:") + QString::number(r.card_file_format);
}

}  // namespace

QString scanner_info_line(const QStringList& lines) {
    return lines.size() >= 3 ? lines[2] : QString();
}

ScannerInfo parse_scanner_info(const QString& info_line) {
    ScannerInfo info;
    info.info_line = info_line;
    if (info_line.isEmpty()) return info;
    info.ubcd3600 = info_line.contains(QStringLiteral("UBCD3600XLT"));
    info.sds = info_line.contains(QStringLiteral("SDS"));
    for (const QString& m : model_names())
        if (info_line.contains(m)) info.known_model = true;
    if (!info.known_model) return info;
    QString commas = info_line;
    commas.replace(u'\t', u',');
    info.firmware = get_csv_field_unquoted(commas, scanner_info_field::kFirmware);
    info.serial = get_csv_field_unquoted(commas, scanner_info_field::kSerial);
    return info;
}

DetectionResult detect_scanner(const DetectionRequest& request) {
    DetectionResult r;
    r.card_file_format = request.card_file_format;
    const QDir data(request.data_folder);
    const QString version_log = data.filePath(QStringLiteral("version.txt"));
    QStringList drivetest{QStringLiteral("Zorm536 ") + request.version_text};
    drivetest << request.candidates;
    if (request.include_c) drivetest << QStringLiteral("option c selected");
    if (request.include_d) drivetest << QStringLiteral("option d selected");
    if (request.include_e) drivetest << QStringLiteral("option e selected");

    for (int i = 0; i < request.candidates.size(); ++i) {
        if ((i == 0 && !request.include_d) || (i == 1 && !request.include_e)) continue;
        const QString root = request.candidates[i];
        const QString code = QString::number(kFirstCode + i);
        const QString ubcd_folder =
            find_entry_nocase(root, QStringLiteral("UBCDx36"), EntryKind::Folder);
        const QString bcd_folder =
            find_entry_nocase(root, QStringLiteral("BCDx36HP"), EntryKind::Folder);
        const QString ubcd_inf = info_path(ubcd_folder);
        const QString bcd_inf = info_path(bcd_folder);
        const bool ubcdx36 = open_error(ubcd_inf) == 0;
        drivetest << code + QStringLiteral(" aus: ") +
                         (ubcdx36 ? QStringLiteral("True") : QStringLiteral("False"));
        const int error = open_error(ubcdx36 ? ubcd_inf : bcd_inf);
        drivetest << code + u':' + root + QStringLiteral(" / ") + QString::number(error) +
                         QStringLiteral(" / ") + bcd_inf + u' ' + code;
        if (error != 0) continue;

        r.found = true;
        // The folder of the card that wins, not of the last candidate probed: it chooses the
        // index's tag for this card.
        r.ubcdx36_folder = ubcdx36;
        r.card_folder = r.ubcdx36_folder ? ubcd_folder : bcd_folder;
        const CardLinesRead read =
            read_card_lines(info_path(r.card_folder), card_file_lines::kSmall);
        const auto& lines = read.lines;
        const ScannerInfo info =
            parse_scanner_info(scanner_info_line(lines.value_or(QStringList())));
        drivetest << QStringLiteral("ab data: ") + info.info_line << QStringLiteral(" ");
        if (info.ubcd3600) r.ubcd3600_model = true;
        if (info.sds) r.sds_detected = true;
        if (info.known_model) {
            drivetest << QStringLiteral("detected: ") + info.info_line << QStringLiteral(" ");
            append_text_line(version_log, info.info_line);
            if (info.firmware.left(2) == QStringLiteral("2.")) r.card_file_format = 2;
            append_text_line(version_log,
                             QStringLiteral("hpfversie: ") + QString::number(r.card_file_format));
            r.firmware = info.firmware;
            r.serial = info.serial;
            save_setting(QStringLiteral("firmware"), r.firmware, QStringLiteral("general"));
            save_setting(QStringLiteral("serienum"), r.serial, QStringLiteral("general"));
        }
        const QString tail = status_tail(r);
        r.status_text = QStringLiteral(" BCDx36HP/3600/SDS detected at drive ") + root + tail;
        if (r.sds_detected)
            r.status_text = QStringLiteral("SDSx00 series detected at drive ") + root + tail;
        if (r.ubcdx36_folder)
            r.status_text = QStringLiteral("UBCDx36HP detected at drive ") + root + tail;
        if (!read.refused.isEmpty()) r.status_text += u' ' + read.refused + u'.';
        append_text_line(version_log, r.status_text);
    }
    write_text_lines(FileKind::Kept, data.filePath(QStringLiteral("drivetest.txt")), drivetest);
    if (!r.found) {
        r.card_folder.clear();
        r.status_text = kScannerNotFound;
    }
    return r;
}
