#include "dbfind/text_fold.h"

#include <algorithm>

#include "platform/ansi_codec.h"

// Names and search text must both be folded here or by append_folded, since they are compared as
// bytes.
QByteArray folded_text(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        kept += c;
    }
    return kept.toCaseFolded().toUtf8();
}

void append_folded(QByteArray& out, QByteArrayView ansi) {
    // ASCII holds no combining marks and folds only A to Z, so the short path below gives the same
    // bytes as folded_text would.
    const bool ascii =
        std::all_of(ansi.begin(), ansi.end(), [](char c) { return uchar(c) < 0x80; });
    if (!ascii) {
        out += folded_text(decode_ansi(ansi));
        return;
    }
    const qsizetype start = out.size();
    out.resize(start + ansi.size());
    char* to = out.data() + start;
    for (const char c : ansi) *to++ = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
