// A file line's tokens and the program's comma form of them (record_codec.h): TAB and comma
// are single bytes of the code page, which trade places between the two forms.

#include <algorithm>

#include "core/csv_fields.h"
#include "listfiles/record_codec.h"
#include "platform/ansi_codec.h"

QStringList split_list_line(const QString& line) {
    if (!line.contains(u',')) return line.split(u'\t');
    return swap_tabs_and_commas(line).split(u',');
}

QString join_list_line(const QStringList& tokens) {
    // The separators are the TABs put between the tokens; a TAB inside a token is one of its
    // commas, so each token is turned back on its own.
    if (std::none_of(tokens.begin(), tokens.end(),
                     [](const QString& t) { return t.contains(kValueComma); }))
        return tokens.join(u'\t');
    QStringList file_tokens = tokens;
    for (QString& t : file_tokens) t.replace(kValueComma, u',');
    return file_tokens.join(u'\t');
}

QString list_token_text(QByteArrayView token) {
    QString t = decode_ansi(token);
    if (token.contains(',')) t.replace(u',', kValueComma);
    return t;
}

QStringList list_tokens(QByteArrayView line) {
    // split_list_line(decode_ansi(line)) a token at a time: TAB and comma are single bytes
    // of the code page, so each token decodes alone, and the whole line is never made.
    QStringList out;
    out.reserve(std::count(line.begin(), line.end(), '\t') + 1);
    for (qsizetype start = 0;;) {
        const qsizetype tab = line.indexOf('\t', start);
        out << list_token_text(line.sliced(start, (tab < 0 ? line.size() : tab) - start));
        if (tab < 0) return out;
        start = tab + 1;
    }
}

QString list_comma_line(QByteArrayView line) {
    // A line in ASCII without commas, as most are, is its bytes with the TABs made commas.
    if (QtPrivate::isAscii(QLatin1StringView(line)) && !line.contains(','))
        return QString::fromLatin1(line).replace(u'\t', u',');
    // The file's TABs part the tokens, which the comma form parts by commas, and a token's own
    // commas are held as TAB: the two trade places. No other byte decodes to either.
    QString text(line.size(), Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(text.data());
    for (const char byte : line) {
        const char16_t c = ansi_to_unicode(static_cast<unsigned char>(byte)).unicode();
        *d++ = c == u'\t' ? u',' : (c == u',' ? kValueComma : c);
    }
    return text;
}
