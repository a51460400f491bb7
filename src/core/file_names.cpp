/*
 * Takes names apart at their extension and builds names that stay within a byte limit.
 * has_extension decides what counts as an extension, without_extension cuts only what it accepts,
 * and the list functions use both with "hpd".
 */
#include "core/file_names.h"

#include <QFile>
#include <algorithm>

namespace {

const QString kListExtension = QStringLiteral("hpd");
const QString kCompanionExtension = QStringLiteral(".hpi");

}  // namespace

QString cut_to_name_bytes(const QString& text, int max_bytes) {
    if (QFile::encodeName(text).size() <= max_bytes) return text;
    // Whole characters from the front while they fit; a surrogate pair is one character.
    QString out;
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate at the very end has no partner and is taken alone, which keeps the step
        // inside the text.
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        bytes += QFile::encodeName(character).size();
        if (bytes > max_bytes) break;
        out += character;
        i += length;
    }
    return out;
}

bool has_extension(const QString& name, QStringView extension) {
    // For "a.hpd" this is 5 - 3 - 1 = 1, the place of the dot; it is negative when the name is too
    // short.
    const qsizetype dot = name.size() - extension.size() - 1;
    return dot >= 0 && name[dot] == u'.' &&
           QStringView(name).mid(dot + 1).compare(extension, Qt::CaseInsensitive) == 0;
}

QString without_extension(const QString& name, QStringView extension) {
    return has_extension(name, extension) ? name.left(name.size() - extension.size() - 1) : name;
}

QString numbered_file_name(const QString& stem, const QString& extension, int number) {
    const QString tail = (number >= 2 ? u'_' + QString::number(number) : QString()) + extension;
    const qsizetype tail_bytes = QFile::encodeName(tail).size();
    // The tail is never cut: "_2.qxf" takes 6 bytes and leaves 249 for the stem, and a tail over
    // the limit leaves the stem empty.
    return cut_to_name_bytes(stem, int(std::max<qsizetype>(0, kMaxNameBytes - tail_bytes))) + tail;
}

ListFilePaths list_file_paths(const QString& chosen) {
    if (chosen.isEmpty()) return {};
    const QString name = without_extension(chosen, kListExtension);
    // A shorter name means an extension was cut, so "A.HPD" stays as it is and its companion is
    // "A.hpi".
    return {name.size() < chosen.size() ? chosen : chosen + u'.' + kListExtension,
            name + kCompanionExtension};
}

QString list_name_of_file(const QString& file_name) {
    return without_extension(file_name, kListExtension);
}

bool has_list_extension(const QString& name) {
    return has_extension(name, kListExtension);
}
