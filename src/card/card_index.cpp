/*
 * Turns the card's index, "f_list.cfg" in the "favorites_lists" folder, into rows and back into
 * lines, and writes and backs up that file. read_card_index sorts its lines into rows, lines
 * passed over with a reason, and lines waiting for a missing file. On the way out card_index_lines
 * formats the rows and write_card_index puts the lines in place. backup_card_index copies the
 * index as it stands on the card, so it has to run before the write to keep the old one. The
 * number in a list's file name is the key that ties rows and waiting lines together.
 */
#include "card/card_index.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "card/card_files.h"
#include "core/file_helpers.h"
#include "listfiles/config_index.h"
#include "listfiles/list_guard.h"
#include "listfiles/value_maps.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

QString on_off(bool on) {
    return on ? QStringLiteral("On") : QStringLiteral("Off");
}

// A link in the place of a card's file may lead off the card, and is never written through: it
// is replaced by the file only on the user's yes, what it leads to staying as it is. False
// after a No, the result saying why nothing was written.
bool may_replace_link(CardWriteResult& result) {
    // A regular file, or no file yet, passes without a question.
    if (!QFileInfo(result.file).isSymLink()) return true;
    const QString end = QDir::toNativeSeparators(link_end_path(result.file));
    if (confirm_list_write(card_link_question(result.file))) return true;
    result.ok = false;
    result.reason = QStringLiteral("it is a link to \"%1\", which stays as it is").arg(end);
    return false;
}

// Writes the card's file whole, replacing a link in its place (see may_replace_link).
void write_card_bytes(CardWriteResult& result, const QByteArray& bytes) {
    if (!may_replace_link(result)) return;
    FileWriteError error;
    // One file is handed over, so a count other than 1 means it was not written.
    if (write_kept_files({{result.file, bytes, false}}, &error) != 1) {
        result.ok = false;
        result.reason = error.text;
    }
}

}  // namespace

QString card_link_question(const QString& path) {
    // Both paths go into one arg call, which fills the places in a single pass. A "%1" inside a
    // path is then not taken for a place to fill.
    return QStringLiteral(
               "The file \"%1\" is a link to \"%2\", not a file of the card.\rReplace "
               "the link with the file? \"%2\" stays as it is.")
        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(link_end_path(path)));
}

// The two key sets live in their own members, and card_list_row leaves their columns unfilled.
// They are turned into text here, on a copy, so the row itself keeps the sets as its source.
QStringList shown_columns(const CardListRow& row) {
    QStringList columns = row.columns;
    columns[CardColumn::kStartupKeys] = row.startup_keys.digits();
    columns[CardColumn::kQuickKeys] = row.quick_keys.digits();
    return columns;
}

// Index fields are separated by tabs and records by line ends, so one of these inside a name would
// shift the fields or split the line. They are removed without a space in their place: "A", tab,
// "B" becomes "AB".
QString without_line_breaks(QString text) {
    text.remove(u'\t');
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

QString favorites_folder(const QString& card_folder) {
    return card_folder.isEmpty() ? QString()
                                 : find_entry_nocase(card_folder, QStringLiteral("favorites_lists"),
                                                     EntryKind::Folder);
}

QString card_list_path(const QString& card_folder, const QString& file) {
    return card_folder.isEmpty()
               ? QString()
               : find_entry_nocase(favorites_folder(card_folder), file, EntryKind::File);
}

QString card_index_path(const QString& card_folder) {
    return card_list_path(card_folder, QStringLiteral("f_list.cfg"));
}

QString card_index_backup_path(const QString& card_folder) {
    return card_list_path(card_folder, QStringLiteral("f_list.bac"));
}

// 12 gives "a-000012". The padding to six digits makes the keys sort as text in the order of their
// numbers.
QString card_list_key(int number) {
    return QStringLiteral("a-") + QStringLiteral("%1").arg(number, 6, 10, QChar(u'0'));
}

// "f_000012.hpd" gives 12, and so does "f_12.hpd", whose six characters are "12.hpd". A name
// without a digit at that place gives 0. Six digits at most always fit an int.
int list_number_of_file(const QString& file) {
    // The leading digits of the six characters, as a lenient number reading takes them.
    const QString six = file.mid(2, 6);
    qsizetype end = 0;
    while (end < six.size() && six[end] >= u'0' && six[end] <= u'9') ++end;
    return end == 0 ? 0 : six.left(end).toInt();
}

// 12 gives "f_000012.hpd". Numbers up to 999 keep the name at the twelve characters
// is_numbered_list_file asks for; 1000 would make it thirteen.
QString new_list_file_name(int number) {
    return QStringLiteral("f_000") + QStringLiteral("%1").arg(number, 3, 10, QChar(u'0')) +
           QStringLiteral(".hpd");
}

// Takes the lowest free number from 1, so gaps left by removed lists are filled first. No value
// comes back when each number up to last is taken.
std::optional<int> free_list_number(const std::function<bool(int)>& taken, int last) {
    for (int n = 1; n <= last; ++n)
        if (!taken(n)) return n;
    return std::nullopt;
}

QStringList unindexed_list_files(const QString& list_folder, const QStringList& named,
                                 const std::function<bool(const QString&)>& is_list_file) {
    // Names are compared in lower case, so a file that the index spells in another case is not
    // reported as unindexed.
    QSet<QString> known;
    for (const QString& file : named) known.insert(file.toLower());
    QStringList files;
    if (list_folder.isEmpty()) return files;
    for (const QString& file : QDir(list_folder).entryList(QDir::Files, QDir::Name))
        if (is_list_file(file) && !known.contains(file.toLower())) files << file;
    return files;
}

bool is_numbered_list_file(const QString& file) {
    // Twelve characters are "f_", six digits and ".hpd", so the digit test covers exactly what
    // lies between prefix and ending.
    return file.size() == 12 && file.startsWith(QStringLiteral("f_"), Qt::CaseInsensitive) &&
           is_digit_run(file.mid(2, 6), 6) &&
           file.endsWith(QStringLiteral(".hpd"), Qt::CaseInsensitive);
}

// Builds an index line and parses it, so that an orphan becomes a row in the same way as an
// indexed list. "f_000012.hpd" is named "Orphan 000012". The four values are location, monitor,
// quick key and number tag, in the order format_f_list_line writes them: just monitor is on.
CardListRow orphan_row(const QString& file, const QString& card_folder) {
    const FListLine line = parse_f_list_line(QStringLiteral("F-List\tOrphan ") + file.mid(2, 6) +
                                             u'\t' + file + QStringLiteral("\tOff\tOn\tOff\tOff"));
    return card_list_row(line, card_folder);
}

CardListRow card_list_row(const FListLine& line, const QString& card_folder) {
    using namespace CardColumn;
    const int number = list_number_of_file(line.file);
    CardListRow row;
    row.key = card_list_key(number);
    row.columns[kName] = line.name;
    row.columns[kFile] = line.file;
    // Unknown text falls to a default that differs by field: monitor is on unless it says "Off",
    // location is off unless it says "On". format_f_list_line applies the same defaults when
    // writing.
    row.columns[kMonitor] = on_off(line.monitor != QStringLiteral("Off"));
    row.columns[kLocation] = on_off(line.location == QStringLiteral("On"));
    row.columns[kQuickKey] = line.quick_key;
    row.columns[kNumberTag] = line.number_tag;
    row.startup_keys = line.startup_keys;
    row.quick_keys = line.quick_keys;
    row.columns[kIndex] = QString::number(number);
    // The full path as found on the card, in the card's own spelling, while kFile keeps the name
    // as the index line gives it.
    row.columns[kOriginalFile] = card_list_path(card_folder, line.file);
    return row;
}

// When the file can't be read, opened stays false, and refused says why if the reader turned it
// down. An index that opened may still give no rows, so callers have to look at opened to tell the
// two apart.
CardIndex read_card_index(const QString& card_folder) {
    CardIndex index;
    const CardLinesRead read =
        read_card_lines(card_index_path(card_folder), card_file_lines::kIndex);
    index.refused = read.refused;
    const auto& lines = read.lines;
    if (!lines) return index;
    index.opened = true;
    const FolderEntries files(favorites_folder(card_folder), EntryKind::File);
    QSet<QString> keys;
    // The first two lines are the TargetModel and FormatVersion headers that card_index_lines
    // writes.
    for (qsizetype i = 2; i < lines->size(); ++i) {
        const QString& text = lines->at(i);
        if (!is_f_list_line(text, true)) continue;
        // Named by its file, whose list is then no orphan of the card.
        if (const QString damage = card_line_damage(text); !damage.isEmpty()) {
            index.passed_over.push_back({parse_f_list_line(text).file.left(64),
                                         QStringLiteral("line %1: ").arg(i + 1) + damage});
            continue;
        }
        const FListLine line = parse_f_list_line(text);
        // Tested before the name is looked up, so a field that is not a plain file name doesn't
        // reach the folder search.
        if (!is_bare_file_name(line.file)) {
            index.passed_over.push_back({line.file, QStringLiteral("not a file name")});
            continue;
        }
        if (const QFileInfo list(files.find(line.file)); !list.isFile()) {
            // A FIFO or a folder under the name is told as what it is; its line waits as a
            // line whose file has not landed yet.
            index.passed_over.push_back({line.file, list.exists() ? not_a_file_text(list.filePath())
                                                                  : QStringLiteral("missing")});
            // The line is kept word for word, so that it can go back into an index unchanged. Its
            // key is not added to keys, so a later line with the same number can still become a
            // row.
            index.waiting.push_back({card_list_key(list_number_of_file(line.file)), text});
            continue;
        }
        CardListRow row = card_list_row(line, card_folder);
        // The first line with a number wins. Keys come from the number and not from the name, so
        // "f_000012.hpd" and "f_12.hpd" collide as "a-000012", as do two names without digits.
        if (keys.contains(row.key)) {
            index.passed_over.push_back({line.file, QStringLiteral("list number used twice")});
            continue;
        }
        keys.insert(row.key);
        index.rows.push_back(row);
    }
    return index;
}

// A waiting line whose number is among keys is left out, because a list now holds that number and
// two lines for it would clash at the next reading.
QStringList waiting_lines(const QList<WaitingIndexLine>& waiting, const QStringList& keys) {
    QStringList lines;
    for (const WaitingIndexLine& line : waiting)
        if (!keys.contains(line.key)) lines << line.text;
    return lines;
}

IndexColumns card_index_columns() {
    using namespace CardColumn;
    return {kName,
            {{kName, QStringLiteral("name")},
             {kLocation, QStringLiteral("location")},
             {kMonitor, QStringLiteral("monitor")},
             {kQuickKey, QStringLiteral("quick key")},
             {kNumberTag, QStringLiteral("number tag")},
             {kStartupKeys, QStringLiteral("start-up keys")},
             {kQuickKeys, QStringLiteral("quick keys")}}};
}

QString index_tag(bool ubcdx36_folder, bool ubcd3600_model) {
    // The folder is tested first and decides when both flags are set. The tags differ by one
    // character: a space at the end, or a digit 1 in place of the "l".
    if (ubcdx36_folder) return QStringLiteral("F-List ");
    if (ubcd3600_model) return QStringLiteral("F-1ist");
    return QStringLiteral("F-List");
}

QString clean_quick_key(const QString& text) {
    const QString t = text.trimmed();
    // The trip through a number drops a leading zero: "07" becomes "7". Text that isn't a number,
    // such as "x", becomes "Off".
    return is_digit_run(t, 2) ? QString::number(t.toInt()) : QStringLiteral("Off");
}

// Changes the row as well as returning its line: the cleaned quick key and number tag are stored
// back, so the row holds what was written. The name, location and monitor are corrected in the
// line alone.
QString format_f_list_line(CardListRow& row, int position, const QString& tag) {
    using namespace CardColumn;
    QString name = without_line_breaks(row.column(kName));
    // Tested after the cleaning, so a name made up of tabs counts as empty too. The third row
    // would then be written as "New system 3".
    if (name.isEmpty()) name = QStringLiteral("New system ") + QString::number(position);
    const QString location = row.column(kLocation) == QStringLiteral("On") ? QStringLiteral("On")
                                                                           : QStringLiteral("Off");
    const QString monitor = row.column(kMonitor) == QStringLiteral("Off") ? QStringLiteral("Off")
                                                                          : QStringLiteral("On");
    row.columns[kQuickKey] = clean_quick_key(row.column(kQuickKey));
    row.columns[kNumberTag] = clean_number_tag(row.column(kNumberTag));
    QStringList fields{tag,
                       name,
                       without_line_breaks(row.column(kFile)),
                       location,
                       monitor,
                       row.columns[kQuickKey],
                       row.columns[kNumberTag]};
    return (fields + f_list_key_fields(row.startup_keys, row.quick_keys)).join(u'\t');
}

QStringList card_index_lines(QList<CardListRow>& rows, const QString& tag) {
    QStringList lines{QStringLiteral("TargetModel\tBCDx36HP"),
                      QStringLiteral("FormatVersion\t1.00")};
    // Rows are numbered from 1 for the substitute names, and their order here is the order of the
    // lists in the index.
    for (qsizetype i = 0; i < rows.size(); ++i)
        lines << format_f_list_line(rows[i], int(i + 1), tag);
    return lines;
}

QString write_error_text(const CardWriteResult& result) {
    return QStringLiteral("Error: ") + result.file + QStringLiteral(" was not written: ") +
           result.reason;
}

QString list_not_written_text(const QString& name, const QString& file, const QString& reason) {
    return QStringLiteral("The list \"%1\" was not written to the card as %2: %3")
        .arg(name, file, reason);
}

// Fits only a save that stopped before it changed anything on the card, since the text tells the
// user so.
QString card_save_failure_text(const QString& name, const QString& path, const QString& reason) {
    return list_not_written_text(name, QDir::toNativeSeparators(path), reason) +
           QStringLiteral(
               "\rNothing was written: the card's lists and its index are as they "
               "were.");
}

// Writes any list of lines, not just an index: rewrite_scanner_profile sends the scanner's profile
// through here, so nothing in it may depend on index content. A missing folder is created first.
CardWriteResult write_card_index(const QString& path, const QStringList& lines) {
    CardWriteResult result;
    result.file = path;
    if (path.isEmpty()) {
        result.ok = false;
        result.reason = QStringLiteral("no card folder");
        return result;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        result.ok = false;
        result.reason = QStringLiteral("the folder cannot be created");
        return result;
    }
    // Staged beside the index as a list file is ("<file>.<word>.saving", locked while the
    // write runs), so that the card window's reading tells what a write cut short left there.
    write_card_bytes(result, text_lines_bytes(lines));
    sync_folder(folder);
    return result;
}

CardWriteResult backup_card_index(const QString& card_folder) {
    CardWriteResult result;
    result.file = card_index_backup_path(card_folder);
    const CardFileRead read =
        read_card_file(card_index_path(card_folder), card_file_bytes(card_file_lines::kIndex));
    // A file far too large to be an index is no index to keep: the write that follows asks
    // before it replaces it.
    if (!read.refused.isEmpty()) {
        // Only reason is set and ok is left alone, so an index refused for its size is told
        // without counting as a failed write.
        result.reason = read.refused;
        return result;
    }
    const auto& bytes = read.bytes;
    // Without a readable index there is nothing to keep, and an existing backup stays as it is.
    if (!bytes) return result;
    write_card_bytes(result, *bytes);
    sync_folder(favorites_folder(card_folder));
    return result;
}

// Flushes the folder's own entries, so that a file just put in place keeps its name if the card is
// pulled or power is lost. It is a best effort: a folder that can't be opened is skipped without a
// report, and outside Unix nothing is done.
void sync_folder(const QString& folder) {
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(folder);
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#else
    Q_UNUSED(folder);
#endif
}
