/*
 * Converts whole numbers between decimal and hexadecimal text, keeping "nothing to show" (an empty
 * string) apart from "cannot be read" (nullopt).
 */
#include "tools/dec_hex.h"

#include "core/number_text.h"

std::optional<QString> decimal_to_hex(const QString& text) {
    if (text.isEmpty()) return QString();
    quint64 value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        const quint64 digit = c.unicode() - u'0';
        // A pasted run too long for 64 bits cannot be read either.
        if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
        // For "255" the value runs 2, 25, 255, which comes out as "FF".
        value = value * 10 + digit;
    }
    return QString::number(value, 16).toUpper();
}

std::optional<QString> hex_to_decimal(const QString& text) {
    if (text.isEmpty()) return QString();
    if (text.count(u' ') == text.size()) return QStringLiteral("0");
    const HexNumber n = hex_to_number(text);
    switch (n.kind) {
        case HexNumber::Kind::Number:
            // Format 'f' without decimals gives plain digits, where the default format would turn
            // to an exponent for large values.
            return QString::number(n.value, 'f', 0);
        case HexNumber::Kind::Empty:
            return QString();
        case HexNumber::Kind::Invalid:
            break;
    }
    return std::nullopt;
}
