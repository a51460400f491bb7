#pragma once
// The quick keys the favorites lists on the scanner's card carry, read straight from the card:
// the list index "f_list.cfg" and each list file it names. One row per list, per system, per
// site and per department with a key, each with the key sequence that selects it.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class SettingsStore;

struct QuickKeyRow {
    QString kind;  // "FL:", "[CONV]", "[TRUNK]", "[SITE]", "[DEP]" or " " (separator)
    QString name;
    QString list_key;  // as the index gives it
    QString system_key;
    QString group_key;  // the department's key, or on a site row the site's
    QString shortcut;
    QString sort_key;  // ten digits: the list's sort number, then the row's place

    bool operator==(const QuickKeyRow&) const = default;
};

// The lines of one list file of the card folder by its name in the index; nullopt when it
// cannot be read.
using ListFileLines = std::function<std::optional<QStringList>(const QString& file)>;

// The rows of an index's lines, in index order and each list's file order.
QList<QuickKeyRow> quick_key_rows(const QStringList& index_lines, const ListFileLines& list_lines);

// The rows of the card whose scanner folder is card_folder. A missing index gives none; a list
// file that is missing, or whose name is not a bare name inside "favorites_lists", gives its
// list and separator rows only; so does one far larger than a list may be, and an index far
// larger than one of 999 lists gives none: refused, when given, receives why each was not
// read, naming the file.
QList<QuickKeyRow> read_card_quick_keys(const QString& card_folder, QStringList* refused = nullptr);

// Orders the rows by their sort key as text, rows of equal keys keeping their order: the
// separators first, then each list's rows by the list's key.
void sort_quick_key_rows(QList<QuickKeyRow>& rows);

// What a scan for the scanner found.
struct QuickKeyScan {
    bool found = false;
    QString root;         // the volume root taken
    QString card_folder;  // the scanner folder of the volume taken
    QString status_text;
};

extern const QString kQuickKeyScannerNotFound;

// Probes the roots in order; the first whose "UBCDx36/scanner.inf" or "BCDx36HP/scanner.inf"
// opens is taken, "UBCDx36" preferred. The log "drivetest.txt" in data_folder names the drives
// and a line per root probed. The identity of a known model is kept in the settings.
QuickKeyScan scan_for_quick_key_card(const QStringList& drives, const QStringList& roots,
                                     const QString& data_folder, SettingsStore& settings);
