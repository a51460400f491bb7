/*
 * Turns the text typed for a search into a DatabaseQuery, or into a sentence that shows the
 * accepted forms. read_database_query picks a reader by the kind of search, and a reader that
 * gives nullopt leads to a refusal. A frequency with no typed tolerance takes half of
 * channel_step, which finds the band in the option catalogue and its step in kBandSteps. Those two
 * tables are paired by row number alone, so a band added, removed or moved in the catalogue needs
 * the same change in kBandSteps.
 */
#include "dbfind/query_read.h"

#include <QRegularExpression>
#include <array>

#include "core/afs_text.h"
#include "core/frequency.h"
#include "core/position_entry.h"
#include "core/value_text.h"
#include "dbfind/database_search.h"
#include "vocabulary/option_catalogue.h"

namespace {

// The channel step of each row of the band table ("bands"), in Hz: the raster the band's
// channels lie on, which its upper edge shows ("108 - 136.9916" is the 8.33 kHz airband).
constexpr std::array<qint64, 31> kBandSteps = {
    5000,  10000, 5000,  20000, 10000, 20000, 50000, 5000,  50000, 100000, 8333,
    12500, 5000,  12500, 5000,  12500, 50000, 20000, 25000, 12500, 12500,  12500,
    12500, 12500, 12500, 6250,  6250,  12500, 12500, 12500, 25000,
};
// Between the bands and beyond them.
constexpr qint64 kStepOutsideBands = 5000;
// The farthest a point's search reaches, in miles.
constexpr double kLongestRadius = 5000;

const QString kFrequencyForms =
    QStringLiteral("Type a frequency in MHz, such as 154.43, 154.4300 or 154.43 MHz.");
const QString kToleranceForms = QStringLiteral(
    "Type the tolerance in kHz, such as 2.5 or 12.5 kHz, or leave it empty for half the channel "
    "step of the frequency's band.");
const QString kTalkgroupForms = QStringLiteral(
    "Type a talkgroup as its decimal ID, such as 1305, or in the agency-fleet-subfleet form, "
    "such as 02-123.");
const QString kNameForms = QStringLiteral("Type a name or a part of one, such as Fire Dispatch.");
const QString kPlaceForms = QStringLiteral(
    "Type a state's or a county's name, such as Texas, Harris or Harris, Texas; or a point and a "
    "radius in miles, such as 40.7128, -74.0060, 25.");

// The text without one unit at its end ("154.43 MHz"), compared in any letter case.
QString without_unit(QString text, QStringView unit) {
    text = text.trimmed();
    // The blanks go before the unit is looked for and again after it is cut: "154.43 MHz " becomes
    // "154.43 MHz", then "154.43 ", then "154.43".
    if (text.endsWith(unit, Qt::CaseInsensitive)) text.chop(unit.size());
    return text.trimmed();
}

std::optional<qint64> read_frequency(const QString& typed) {
    const std::optional<Frequency> f = Frequency::from_mhz_text(without_unit(typed, u"MHz"));
    // 0 is refused as well as unreadable text, so a frequency query holds a value above 0.
    if (!f || f->hz() <= 0) return std::nullopt;
    return f->hz();
}

// A tolerance in kHz, in Hz: read as MHz and scaled, so that it goes through the one reader of
// decimal frequencies and "2.5" is 2500 Hz exactly.
std::optional<qint64> read_tolerance(const QString& typed) {
    const std::optional<Frequency> f = Frequency::from_mhz_text(without_unit(typed, u"kHz"));
    if (!f) return std::nullopt;
    // "12.5" is read as 12500000 Hz and becomes 12500; the whole-number division drops any part
    // below 1 Hz.
    return f->hz() / 1000;
}

std::optional<qint64> read_talkgroup(const QString& typed) {
    const QString t = typed.trimmed();
    if (const std::optional<int> afs = afs_to_decimal(t)) return *afs;
    // At most ten digits, so toLongLong cannot overflow: 9999999999 is past 32 bits but well
    // inside 64.
    static const QRegularExpression decimal(QStringLiteral("^\\d{1,10}$"));
    if (!decimal.match(t).hasMatch()) return std::nullopt;
    return t.toLongLong();
}

// "lat, lon, radius" (or the three separated by blanks); nullopt for any other text.
std::optional<DatabaseQuery> read_point(const QString& typed) {
    // The comma branch comes first and takes the blanks around it, so "40.7128, -74.0060, 25"
    // splits into three parts and not into more with empty ones between. "Harris, Texas" gives two
    // parts and is left to be searched as a name.
    static const QRegularExpression separator(QStringLiteral("\\s*,\\s*|\\s+"));
    const QStringList parts = typed.trimmed().split(separator);
    if (parts.size() != 3) return std::nullopt;
    const std::optional<QString> latitude = accepted_position(parts[0], PositionField::Latitude);
    const std::optional<QString> longitude = accepted_position(parts[1], PositionField::Longitude);
    if (!latitude || !longitude || latitude->isEmpty() || longitude->isEmpty()) return std::nullopt;
    const std::optional<double> lat = decimal_degrees(*latitude, false);
    const std::optional<double> lon = decimal_degrees(*longitude, true);
    const std::optional<double> radius = decimal_within(parts[2], 0, kLongestRadius);
    if (!lat || !lon || !radius) return std::nullopt;
    DatabaseQuery q;
    q.kind = DatabaseQuery::Kind::Place;
    q.near = true;
    q.latitude = *lat;
    q.longitude = *lon;
    q.radius_miles = *radius;
    return q;
}

QueryRead refused(const QString& forms) {
    return {std::nullopt, forms};
}

}  // namespace

qint64 channel_step(qint64 hz) {
    // Built on the first call and kept for the life of the program. With no "bands" list it stays
    // empty, and every frequency gets kStepOutsideBands.
    static const std::vector<std::pair<qint64, qint64>> bands = [] {
        std::vector<std::pair<qint64, qint64>> b;
        const OptionList* list = find_option_list(QStringLiteral("bands"));
        if (!list) return b;
        for (const OptionItem& item : list->items) {
            const QStringList edges = item.text.split(QStringLiteral(" - "));
            const auto low = Frequency::from_mhz_text(edges.value(0));
            const auto high = Frequency::from_mhz_text(edges.value(1));
            // An edge that cannot be read is held as 0 instead of the row being skipped, since a
            // missing row would shift all later bands onto the wrong steps.
            b.emplace_back(low ? low->hz() : 0, high ? high->hz() : 0);
        }
        return b;
    }();
    // Both edges belong to the band and the first match wins, so a frequency on an edge shared by
    // two rows takes the earlier row's step.
    for (size_t i = 0; i < bands.size() && i < kBandSteps.size(); ++i)
        if (hz >= bands[i].first && hz <= bands[i].second) return kBandSteps[i];
    return kStepOutsideBands;
}

QueryRead read_database_query(DatabaseQuery::Kind kind, const QString& typed,
                              const QString& tolerance_typed) {
    DatabaseQuery q;
    q.kind = kind;
    switch (kind) {
        case DatabaseQuery::Kind::Frequency: {
            const std::optional<qint64> hz = read_frequency(typed);
            if (!hz) return refused(kFrequencyForms);
            q.frequency = *hz;
            if (tolerance_typed.trimmed().isEmpty()) {
                // Half the step in whole Hz: 5000 gives 2500, and 8333 gives 4166.
                q.tolerance = channel_step(*hz) / 2;
            } else {
                const std::optional<qint64> tolerance = read_tolerance(tolerance_typed);
                if (!tolerance) return refused(kToleranceForms);
                q.tolerance = *tolerance;
            }
            break;
        }
        case DatabaseQuery::Kind::Talkgroup: {
            const std::optional<qint64> id = read_talkgroup(typed);
            if (!id) return refused(kTalkgroupForms);
            q.tgid = *id;
            break;
        }
        case DatabaseQuery::Kind::Name:
            if (typed.trimmed().isEmpty()) return refused(kNameForms);
            q.text = typed.trimmed();
            break;
        case DatabaseQuery::Kind::Place:
            // read_point fills a whole query of its own, so q is dropped here; text that is no
            // point goes on to be checked as a name.
            if (std::optional<DatabaseQuery> point = read_point(typed)) return {point, {}};
            // A text of numbers alone is a point typed wrongly, not a place's name.
            static const QRegularExpression numbers(QStringLiteral("^[-+0-9.,\\s]*$"));
            if (typed.trimmed().isEmpty() || numbers.match(typed).hasMatch())
                return refused(kPlaceForms);
            q.text = typed.trimmed();
            break;
    }
    return {q, {}};
}
