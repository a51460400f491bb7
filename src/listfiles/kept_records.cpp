#include "listfiles/kept_records.h"

#include "core/csv_fields.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"

namespace {
const QString kPrefix = QStringLiteral("XRC-");
const QString kRecord = QStringLiteral("REC");
const QString kTail = QStringLiteral("TAIL");

}  // namespace

// In one string: a large list keeps thousands of records.
QString kept_key(int system, int number) {
    QString key;
    key.reserve(kPrefix.size() + 8);
    key += kPrefix;
    append_padded_number(key, system, 3);
    key += u'-';
    append_padded_number(key, number, 4);
    return key;
}

bool is_kept_key(const QString& key) {
    return key.startsWith(kPrefix);
}

QString kept_text(const KeptRecord& r) {
    return QStringLiteral("XRC,") + r.anchor + u',' +
           (r.kind == KeptRecord::Kind::Tail ? kTail : kRecord) + u',' + r.tokens.join(u',');
}

QString kept_text(QStringView anchor, KeptRecord::Kind kind, QByteArrayView record) {
    const QString& tag = kind == KeptRecord::Kind::Tail ? kTail : kRecord;
    QString text;
    text.reserve(4 + anchor.size() + 1 + tag.size() + 1 + record.size());
    text += QLatin1String("XRC,");
    text += anchor;
    text += u',';
    text += tag;
    text += u',';
    const qsizetype at = text.size();
    // A record in ASCII without commas, as most are, is its bytes with the TABs made commas:
    // Qt's own passes take it, where a character at a time was much of a foreign list's read.
    if (QtPrivate::isAscii(QLatin1StringView(record)) && !record.contains(',') &&
        !QStringView(text).contains(u'\t')) {
        text += QLatin1StringView(record);
        text.replace(u'\t', u',');
        return text;
    }
    text.resize(at + record.size());
    char16_t* d = reinterpret_cast<char16_t*>(text.data()) + at;
    // The file's TABs part the tokens, which the comma form parts by commas, and a token's
    // own commas are held as TAB: the two trade places. No other byte decodes to either.
    for (const char byte : record) {
        const char16_t c = ansi_to_unicode(static_cast<unsigned char>(byte)).unicode();
        *d++ = c == u'\t' ? u',' : (c == u',' ? kValueComma : c);
    }
    return text;
}

std::optional<KeptView> parse_kept(QStringView text) {
    // The fields text.split(u',') gives: "XRC", the anchor, the kind, then the tokens.
    qsizetype commas[3];
    qsizetype from = 0;
    for (qsizetype& at : commas) {
        at = text.indexOf(u',', from);
        if (at < 0) return std::nullopt;
        from = at + 1;
    }
    if (text.first(commas[0]) != QStringView(u"XRC")) return std::nullopt;
    KeptView r;
    r.anchor = text.sliced(commas[0] + 1, commas[1] - commas[0] - 1);
    const QStringView kind = text.sliced(commas[1] + 1, commas[2] - commas[1] - 1);
    if (kind == kTail)
        r.kind = KeptRecord::Kind::Tail;
    else if (kind == kRecord)
        r.kind = KeptRecord::Kind::Record;
    else
        return std::nullopt;
    r.tokens = text.sliced(commas[2] + 1);
    return r;
}

// In one string: every record kept after a channel line is anchored to it.
QString channel_anchor(const QString& group_key, int line) {
    QString anchor;
    anchor.reserve(group_key.size() + 12);
    anchor += group_key;
    anchor += u'#';
    append_padded_number(anchor, line, 1);
    return anchor;
}
