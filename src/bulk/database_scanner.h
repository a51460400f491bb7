#pragma once
// Finding the scanner whose card holds the full database: the identity file
// "BCDx36HP/scanner.inf" on one of the volume roots, each root probed once in the order
// given. The detection logs every run to "drivetest.txt" (anew) and every find to
// "version.txt" (appended) in the data folder, and keeps the scanner's identity in the
// settings when the identity line names one of the two models.

#include <QString>
#include <QStringList>

class SettingsStore;

extern const QString kDbScannerNotFound;

struct DbScannerDetection {
    bool found = false;
    QString root;         // the volume root found
    QString status_text;  // the found text, or kDbScannerNotFound
    QString firmware;
    QString serial;
    QString file_format;  // "2" or ""
    // The folder of the card's database, ending in "/": root + "BCDx36HP/HPDB/".
    QString db_folder() const;
};

// drives: the system's drive list as the log names it; roots: the volume roots to probe.
DbScannerDetection detect_database_scanner(const QStringList& drives, const QStringList& roots,
                                           const QString& data_folder, SettingsStore& settings);
