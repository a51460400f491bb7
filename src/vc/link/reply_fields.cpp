// The fields of a reply as the display decoding reads them: cut at its commas, without the
// line ends a field may carry, and the small text operations the decoders share.

#include <QByteArrayView>
#include <cstring>
#include <string_view>

#include "vc/link/sds_display.h"

// A reply with n commas gives n + 1 fields, so "STS,," gives three and an empty reply one empty
// field. After a trailing comma start equals the size, and the size test then keeps memchr from
// running.
ReplyFields::ReplyFields(QByteArrayView reply) {
    qsizetype start = 0;
    for (;;) {
        const char* comma = reply.size() > start
                                ? static_cast<const char*>(std::memchr(
                                      reply.data() + start, ',', size_t(reply.size() - start)))
                                : nullptr;
        const qsizetype end = comma ? comma - reply.data() : reply.size();
        fields_.append(reply.sliced(start, end - start));
        if (!comma) break;
        start = end + 1;
    }
}

// The result views either f or storage, so both must outlive it, and storage must not be reused
// while the result is still needed.
QByteArrayView without_line_ends(QByteArrayView f, QByteArray& storage) {
    if (!f.contains('\r') && !f.contains('\n')) return f;
    storage.clear();
    for (const char c : f)
        if (c != '\r' && c != '\n') storage += c;
    return storage;
}

QByteArrayView ReplyFields::text(qsizetype i, QByteArray& storage) const {
    return without_line_ends((*this)[i], storage);
}

// Equal text leaves kept and its allocation alone. The empty case skips memcmp, since an empty
// view may have a null pointer.
void keep_text(QByteArray& kept, QByteArrayView value) {
    if (kept.size() == value.size() &&
        (value.isEmpty() || std::memcmp(kept.constData(), value.data(), size_t(value.size())) == 0))
        return;
    kept = value.toByteArray();
}

bool text_holds(QByteArrayView text, QByteArrayView part) {
    return std::string_view(text.data(), size_t(text.size()))
               .find(std::string_view(part.data(), size_t(part.size()))) != std::string_view::npos;
}

QByteArrayView text_mid(QByteArrayView text, qsizetype pos, qsizetype n) {
    if (pos < 0) {
        // The part before the start uses up length: pos -2 with n 5 gives the first 3 bytes. The
        // floor of 0 matters, because a negative n means up to the end.
        if (n >= 0) n = qMax<qsizetype>(0, n + pos);
        pos = 0;
    }
    if (pos >= text.size()) return {};
    const qsizetype rest = text.size() - pos;
    return text.sliced(pos, n < 0 || n > rest ? rest : n);
}
