#pragma once
// The scanner's identity file on its card ("scanner.inf"): its third line names the model and
// holds the serial number and the firmware version, TAB-separated. The card detection, the
// quick-key window and the database update each read it, with TABs made commas.

#include <QString>
#include <QStringList>

namespace scanner_info_field {
enum : int { kSerial = 2, kFirmware = 3 };
}

// What one identity line tells.
struct ScannerInfo {
    QString info_line;         // the third line as read
    bool known_model = false;  // one of the scanner models (or "SDS") appears in it
    bool ubcd3600 = false;     // it names the UBCD3600XLT
    bool sds = false;          // it names an SDS scanner
    QString serial;            // field 2
    QString firmware;          // field 3
};

// The third line of the identity file's text; "" when the file has fewer than three lines.
QString scanner_info_line(const QStringList& lines);
// Fields at TAB and at ","; a field loses one leading and one trailing double quote. Serial
// number and firmware version are only taken for a known model.
ScannerInfo parse_scanner_info(const QString& info_line);

// The name every window gives the scanner of a card: "SDSx00 series" for an SDS, "UBCDx36HP"
// for a card with the "UBCDx36" folder, else the window's own name of the family (family).
QString scanner_family_name(const ScannerInfo& info, bool ubcdx36_folder, const QString& family);
// "<name> detected at drive <root> DBase= Firmware=<firmware> Serial=<serial>", the start of
// every window's line about the card it found.
QString scanner_detected_text(const QString& name, const QString& root, const ScannerInfo& info);
