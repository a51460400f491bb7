#include "platform/ansi_codec.h"

#include <QStringEncoder>
#include <array>

namespace {

// Bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

QChar ansi_to_unicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) return QChar(kHigh[byte - 0x80]);
    return QChar(static_cast<char16_t>(byte));
}

int unicode_to_ansi(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] == u) return 0x80 + i;
    return -1;
}

QString decode_ansi(QByteArrayView bytes) {
    // Nothing to decode: the changes below would make an empty string of its own to change.
    if (bytes.isEmpty()) return QStringLiteral("");
    // Latin-1 is the code page but for 0x80..0x9F: a whole list file decodes in one pass of
    // Qt's own conversion and one pass over those 32 bytes.
    QString out = QString::fromLatin1(bytes);
    // Most of what the files hold is ASCII, which Qt's own pass tells at once.
    if (QtPrivate::isAscii(QLatin1StringView(bytes))) return out;
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    for (qsizetype i = 0; i < out.size(); ++i)
        if (char16_t(d[i] - 0x80) < 0x20) d[i] = kHigh[d[i] - 0x80];
    return out;
}

QByteArray encode_ansi(const QString& text) {
    QByteArray out;
    append_ansi(out, text);
    return out;
}

void append_ansi(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* d = out.data() + start;
    // ASCII, most of what the files hold, is its own byte in the code page and in Latin-1: Qt's
    // own conversion takes a line of it in one pass, where a character at a time was much of a
    // write's time in the fuzz build. A short text costs less as it is.
    if (text.size() >= 32 && QtPrivate::isAscii(text)) {
        QStringEncoder(QStringEncoder::Latin1).appendToBuffer(d, text);
        return;
    }
    const char16_t* s = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = s[i];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            d[i] = static_cast<char>(u);
        } else {
            const int b = unicode_to_ansi(QChar(u));
            d[i] = static_cast<char>(b < 0 ? '?' : b);
        }
    }
}

bool is_file_text_char(QChar c) {
    const char16_t u = c.unicode();
    const bool control = u < 0x20 || (u >= 0x7F && u <= 0x9F);
    return !control && unicode_to_ansi(c) >= 0;
}

QString clean_file_text(QStringView text) {
    return clean_file_text(text, {});
}

QString clean_file_text(QStringView text, QStringView keep) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text)
        if (is_file_text_char(c) || keep.contains(c)) out += c;
    return out;
}

namespace {

QChar within_code_page(QChar c, QChar changed) {
    return unicode_to_ansi(changed) >= 0 ? changed : c;
}

}  // namespace

QChar upper_in_code_page(QChar c) {
    return within_code_page(c, c.toUpper());
}

QChar lower_in_code_page(QChar c) {
    return within_code_page(c, c.toLower());
}

QString upper_in_code_page(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) c = upper_in_code_page(c);
    return out;
}

QString lower_in_code_page(QStringView text) {
    QString out = text.toString();
    for (QChar& c : out) c = lower_in_code_page(c);
    return out;
}
