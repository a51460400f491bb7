/*
 * Builds the text record of a fixture walk and holds the file helpers the walk uses. The text
 * methods end in line(), which puts placeholders for known folders, spells out control codes and
 * appends one line, so the record does not depend on where the walk ran. Placeholders have to be
 * added before the first output, since text already written is not gone over again. File contents
 * are recorded as a size, a hash and their spelt-out lines, and folders are listed in sorted order
 * to keep two runs comparable.
 */
#include "outputs.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

// The list is sorted again after each addition, so callers may add folders in whatever order suits
// them.
void Outputs::add_placeholder(const QString& path, const QString& name) {
    placeholders_.append({QDir::cleanPath(path), name});
    // The longest path first, so that a folder inside another is named as itself.
    std::stable_sort(placeholders_.begin(), placeholders_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

QString Outputs::placed(QString text) const {
    for (const auto& [path, name] : placeholders_) text.replace(path, name);
    return text;
}

// Counts entries per run of the same kind: lists, lists, card gives lists 2 and card 1. A kind
// that comes back after another one starts a second count.
void Outputs::begin(const QString& kind, const QString& name) {
    if (kinds_.isEmpty() || kinds_.last().first != kind) kinds_.append({kind, 0});
    ++kinds_.last().second;
    line(QStringLiteral("== %1/%2").arg(kind, name));
}

void Outputs::line(const QString& text) {
    // A text's own control codes spelt out, so that each line of the record is one line.
    QString t = placed(text);
    // Goes from the end to the start because each replacement turns one character into four; the
    // positions still to be visited do not shift. A line feed becomes \x0a.
    for (qsizetype i = t.size() - 1; i >= 0; --i)
        if (t[i].unicode() < 0x20)
            t.replace(i, 1, QStringLiteral("\\x%1").arg(t[i].unicode(), 2, 16, QChar(u'0')));
    text_ += t.toUtf8() + '\n';
}

void Outputs::field(const QString& name, const QString& value) {
    line(name + QStringLiteral(": ") + value);
}

void Outputs::numbers(const QString& name, std::initializer_list<long long> values) {
    QStringList texts;
    for (const long long v : values) texts << QString::number(v);
    field(name, texts.join(u' '));
}

namespace {

// Doubles the backslash so that an escape written here cannot be confused with the same characters
// in the file. Bytes from 0x7f up are written as hex, so 0xe9 becomes \xe9 and no text encoding
// has to be assumed.
QString spelt(QByteArrayView bytes) {
    QString s;
    for (const char c : bytes) {
        // Plain char may be signed, in which case 0xe9 would be negative and count as less than
        // 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\')
            s += QStringLiteral("\\\\");
        else if (c == '\t')
            s += QStringLiteral("\\t");
        else if (c == '\r')
            s += QStringLiteral("\\r");
        else if (u < 0x20 || u >= 0x7f)
            s += QStringLiteral("\\x%1").arg(u, 2, 16, QChar(u'0'));
        else
            s += QChar(c);
    }
    return s;
}

}  // namespace

void Outputs::bytes(const QString& name, QByteArray bytes) {
    // Done before hashing, so that neither the size nor the hash changes with the path of the
    // scratch folder. The size given is therefore that of the replaced text.
    for (const auto& [path, placeholder] : placeholders_)
        bytes.replace(path.toUtf8(), placeholder.toUtf8());
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    field(name,
          QStringLiteral("%1 bytes, sha256 %2").arg(bytes.size()).arg(QString::fromLatin1(hash)));
    QList<QByteArray> lines = bytes.split('\n');
    // Splitting leaves an empty last piece after a closing line feed: "a\nb\n" gives "a", "b" and
    // "", and the last is dropped. Empty content gives a single empty piece, so it ends up with no
    // lines and without the remark below.
    const bool ends_in_line_end = lines.last().isEmpty();
    if (ends_in_line_end) lines.removeLast();
    for (const QByteArray& l : lines) line(QStringLiteral("  | ") + spelt(l));
    if (!bytes.isEmpty() && !ends_in_line_end) line(QStringLiteral("  (no line end at the end)"));
}

void Outputs::folder_files(const QString& name, const QString& folder) {
    for (const QString& file : fixture_files(folder, QString()))
        bytes(name + u'/' + file, file_bytes(folder + u'/' + file));
}

// Searches below folder, but returns paths relative to root, such as "card/index_a.cfg" for the
// folder "card". An empty suffix list lets all files through; suffixes must be given in lower
// case, as the file's own is lowered before the comparison.
QStringList fixture_files(const QString& root, const QString& folder, const QStringList& suffixes) {
    const QString top = folder.isEmpty() ? root : root + u'/' + folder;
    QStringList files;
    QDirIterator it(top, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!suffixes.isEmpty() && !suffixes.contains(QFileInfo(path).suffix().toLower())) continue;
        files << QDir(root).relativeFilePath(path);
    }
    // The directory iterator promises no order, and the record must not change with the file
    // system.
    std::sort(files.begin(), files.end());
    return files;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray file_bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool put_file(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Deletes whatever is at the path, contents included, before making it anew, so it is only for
// folders the walk owns.
QString fresh_folder(const QString& path) {
    QDir(path).removeRecursively();
    QDir().mkpath(path);
    return path;
}
