#include "listfiles/kept_records.h"

#include "platform/numbers.h"

namespace {
const QString kPrefix = QStringLiteral("XRC-");
const QString kRecord = QStringLiteral("REC");
const QString kTail = QStringLiteral("TAIL");
}  // namespace

QString kept_key(int system, int number) {
    return kPrefix + pad_number(system, 3) + u'-' + pad_number(number, 4);
}

bool is_kept_key(const QString& key) {
    return key.startsWith(kPrefix);
}

QString kept_text(const KeptRecord& r) {
    return QStringLiteral("XRC,") + r.anchor + u',' +
           (r.kind == KeptRecord::Kind::Tail ? kTail : kRecord) + u',' + r.tokens.join(u',');
}

std::optional<KeptRecord> parse_kept(const QString& text) {
    const QStringList f = text.split(u',');
    if (f.size() < 4 || f[0] != QStringLiteral("XRC")) return std::nullopt;
    KeptRecord r;
    r.anchor = f[1];
    if (f[2] == kTail)
        r.kind = KeptRecord::Kind::Tail;
    else if (f[2] == kRecord)
        r.kind = KeptRecord::Kind::Record;
    else
        return std::nullopt;
    r.tokens = f.mid(3);
    return r;
}

QString channel_anchor(const QString& group_key, int line) {
    return group_key + u'#' + QString::number(line);
}
