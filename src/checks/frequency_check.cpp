/*
 * Normalises typed frequencies, channel steps and offsets into fixed-digit texts. Each check
 * cleans the caller's text in place, reads it as a number, limits it and returns the laid-out
 * result, so the caller ends up with both the entry as read and the value to keep. Frequencies are
 * limited and tested as whole hertz, which keeps the comparisons exact; steps and offsets are
 * worked out as doubles.
 */
#include "checks/frequency_check.h"

#include <cmath>
#include <cstdint>

#include "checks/text_cleaners.h"
#include "core/frequency.h"
#include "core/list_settings.h"
#include "core/value_text.h"
#include "platform/numbers.h"
#include "platform/prompter.h"

namespace {

constexpr std::int64_t mhz(std::int64_t v) {
    return Frequency::from_whole_mhz(v).hz();
}

// Digits with at most one "." and at least one digit: the only texts read as numbers here.
bool is_plain_number(const QString& text) {
    // Signs and exponents fail, so "-5" and "1e5" are refused, as are "" and a lone ".".
    int points = 0;
    bool digit = false;
    for (QChar c : text) {
        if (c == u'.') {
            if (++points > 1) return false;
        } else if (c.isDigit()) {
            digit = true;
        } else {
            return false;
        }
    }
    return digit;
}

// A number as plain decimal text with at most 15 significant digits and no padding zeros.
QString plain_decimal(double value) {
    QString s = QString::number(value, 'g', 15);
    // The 'g' format turns to an exponent for very small or large values: 0.00001 comes out as
    // "1e-05" and is written again in full.
    if (s.contains(u'e')) s = QString::number(value, 'f', 20);
    // Zeros are dropped only behind a point; otherwise "100" would shrink to "1".
    if (s.contains(u'.')) {
        while (s.endsWith(u'0')) s.chop(1);
        if (s.endsWith(u'.')) s.chop(1);
    }
    return s;
}

// One range of frequencies, in hertz, that is replaced by a single value in the flagged regions.
// Both ends are exclusive: in region "0", 830 MHz becomes 823.9875 MHz, while 849 MHz stays.
struct BandLimit {
    std::int64_t above;  // exclusive
    std::int64_t below;  // exclusive
    std::int64_t becomes;
    bool us, euro, aus;
};

// Applied in order, each to the value the one before left.
const BandLimit kBandLimits[] = {
    {-1, mhz(25), mhz(25), true, true, true},
    {mhz(512), mhz(758), mhz(512), true, true, false},
    {mhz(520), mhz(758), mhz(520), false, false, true},
    {mhz(824), mhz(849), 823987500, true, false, false},
    {mhz(869), mhz(894), 868987500, true, false, false},
    {mhz(960), mhz(1240), mhz(960), true, true, true},
    {mhz(1300), INT64_MAX, mhz(1300), true, true, true},
};

std::int64_t apply_band_limits(std::int64_t hz, const ListSettings& p) {
    QString region = p.options.value(Option::Region);
    if (region.isEmpty()) region = QStringLiteral("0");
    for (const BandLimit& b : kBandLimits) {
        const bool applies =
            (region == u"0" && b.us) || (region == u"1" && b.euro) || (region == u"2" && b.aus);
        if (applies && hz > b.above && hz < b.below) hz = b.becomes;
    }
    return hz;
}

// True when the frequency lies on none of the channel rasters the scanner can tune.
bool off_raster(std::int64_t hz, const QString& working) {
    // Frequencies from 150.81 MHz up to just below 154.6301 MHz are exempt and keep whatever was
    // entered.
    const bool in_lowered_range =
        (hz >= mhz(25) && hz < 150810000) || (hz >= 154630100 && hz <= INT32_MAX);
    if (!in_lowered_range) return false;
    if (hz % 1250 == 0 || hz % 3125 == 0) return false;
    // An 8.33 kHz channel is no whole number of hertz, so it is known by the last three digits of
    // the completed text, as in "0118.008333".
    static const char16_t* const k833Endings[] = {u"083", u"166", u"333", u"416",
                                                  u"583", u"666", u"833", u"916"};
    for (const char16_t* ending : k833Endings)
        if (working.endsWith(QStringView(ending))) return false;
    return true;
}

}  // namespace

QString complete_freq_digits(const QString& text, QString* padded) {
    QString out = format_fixed_number(text, 8, 5, padded);
    const qsizetype point = out.indexOf(u'.');
    // The third and fourth decimals decide the tail: "146.5212" has the pair "12", gets "50" and
    // becomes "0146.521250". A pair in no list leaves four decimals.
    const QString pair = point < 0 ? QString() : out.mid(point + 3, 2);
    static const struct {
        const char16_t* pairs[4];
        const char16_t* tail;
    } kTails[] = {
        {{u"00", u"25", u"50", u"75"}, u"00"},     {{u"06", u"31", u"56", u"81"}, u"25"},
        {{u"12", u"37", u"62", u"87"}, u"50"},     {{u"18", u"43", u"68", u"93"}, u"75"},
        {{u"33", u"83", nullptr, nullptr}, u"33"}, {{u"16", u"66", nullptr, nullptr}, u"66"},
    };
    for (const auto& t : kTails)
        for (const char16_t* p : t.pairs)
            if (p && pair == QStringView(p)) return out + QString::fromUtf16(t.tail);
    return out;
}

// text keeps the reading from before the limits and the raster, while the result has them applied;
// frequency_moved in entered_rows.cpp compares the two to report a moved frequency.
QString check_frequency(QString& text, const ListSettings& p) {
    // Other commas are thousands separators, which the cleaning drops.
    if (comma_is_decimal_sign(text)) text.replace(u',', u'.');
    text = clean_freq_text(text);
    if (text.isEmpty()) return {};
    if (!is_plain_number(text)) {
        beep();
        return {};
    }
    text = complete_freq_digits(plain_decimal(text.toDouble()));
    // The completed text has at most six decimals, so it reads to the hertz exactly.
    const std::optional<Frequency> entered = Frequency::from_mhz_text(text);
    std::int64_t hz = entered ? entered->hz() : 0;
    if (hz <= 0) {
        beep();
        return {};
    }
    const std::int64_t limited = apply_band_limits(hz, p);
    // The raster test applies only to a frequency no limit moved, since text still holds the
    // digits entered. Off the raster it goes down to a multiple of 5 kHz: 146.5211 becomes
    // 146.520000.
    if (limited != hz)
        hz = limited;
    else if (off_raster(hz, text))
        hz = hz / 5000 * 5000;
    return Frequency::from_hz(hz).channel_text();
}

QString check_step(QString& text) {
    if (text.isEmpty()) return {};
    text = clean_freq_text(text);
    if (text.isEmpty()) return {};
    double value = val(text);
    // 100.5 passes this test, as its floor is 100, but the raster rule below brings it down to
    // 100.
    if (std::floor(value) > 100) value = 100;
    if (value <= 0) return {};
    double s = value * 1000;
    // Rounded for the raster test alone, so a tiny error in the product does not make a valid step
    // look off the raster.
    const long long r = round_half_even(s);
    if (r % 2500 != 0 && r % 3125 != 0) s = s < 2500 ? 2500 : std::floor(s / 5000) * 5000;
    QString out = format_fixed_number(plain_decimal(s / 1000), 6, 4);
    // Strips the padding of the three integer digits: "005.000" becomes "5.000" and "012.500"
    // becomes "12.500".
    if (out.startsWith(u"00")) out.remove(0, 2);
    if (out.startsWith(u'0')) out.remove(0, 1);
    return out;
}

QString check_offset(QString& text) {
    if (text.isEmpty()) return {};
    text = clean_freq_text(text);
    if (text.isEmpty()) return {};
    double value = val(text);
    // Only whole values above 159 are cut back, so 159.9 keeps its decimals and 160 becomes 159.
    if (std::floor(value) > 159) value = 159;
    QString out = format_fixed_number(plain_decimal(value), 6, 4);
    // At most two zeros go, which leaves one before the point: "000.600" becomes "0.600".
    if (out.startsWith(u"00"))
        out.remove(0, 2);
    else if (out.startsWith(u'0'))
        out.remove(0, 1);
    return out;
}
