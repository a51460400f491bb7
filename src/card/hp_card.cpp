/*
 * Recognises a HomePatrol card among mounted roots, turns its TAB-separated list index into rows
 * and back, and copies folder trees. On reading, each index line is split into an HpFListLine and
 * checked against the list folder before it becomes a row keyed by its list number; on writing,
 * hp_index_lines puts the same fields in the same order. Detection feeds the identity and database
 * files through two small parsers and stores what they give as settings and log lines. The
 * functions keep no state between calls: results go back by value, to the settings store or to
 * files.
 */
#include "card/hp_card.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>

#include "card/card_files.h"
#include "card/card_index.h"
#include "core/file_helpers.h"
#include "core/quoted_text.h"
#include "core/settings_store.h"
#include "listfiles/config_index.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace {

// A quote at one end only is part of the name (`Say "Hi"`).
QString field(const QStringList& fields, int n) {
    // value() gives an empty string past the end, so a short line yields empty fields instead of
    // an out-of-range access.
    return without_enclosing_quotes(fields.value(n));
}

// The match is exact and case-sensitive: "on", "1" and an empty text all become "Off".
QString on_off(const QString& value) {
    return value == QStringLiteral("On") ? QStringLiteral("On") : QStringLiteral("Off");
}

}  // namespace

QString hp_index_path(const QString& card_folder) {
    return card_list_path(card_folder, QStringLiteral("favorites_lists.config"));
}

QString hp_index_backup_path(const QString& card_folder) {
    return card_list_path(card_folder, QStringLiteral("favorites_lists.backup"));
}

// The three fixed zeros and the three padded digits form the six that hp_list_number_of_file reads
// back: 7 gives "favorites_000007.hpd".
QString hp_list_file_name(int number) {
    return QStringLiteral("favorites_000") + pad_number(number, 3) + QStringLiteral(".hpd");
}

// "favorites_" takes positions 0 to 9, so "favorites_000012.hpd" gives "000012" and then 12. Zero
// stands for "no number", so six zeros count as none too. The prefix is not looked at here;
// is_hp_numbered_list_file adds that test.
int hp_list_number_of_file(const QString& file) {
    const QString digits = file.mid(10, 6);
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok && digits.size() == 6 && n > 0 ? n : 0;
}

// Length 20 is 10 characters of prefix, 6 digits and 4 for the ending. The ending's letters are
// not compared, so callers pick files by extension first, as adopt_orphan_files does with "*.hpd".
bool is_hp_numbered_list_file(const QString& file) {
    return file.startsWith(QStringLiteral("favorites_")) && file.size() == 20 &&
           hp_list_number_of_file(file) > 0;
}

// Expects a name that passed is_hp_numbered_list_file. "favorites_000012.hpd" becomes "Orphan
// 000012" with "12" in the last column, under the same key an index line for that file would get.
HpCardListRow hp_orphan_row(const QString& file) {
    const int number = hp_list_number_of_file(file);
    HpCardListRow row;
    row.key = card_list_key(number);
    row.columns = {QStringLiteral("F-List"),
                   QStringLiteral("Orphan ") + file.mid(10, 6),
                   file,
                   QStringLiteral("Off"),
                   QStringLiteral("Off"),
                   QString::number(number)};
    return row;
}

HpFListLine parse_hp_f_list_line(const QString& line, int format) {
    const QStringList fields = line.split(u'\t');
    HpFListLine l;
    l.tag = field(fields, 0);
    l.name = field(fields, 1);
    l.file = field(fields, 2);
    l.location = field(fields, 3);
    l.monitor = format == 1 ? QStringLiteral("On") : field(fields, 4);
    return l;
}

HpCardIndex read_hp_card_index(const QString& card_folder) {
    HpCardIndex index;
    const CardLinesRead read = read_card_lines(hp_index_path(card_folder), card_file_lines::kIndex);
    index.refused = read.refused;
    const auto& lines = read.lines;
    // Without lines the result keeps opened false, format 1 and no rows; only refused can then
    // tell why.
    if (!lines) return index;
    index.opened = true;
    // "FormatVersion   2.00" gives 2; a missing second line reads as empty and gives 1.
    index.format = lines->value(1).contains(QStringLiteral("2.")) ? 2 : 1;
    const FolderEntries files(favorites_folder(card_folder), EntryKind::File);
    QSet<QString> keys;
    for (qsizetype i = 2; i < lines->size(); ++i) {
        // A damaged line is parsed only to report its file name, cut to 64 characters because the
        // field may be of any length. It never becomes a row or a waiting line.
        if (!card_line_damage(lines->at(i)).isEmpty()) {
            index.passed_over << parse_hp_f_list_line(lines->at(i), index.format).file.left(64);
            continue;
        }
        const HpFListLine l = parse_hp_f_list_line(lines->at(i), index.format);
        if (l.tag != QStringLiteral("F-List")) continue;
        const int number = hp_list_number_of_file(l.file);
        const QString key = card_list_key(number);
        const bool there = QFileInfo(files.find(l.file)).isFile();
        // The first usable line for a number wins and a later one is passed over. The set holds
        // only numbers that got a row, so a line whose file is missing does not block a later line
        // with the same number.
        if (!is_bare_file_name(l.file) || !there || number == 0 || keys.contains(key)) {
            // Only a missing file makes a line wait, and the raw line is kept, not its parsed
            // fields. Such a line is also listed in passed_over below.
            if (is_bare_file_name(l.file) && !there && number > 0)
                index.waiting.push_back({key, lines->at(i)});
            index.passed_over << l.file;
            continue;
        }
        keys.insert(key);
        HpCardListRow row;
        row.key = key;
        row.columns[0] = QStringLiteral("F-List");
        row.columns[HpCardColumn::kName] = l.name;
        row.columns[HpCardColumn::kFile] = l.file;
        row.columns[HpCardColumn::kLocation] = on_off(l.location);
        row.columns[HpCardColumn::kMonitor] = on_off(l.monitor);
        row.columns[HpCardColumn::kIndex] = QString::number(number);
        index.rows << row;
    }
    return index;
}

// The file and index columns are left out; the row's key already stands for the list number.
IndexColumns hp_index_columns() {
    using namespace HpCardColumn;
    return {kName,
            {{kName, QStringLiteral("name")},
             {kLocation, QStringLiteral("location")},
             {kMonitor, QStringLiteral("monitor")}}};
}

QStringList hp_index_lines(const QList<HpCardListRow>& rows) {
    // Format 2.00 is written whatever format was read, because every line below carries the
    // monitor field. Reading the text back finds "2." and takes that fifth field instead of
    // assuming "On".
    QStringList lines{QStringLiteral("TargetModel HomePatrol-1"),
                      QStringLiteral("FormatVersion   2.00")};
    for (const HpCardListRow& row : rows) {
        const QString name = without_line_breaks(row.column(HpCardColumn::kName));
        // Tested after the breaks are removed, so a name made only of them counts as empty and its
        // row is not written.
        if (name.isEmpty()) continue;
        lines << QStringLiteral("F-List\t") + name + u'\t' +
                     without_line_breaks(row.column(HpCardColumn::kFile)) + u'\t' +
                     on_off(row.column(HpCardColumn::kLocation)) + u'\t' +
                     on_off(row.column(HpCardColumn::kMonitor));
    }
    return lines;
}

HpIdentity parse_hp_identity(const QStringList& info_lines) {
    HpIdentity id;
    const QString line = info_lines.value(2);
    if (line.isEmpty() || !line.contains(QStringLiteral("HomePatrol"))) return id;
    id.homepatrol = true;
    // TAB and comma both separate fields here, unlike in the list index.
    // "Scanner,HomePatrol-2,123,2.05" gives serial "123", firmware "2.05" and hp2 true. The copy
    // is needed because replace() changes the string in place.
    const QStringList fields = QString(line).replace(u'\t', u',').split(u',');
    id.serial = field(fields, 2);
    id.firmware = field(fields, 3);
    id.hp2 = line.contains(QStringLiteral("HomePatrol-2"));
    return id;
}

QString hpdb_date(const QStringList& config_lines) {
    const QString line = config_lines.value(2);
    if (line.isEmpty() || !line.contains(QStringLiteral("DateModified"))) return {};
    return field(QString(line).replace(u'\t', u',').split(u','), 1);
}

QString backup_stamp(const QDateTime& now) {
    return now.toString(QStringLiteral("MMddyyyy_HHmmss"));
}

const QString kHpNotFound = QStringLiteral(
    "HP1 not found, please plug USB cable in, select MASS STORAGE DEVICE and try again by "
    "pressing 'Detect HP1' button.");

namespace {

QString hp_folder_of(const QString& root) {
    return find_entry_nocase(root, QStringLiteral("HomePatrol"), EntryKind::Folder);
}

QString hp_info_path(const QString& root) {
    return find_entry_nocase(hp_folder_of(root), QStringLiteral("HomePatrol.info"),
                             EntryKind::File);
}

// Reads the identity of the card at root into r; false when its line names no HomePatrol.
bool read_hp_identity(SettingsStore& settings, const QStringList& lines, HpDetection& r) {
    const HpIdentity id = parse_hp_identity(lines);
    // Leaves before r or the settings are touched, so an unrecognised line keeps what an earlier
    // card gave.
    if (!id.homepatrol) return false;
    r.firmware = id.firmware;
    r.serial = id.serial;
    // The format is only raised to 2 here, never lowered, and a HomePatrol-2 raises it whatever
    // its firmware says.
    if (id.firmware.startsWith(QStringLiteral("2."))) r.card_file_format = 2;
    if (id.hp2) {
        r.card_file_format = 2;
        r.hp2_model = true;
    }
    settings.save_setting(QStringLiteral("firmware"), id.firmware, QStringLiteral("general"));
    settings.save_setting(QStringLiteral("serienum"), id.serial, QStringLiteral("general"));
    return true;
}

}  // namespace

HpDetection detect_hp_card(SettingsStore& settings, const QStringList& candidates,
                           const QString& data_folder, int card_file_format) {
    HpDetection r;
    r.card_file_format = card_file_format;
    const QDir data(data_folder);
    const QString version_log = data.filePath(QStringLiteral("version.txt"));
    QStringList drivetest = candidates;
    QStringList refused;  // files far too large to be read, or no files, told after the status
    // This pass also saves each recognised card's firmware and serial number. The probe below
    // reads the chosen card's identity again, so that card's values are saved last when its line
    // names a HomePatrol. Refusals are ignored here, since the probe collects them and would
    // otherwise report them twice.
    for (const QString& root : candidates) {
        if (const auto lines = read_card_lines(hp_info_path(root), card_file_lines::kSmall).lines)
            read_hp_identity(settings, *lines, r);
    }
    // Candidates A, B, C are probed as B, C, A; a single candidate is still probed, and an empty
    // list gives an empty order.
    QStringList order = candidates.mid(1);
    if (!candidates.isEmpty()) order << candidates.first();
    for (const QString& root : order) {
        const CardLinesRead info = read_card_lines(hp_info_path(root), card_file_lines::kSmall);
        const auto& lines = info.lines;
        if (!info.refused.isEmpty()) refused << info.refused;
        drivetest << root + QStringLiteral(" / ") + QString::number(lines ? 0 : 1) +
                         QStringLiteral(" / ") + hp_folder_of(root);
        if (!lines) continue;
        // An identity file that could be read is enough to choose the card, even if its line names
        // no HomePatrol.
        r.found = true;
        r.card_drive = root;
        r.card_folder = hp_folder_of(root);
        if (read_hp_identity(settings, *lines, r))
            append_text_line(version_log,
                             QStringLiteral("hpfversie: ") + QString::number(r.card_file_format));
        const CardLinesRead config_read = read_card_lines(
            find_path_nocase(r.card_folder, QStringLiteral("HPDB/HPDB.config"), EntryKind::File),
            card_file_lines::kSmall);
        if (!config_read.refused.isEmpty()) refused << config_read.refused;
        if (const auto& config = config_read.lines) {
            r.dbase = hpdb_date(*config);
            // A missing date leaves the stored one as it was, while the status text shows an empty
            // DBase.
            if (!r.dbase.isEmpty())
                settings.save_setting(QStringLiteral("hpdbase"), r.dbase,
                                      QStringLiteral("general"));
        }
        r.status_text = QStringLiteral("HP-1/2 detected at drive ") + root +
                        QStringLiteral(" DBase=") + r.dbase + QStringLiteral(" Firmware=") +
                        r.firmware + QStringLiteral(" Serial=") + r.serial +
                        QStringLiteral(" FileFormat: ") + QString::number(r.card_file_format);
        append_text_line(version_log, r.status_text);
        break;
    }
    // Written after the loop so that a failed search leaves its probe log too.
    write_text_lines(FileKind::Kept, data.filePath(QStringLiteral("drivetest.txt")), drivetest);
    // Must come before the refusals are appended, or it would overwrite them.
    if (!r.found) r.status_text = kHpNotFound;
    for (const QString& why : refused) r.status_text += u' ' + why + u'.';
    return r;
}

CopyTreeResult copy_tree(const QString& source, const QString& target, bool recursive,
                         const std::function<bool(const QString& name, bool ok)>& after_each) {
    CopyTreeResult r;
    const QDir from(source);
    // A missing source or a target that cannot be made returns zero counts without calling
    // after_each, just as an empty source folder does.
    if (!from.exists() || !QDir().mkpath(target)) return r;
    // Folders are listed even without recursion and skipped in the loop; the iterator flag alone
    // decides whether it goes down into them.
    QDirIterator it(source, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A link may lead off the card: it is left where it is.
        if (info.isSymLink()) continue;
        // The path relative to source is kept: "sub/a.hpd" under source lands as "sub/a.hpd" under
        // target.
        const QString to = QDir(target).filePath(from.relativeFilePath(info.filePath()));
        if (info.isDir()) {
            // Made here so that empty sub-folders appear in the copy as well.
            if (recursive) QDir().mkpath(to);
            continue;
        }
        if (!info.isFile()) continue;
        // If the parent folder cannot be made, no copy is tried and the file counts as failed.
        const bool ok =
            QDir().mkpath(QFileInfo(to).absolutePath()) && copy_file_streamed(info.filePath(), to);
        ok ? ++r.copied : ++r.failed;
        // Called after counting, so the file at which the caller stops is already in copied or
        // failed.
        if (after_each && !after_each(info.fileName(), ok)) {
            r.stopped = true;
            break;
        }
    }
    return r;
}
