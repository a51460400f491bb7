#pragma once
// Finding the scanner among the card candidates: the identity file "scanner.inf" in the
// scanner's folder ("BCDx36HP", or "UBCDx36") of a volume root, with model, serial number
// and firmware version on its third line. Every candidate is probed and the last card found
// wins; the logs "drivetest.txt" (anew) and "version.txt" (appended) go to the data folder.

#include <QString>
#include <QStringList>

#include "core/scanner_info.h"

class SettingsStore;

struct DetectionRequest {
    QStringList candidates;  // volume roots in probing order
    bool include_c = false;  // only logged: the system disk is never probed
    bool include_d = true;   // probe the first candidate
    bool include_e = true;   // probe the second candidate
    QString data_folder;     // where the logs go
    QString version_text;    // the program's version, first line of the drive log
    int card_file_format = 1;
};

struct DetectionResult {
    bool found = false;
    QString card_folder;  // the scanner's folder of the card found last
    int card_file_format = 1;
    bool ubcdx36_folder = false;
    bool ubcd3600_model = false;
    bool sds_detected = false;
    QString status_text;  // the not-found text when nothing was found
    QString firmware;     // from the last card of a known model
    QString serial;
};

extern const QString kScannerNotFound;
// What the card window says when no card was found: kScannerNotFound, and where a card folder
// was chosen, that it holds no scanner folder either.
QString scanner_not_found_text(const QString& chosen_root);

// Probes every candidate in order and stores firmware and serial number of each known card
// as the settings "firmware" and "serienum" of section "general".
DetectionResult detect_scanner(const DetectionRequest& request, SettingsStore& settings);
