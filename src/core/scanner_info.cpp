/*
 * Turns the lines of the identity file into a ScannerInfo and into the texts shown for it.
 * scanner_info_line picks the line, parse_scanner_info reads it, and the text functions work from
 * the result. Models are searched for anywhere in the line, while serial number and firmware
 * depend on their field's place.
 */
#include "core/scanner_info.h"

#include "core/csv_fields.h"

namespace {

const QStringList& model_names() {
    // These are matched as parts of the line, so "SDS" also covers longer names that contain it.
    static const QStringList names = {QStringLiteral("BCD536HP"),    QStringLiteral("SDS"),
                                      QStringLiteral("UBCD3600XLT"), QStringLiteral("BCD436HP"),
                                      QStringLiteral("UBCD536-PT"),  QStringLiteral("UBCD436-PT")};
    return names;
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
    // Both flags are false on this return, because the names they look for are in model_names too.
    if (!info.known_model) return info;
    // The replacement works on a copy, so info_line keeps its TABs.
    QString commas = info_line;
    commas.replace(u'\t', u',');
    // The scanner pads its fields with blanks ("1.10.08 "): the values are the text between.
    info.firmware = get_csv_field_unquoted(commas, scanner_info_field::kFirmware).trimmed();
    info.serial = get_csv_field_unquoted(commas, scanner_info_field::kSerial).trimmed();
    return info;
}

QString scanner_family_name(const ScannerInfo& info, bool ubcdx36_folder, const QString& family) {
    // The folder outranks the identity line, even when that names an SDS.
    if (ubcdx36_folder) return QStringLiteral("UBCDx36HP");
    if (info.sds) return QStringLiteral("SDSx00 series");
    return family;
}

QString scanner_detected_text(const QString& name, const QString& root, const ScannerInfo& info) {
    return name + QStringLiteral(" detected at drive ") + root + QStringLiteral(" DBase=") +
           QStringLiteral(" Firmware=") + info.firmware + QStringLiteral(" Serial=") + info.serial;
}
