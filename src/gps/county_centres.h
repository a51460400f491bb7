#pragma once
// The two reference lists of the GPS windows: the US state codes of the address search, and
// the county centres that ship scrambled beside the program ("editor.dll").

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class SettingsStore;

// The 56 two-letter codes, "AK" first, in the order of the state box.
const QStringList& state_codes();

// The state box's remembered index (section "gps", value "gpsstate"; "1" when nothing is
// stored, 0 for a text without a number). An index naming no entry is -1.
int stored_state_index(const SettingsStore& settings);
void store_state_index(SettingsStore& settings, int index);

struct CountyCentreEntry {
    QString caption;  // field 0, " / ", field 1
    int number = 0;   // the line's 0-based place in the file
};

struct CountyCentres {
    QStringList lines;                       // every unscrambled line whole, in file order
    std::vector<CountyCentreEntry> entries;  // sorted by caption, letter case ignored
};

// Reads the county-centre file afresh. A missing or empty file gives empty lists.
CountyCentres load_county_centres(const QString& path);

// Latitude and longitude of the entry numbered number, as stored, when both are decimal
// degrees in range; nullopt otherwise (a line that is no position does not apply).
std::optional<std::pair<QString, QString>> county_centre_position(const CountyCentres& centres,
                                                                  int number);
