/*
 * Looks for the scanner card among the volume roots and reports what it found. Each root is probed
 * until one answers, and the tries are logged whether or not a card turns up. The identity line of
 * the found card then gives firmware, serial and file format, which go to the settings and the
 * version log. A card whose line names neither model still counts as found, but those fields stay
 * empty and no setting is saved.
 */
#include "bulk/database_scanner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "card/card_files.h"
#include "core/csv_fields.h"
#include "core/file_helpers.h"
#include "core/scanner_info.h"
#include "core/settings_store.h"
#include "platform/text_file.h"

const QString kDbScannerNotFound = QStringLiteral(
    "Scanner not found, please plug USB cable in, select MASS STORAGE DEVICE and try again by "
    "pressing yellow 'Detect' button.");

namespace {

const QString kScannerFolder = QStringLiteral("BCDx36HP");

QString scanner_folder(const QString& root) {
    return find_entry_nocase(root, kScannerFolder, EntryKind::Folder);
}

QString info_path(const QString& root) {
    return find_entry_nocase(scanner_folder(root), QStringLiteral("scanner.inf"), EntryKind::File);
}

// The error number of opening the identity file under root: 0 it opened, 53 no such file,
// 76 no such folder, 75 any other failure.
int probe(const QString& root) {
    // The folder is tested before the file, so a volume without the scanner folder gives 76 and
    // one that only lacks the identity file gives 53.
    if (!QFileInfo(scanner_folder(root)).isDir()) return 76;
    const QString path = info_path(root);
    if (!QFileInfo::exists(path)) return 53;
    return card_file_answers(path) ? 0 : 75;
}

// For root "X" and error 53 the line reads "X / 53 / X:\HomePatrol".
QString log_line(const QString& root, int error) {
    return root + QStringLiteral(" / ") + QString::number(error) + QStringLiteral(" / ") + root +
           QStringLiteral(":\\HomePatrol");
}

}  // namespace

QString DbScannerDetection::db_folder() const {
    return find_entry_nocase(scanner_folder(root), QStringLiteral("HPDB"), EntryKind::Folder) +
           u'/';
}

DbScannerDetection detect_database_scanner(const QStringList& drives, const QStringList& roots,
                                           const QString& data_folder, SettingsStore& settings) {
    DbScannerDetection d;
    const QDir data(data_folder);
    // The log starts with the drive list and gets one line for each root probed; roots after the
    // first find are not tried and do not appear.
    QStringList log = drives;
    for (const QString& root : roots) {
        const int error = probe(root);
        log << log_line(root, error);
        if (error == 0) {
            d.found = true;
            d.root = root;
            break;
        }
    }
    // Written before the result is tested, so a failed search leaves its log too.
    write_text_lines(FileKind::Kept, data.filePath(QStringLiteral("drivetest.txt")), log);
    if (!d.found) {
        d.status_text = kDbScannerNotFound;
        return d;
    }
    const QString version = data.filePath(QStringLiteral("version.txt"));
    const CardLinesRead read = read_card_lines(info_path(d.root), card_file_lines::kSmall);
    const auto& lines = read.lines;
    // The identity is the third line; a shorter or unreadable file gives an empty text, which
    // skips the block below.
    const QString info = lines ? lines->value(2) : QString();
    if (!info.isEmpty() &&
        (info.contains(QStringLiteral("BCD536HP")) || info.contains(QStringLiteral("BCD436HP")))) {
        append_text_line(version, info);
        QString comma = info;
        // The field reader splits at commas while the line is split by tabs. The log keeps the
        // tabbed line, and the settings get the comma form.
        comma.replace(u'\t', u',');
        d.firmware = get_csv_field_unquoted(comma, scanner_info_field::kFirmware, 0).trimmed();
        // Firmware "2.01" gives file format "2"; firmware that does not start with "2." leaves it
        // empty.
        if (d.firmware.startsWith(QStringLiteral("2."))) d.file_format = QStringLiteral("2");
        append_text_line(version, QStringLiteral("hpfversie: ") + d.file_format);
        const QString general = QStringLiteral("general");
        settings.save_setting(QStringLiteral("firmware"), d.firmware, general);
        d.serial = get_csv_field_unquoted(comma, scanner_info_field::kSerial, 0).trimmed();
        settings.save_setting(QStringLiteral("serienum"), d.serial, general);
        settings.save_setting(QStringLiteral("hpinfo"), comma, general);
    }
    // Named as the card windows name the card, from the same reading of its identity; a
    // refused identity is told first, and the status ends in the file format, as the log's line.
    const ScannerInfo card = parse_scanner_info(info);
    // With an empty format the text ends in "FileFormat:" and nothing after it.
    d.status_text =
        (read.refused.isEmpty() ? QString() : read.refused + QStringLiteral(". ")) +
        scanner_detected_text(scanner_family_name(card, false, QStringLiteral("BCDx36HP")), d.root,
                              card) +
        QStringLiteral(" FileFormat:") + d.file_format;
    append_text_line(version, d.status_text);
    return d;
}
