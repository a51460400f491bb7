/*
 * Probes candidate roots for a scanner card folder with a readable scanner.inf and reports its
 * folder, model flags, firmware and file format. The search does not stop at the first hit: each
 * later card replaces the folder and status text, while model flags and format 2 stay set once
 * found. Firmware and serial number also go to the settings. Two logs in the data folder record
 * the run: one gathers the probe steps and is written at the end, the other gets lines as cards
 * are found.
 */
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
    "again by pressing yellow 'Detect' button, or press 'Choose Card Folder...' and choose the "
    "card's folder. No administrator rights are needed: the card must be mounted (the desktop "
    "mounts it when the scanner is plugged in) and readable and writable by you. The udev rule "
    "the package installs (60-zorm536-scanners.rules) is for the virtual control's serial "
    "port, not for the card.");

// Adds the chosen folder to the general text only when there is one; detect_scanner itself reports
// just the general text.
QString scanner_not_found_text(const QString& chosen_root) {
    if (chosen_root.isEmpty()) return kScannerNotFound;
    return kScannerNotFound +
           QStringLiteral(
               " The card folder chosen, %1, holds no BCDx36HP or UBCDx36 folder "
               "with a readable scanner.inf.")
               .arg(chosen_root);
}

namespace {

// The first candidate is logged as 68, the code of the first drive letter probed.
constexpr int kFirstCode = 68;

// 0 when the file answers a read (card_file_answers), else the file device's error number of
// a failed open.
int open_error(const QString& path) {
    // Every failure becomes the same code, so the log tells that a file did not answer, not why.
    return card_file_answers(path) ? 0 : int(QFileDevice::OpenError);
}

QString info_path(const QString& scanner_folder) {
    return find_entry_nocase(scanner_folder, QStringLiteral("scanner.inf"), EntryKind::File);
}

}  // namespace

DetectionResult detect_scanner(const DetectionRequest& request, SettingsStore& settings) {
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
        // The switches go by position, not by path: the first candidate needs include_d, the
        // second include_e, and later ones are always probed.
        if ((i == 0 && !request.include_d) || (i == 1 && !request.include_e)) continue;
        const QString root = request.candidates[i];
        // Follows the position in the list even when earlier candidates were skipped: the third is
        // 70 either way.
        const QString code = QString::number(kFirstCode + i);
        const QString ubcd_folder =
            find_entry_nocase(root, QStringLiteral("UBCDx36"), EntryKind::Folder);
        const QString bcd_folder =
            find_entry_nocase(root, QStringLiteral("BCDx36HP"), EntryKind::Folder);
        const QString ubcd_inf = info_path(ubcd_folder);
        const QString bcd_inf = info_path(bcd_folder);
        // A readable file in the UBCDx36 folder takes precedence; the BCDx36HP one decides only
        // when this one does not answer.
        const bool ubcdx36 = open_error(ubcd_inf) == 0;
        drivetest << code + QStringLiteral(" aus: ") +
                         (ubcdx36 ? QStringLiteral("True") : QStringLiteral("False"));
        const int error = open_error(ubcdx36 ? ubcd_inf : bcd_inf);
        drivetest << code + u':' + root + QStringLiteral(" / ") + QString::number(error) +
                         QStringLiteral(" / ") + bcd_inf + u' ' + code;
        // A folder without a readable scanner.inf is not a card; its probe lines stay in the log.
        if (error != 0) continue;

        r.found = true;
        // The folder of the card that wins, not of the last candidate probed: it chooses the
        // index's tag for this card.
        r.ubcdx36_folder = ubcdx36;
        r.card_folder = r.ubcdx36_folder ? ubcd_folder : bcd_folder;
        const CardLinesRead read =
            read_card_lines(info_path(r.card_folder), card_file_lines::kSmall);
        const auto& lines = read.lines;
        // A file that answered may still give no lines, for example when it is refused. An empty
        // list is then parsed, the card still counts as found, and the reason for a refusal is
        // added to the status.
        const ScannerInfo info =
            parse_scanner_info(scanner_info_line(lines.value_or(QStringList())));
        drivetest << QStringLiteral("ab data: ") + info.info_line << QStringLiteral(" ");
        // Set but never cleared, so the flags cover all cards found in this run, not just the
        // last.
        if (info.ubcd3600) r.ubcd3600_model = true;
        if (info.sds) r.sds_detected = true;
        // With an unknown model, firmware, serial number and format keep the values from an
        // earlier card or the request, and nothing is saved to the settings.
        if (info.known_model) {
            drivetest << QStringLiteral("detected: ") + info.info_line << QStringLiteral(" ");
            append_text_line(version_log, info.info_line);
            // Firmware "2.05" selects format 2; another version leaves the format as it stood and
            // does not set it back to 1.
            if (info.firmware.left(2) == QStringLiteral("2.")) r.card_file_format = 2;
            append_text_line(version_log,
                             QStringLiteral("hpfversie: ") + QString::number(r.card_file_format));
            r.firmware = info.firmware;
            r.serial = info.serial;
            settings.save_setting(QStringLiteral("firmware"), r.firmware,
                                  QStringLiteral("general"));
            settings.save_setting(QStringLiteral("serienum"), r.serial, QStringLiteral("general"));
        }
        // The status is built from a copy holding the run's collected values, so the text agrees
        // with the fields of the result even where this card's own file gave none.
        ScannerInfo shown = info;
        shown.sds = r.sds_detected;
        shown.firmware = r.firmware;
        shown.serial = r.serial;
        r.status_text =
            scanner_detected_text(
                scanner_family_name(shown, r.ubcdx36_folder, QStringLiteral(" BCDx36HP/3600/SDS")),
                root, shown) +
            QStringLiteral(" FileFormat:") + QString::number(r.card_file_format);
        if (!read.refused.isEmpty()) r.status_text += u' ' + read.refused + u'.';
        append_text_line(version_log, r.status_text);
    }
    // Written after the loop whether or not a card was found. detect_hp_card uses the same file
    // name, so with a shared data folder the later detection's log replaces the earlier one.
    write_text_lines(FileKind::Kept, data.filePath(QStringLiteral("drivetest.txt")), drivetest);
    if (!r.found) {
        r.card_folder.clear();
        r.status_text = kScannerNotFound;
    }
    return r;
}
