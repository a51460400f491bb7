/*
 * Holds the state codes with the remembered choice among them, and turns the county file into
 * sorted captions plus the raw lines behind them. A caption's number leads from the sorted entries
 * back to its line, from which county_centre_position reads the coordinates on demand.
 */
#include "gps/county_centres.h"

#include <algorithm>

#include "core/csv_fields.h"
#include "core/scrambler.h"
#include "core/settings_store.h"
#include "core/value_text.h"
#include "platform/numbers.h"

namespace {

const QString kSection = QStringLiteral("gps");
const QString kStateValue = QStringLiteral("gpsstate");

enum CountyField { kFirstName = 0, kSecondName = 1, kLatitude = 2, kLongitude = 3 };

}  // namespace

const QStringList& state_codes() {
    static const QStringList codes = {
        "AK", "AL", "AR", "AS", "AZ", "CA", "CO", "CT", "DC", "DE", "FL", "GA", "GU", "HI",
        "IA", "ID", "IL", "IN", "KS", "KY", "LA", "MA", "MD", "ME", "MI", "MN", "MO", "MP",
        "MS", "MT", "NC", "ND", "NE", "NH", "NJ", "NM", "NV", "NY", "OH", "OK", "OR", "PA",
        "PR", "RI", "SC", "SD", "TN", "TX", "UT", "VA", "VI", "VT", "WA", "WI", "WV", "WY"};
    return codes;
}

int stored_state_index(const SettingsStore& settings) {
    const long long n = val_int(settings.get_setting(kStateValue, QStringLiteral("1x"), kSection));
    // The range is tested before the cast to int, so a huge stored number cannot wrap into a valid
    // index. With 56 codes, 55 is the last index (WY) and 56 gives -1.
    return n >= 0 && n < state_codes().size() ? static_cast<int>(n) : -1;
}

void store_state_index(SettingsStore& settings, int index) {
    settings.save_setting(kStateValue, QString::number(index), kSection);
}

CountyCentres load_county_centres(const QString& path) {
    CountyCentres out;
    const std::optional<QStringList> lines = read_scrambled_lines(path);
    if (!lines) return out;
    for (QString line : *lines) {
        line.remove(QLatin1Char('\r'));
        line.remove(QLatin1Char('\n'));
        // Taken before the line is appended and before the sort, so the number is the line's index
        // in lines.
        const int number = static_cast<int>(out.lines.size());
        out.entries.push_back(
            {csv_field(line, kFirstName) + QStringLiteral(" / ") + csv_field(line, kSecondName),
             number});
        out.lines.append(line);
    }
    // Lines with the same caption keep their file order.
    std::stable_sort(out.entries.begin(), out.entries.end(),
                     [](const CountyCentreEntry& a, const CountyCentreEntry& b) {
                         return a.caption.compare(b.caption, Qt::CaseInsensitive) < 0;
                     });
    return out;
}

std::optional<std::pair<QString, QString>> county_centre_position(const CountyCentres& centres,
                                                                  int number) {
    // number indexes lines, not the sorted entries; one outside the list, such as -1, gives no
    // position.
    if (number < 0 || number >= centres.lines.size()) return std::nullopt;
    const QString& line = centres.lines.at(number);
    QString lat = csv_field(line, kLatitude).trimmed();
    QString lon = csv_field(line, kLongitude).trimmed();
    if (!decimal_degrees(lat, false) || !decimal_degrees(lon, true)) return std::nullopt;
    return std::make_pair(lat, lon);
}
