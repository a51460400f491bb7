#include "core/frequency.h"

#include <algorithm>
#include <limits>

#include "core/value_text.h"
#include "platform/numbers.h"

namespace {

constexpr int kMhzDecimals = 6;

// The value of a run of decimal digits, or none beyond 64 bits.
std::optional<std::int64_t> whole_number(QStringView digits) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t v = 0;
    for (QChar c : digits) {
        const int d = c.unicode() - u'0';
        if (v > (kMax - d) / 10) return std::nullopt;
        v = v * 10 + d;
    }
    return v;
}

// The leading number of a frequency text: leading blanks only, and no exponent or radix
// prefix, for a letter after the digits makes the text no frequency.
LeadingNumber scan_frequency(QStringView text, QChar decimal_sign) {
    return scan_leading_number(text, {.skip = LeadingNumberRules::Skip::LeadingBlanks,
                                      .exponent = false,
                                      .radix_prefix = false,
                                      .decimal_sign = decimal_sign});
}

bool is_whole_unsigned(const LeadingNumber& n) {
    return n.sign.isNull() && n.has_digits() && n.rest.isEmpty();
}

// MHz with all six decimals and no zeros in front ("146.520000", "0.500000"): the text every
// MHz layout is cut from.
QString six_decimal_mhz_text(std::int64_t hz) {
    if (hz < 0) return u'-' + six_decimal_mhz_text(-hz);
    return QString::number(hz / kHzPerMHz) + u'.' + pad_number(hz % kHzPerMHz, kMhzDecimals);
}

// Digits, a point and digits ("146.520000"), the form of every channel line, read without the
// scan's rules; none for any other form. The decimals past the sixth are dropped, as the scan
// drops them.
std::optional<Frequency> from_plain_mhz_text(QStringView text) {
    constexpr qsizetype kMostWholeDigits = 12;  // far inside 64 bits once in hertz
    const qsizetype point = text.indexOf(u'.');
    if (point < 1 || point > kMostWholeDigits || point + 1 >= text.size()) return std::nullopt;
    std::int64_t mhz = 0, below_mhz = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i == point) continue;
        const int d = text[i].unicode() - u'0';
        if (d < 0 || d > 9) return std::nullopt;
        if (i < point)
            mhz = mhz * 10 + d;
        else if (i - point <= kMhzDecimals)
            below_mhz = below_mhz * 10 + d;
    }
    for (qsizetype n = text.size() - point - 1; n < kMhzDecimals; ++n) below_mhz *= 10;
    return Frequency::from_hz(mhz * kHzPerMHz + below_mhz);
}

}  // namespace

bool comma_is_decimal_sign(QStringView text) {
    return text.count(u',') == 1 && !text.contains(u'.');
}

std::optional<Frequency> Frequency::from_hz_text(QStringView text) {
    // Plain digits are what a list file holds; they need none of the scan's rules.
    const bool plain = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    if (plain) {
        const std::optional<std::int64_t> hz = whole_number(text);
        return hz ? std::optional(Frequency(*hz)) : std::nullopt;
    }
    const LeadingNumber n = scan_frequency(text, u'.');
    if (!is_whole_unsigned(n) || n.decimal_sign) return std::nullopt;
    const std::optional<std::int64_t> hz = whole_number(n.whole);
    if (!hz) return std::nullopt;
    return Frequency(*hz);
}

std::optional<Frequency> Frequency::from_mhz_text(QStringView text) {
    if (const std::optional<Frequency> f = from_plain_mhz_text(text)) return f;
    const LeadingNumber n = scan_frequency(text, comma_is_decimal_sign(text) ? u',' : u'.');
    if (!is_whole_unsigned(n)) return std::nullopt;
    const std::optional<std::int64_t> mhz = whole_number(n.whole);
    const std::int64_t below_mhz =
        n.fraction.left(kMhzDecimals).leftJustified(kMhzDecimals, u'0').toLongLong();
    if (!mhz || *mhz > (std::numeric_limits<std::int64_t>::max() - below_mhz) / kHzPerMHz)
        return std::nullopt;
    return Frequency(*mhz * kHzPerMHz + below_mhz);
}

QString Frequency::hz_text() const {
    return QString::number(hz_);
}

QString Frequency::channel_text() const {
    // The site layout less its first zero, and less the next two as well when both are zeros
    // (below 10 MHz).
    QString out = site_text();
    if (out.startsWith(u'0')) out.remove(0, 1);
    if (out.startsWith(u"00")) out.remove(0, 2);
    return out;
}

QString Frequency::site_text() const {
    // Four places before the point hold every frequency below 10 GHz, what a list is made of:
    // written digit by digit, as the general layout below would lay them out.
    constexpr std::int64_t kFourPlaces = 10'000 * kHzPerMHz;
    if (hz_ >= 0 && hz_ < kFourPlaces) {
        char16_t text[11];
        std::int64_t mhz = hz_ / kHzPerMHz, rest = hz_ % kHzPerMHz;
        for (int i = 3; i >= 0; --i, mhz /= 10) text[i] = char16_t(u'0' + mhz % 10);
        text[4] = u'.';
        for (int i = 10; i >= 5; --i, rest /= 10) text[i] = char16_t(u'0' + rest % 10);
        return QString(reinterpret_cast<const QChar*>(text), 11);
    }
    return format_fixed_number(six_decimal_mhz_text(hz_), 10, 5);
}
