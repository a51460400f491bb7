/*
 * Builds the quick key overview of a card's favorites lists and finds the card itself among the
 * drives. read_card_quick_keys reads the index and hands quick_key_rows a reader for the list
 * files; for each list RowBuilder then appends a heading, the rows of its systems, sites and
 * departments, and a separator. Rows carry a sort key, so sort_quick_key_rows can order them later
 * without knowing their kind. The scan is separate: it stops at the first root with a readable
 * identity file, logs its tries and saves the scanner's identity in the settings.
 */
#include "quickkeys/card_quick_keys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "card/card_files.h"
#include "core/csv_fields.h"
#include "core/file_helpers.h"
#include "core/quoted_text.h"
#include "core/scanner_info.h"
#include "core/settings_store.h"
#include "listfiles/config_index.h"
#include "listfiles/f_list_line.h"
#include "platform/text_file.h"

const QString kQuickKeyScannerNotFound = QStringLiteral(
    "BCDx36HP not found, please plug USB cable in, select MASS STORAGE DEVICE and try again by "
    "pressing yellow 'Detect' button.");

namespace {

// A sort key is the base plus the list number times a million plus the row's position: list 5, row
// 12 gives 1005000012. The base keeps the length at ten digits, so comparing keys as text gives
// their numeric order.
constexpr long long kSortBase = 1000000000;
constexpr long long kSortPerList = 1000000;
// Puts lists without a key after those keyed 0 to 99. It is also the limit from which departments
// get no shortcut.
constexpr int kNoListKey = 100;

// The list-file fields the overview reads.
namespace list_field {
enum : int {
    kName = 3,
    kConventionalKey = 7,
    kGroupKey = 9,
    kTrunkKey = 12,
    kSiteKey = 16,
};
}

// Field n of a list-file line: fields are separated by TAB only, so a name keeps its commas;
// one enclosing pair of double quotes is dropped and a missing field reads as empty.
QString tab_field(const QString& line, int n) {
    // Fields count from 0, and field 0 is the record's type word.
    return without_enclosing_quotes(line.section(u'\t', n, n));
}

bool is_off(const QString& key) {
    return key == QStringLiteral("Off") || key == QStringLiteral("None");
}

// The list's sort number: its key as a whole number, 100 for "Off", "None" and anything that
// is no whole number below 1000 (so every sort key keeps ten digits).
int list_sort_number(const QString& key) {
    // The length limit also keeps toInt from overflowing. "007" gives 7, while "1000" counts as no
    // key.
    if (key.isEmpty() || key.size() > 3) return kNoListKey;
    for (const QChar c : key)
        if (!c.isDigit() || c.unicode() > 127) return kNoListKey;
    return key.toInt();
}

QString joined(const QStringList& parts) {
    return parts.join(u'.');
}

// Appends rows while remembering the list and system they belong to, so calls must follow the
// file's order: start_list first, then a system, then its sites and departments. It writes into
// the caller's list, which must outlive it.
class RowBuilder {
  public:
    explicit RowBuilder(QList<QuickKeyRow>& rows) : rows_(rows) {}

    void start_list(const QString& name, const QString& key) {
        key_ = key;
        number_ = list_sort_number(key);
        // The heading takes the bare base, so it sorts ahead of its own rows, whose positions
        // start at 1 or more.
        rows_.append({QStringLiteral("FL:"), name, key_, QStringLiteral("-"), QStringLiteral("-"),
                      key_, QString::number(base())});
    }
    void system(const QString& kind, const QString& name, const QString& key) {
        // Stored before the row is added, because add shows system_ in the row, and later sites
        // and departments build on it.
        system_ = key;
        add(kind, name, QStringLiteral("-"), joined({key_, system_}));
    }
    void site(const QString& name, const QString& key) {
        // A site without a key gets its system's shortcut, such as 5.2 and not 5.2. with an empty
        // last part.
        add(QStringLiteral("[SITE]"), name, key,
            key.isEmpty() ? joined({key_, system_}) : joined({key_, system_, key}));
    }
    void department(const QString& name, const QString& key) {
        QString shortcut;
        // A department in list "05" under system 2 with key 7 gets 5.2.7: the list part is the
        // parsed number, without leading zeros. Under a list without a usable key it gets "-", and
        // without a key of its own it stays blank.
        if (number_ >= kNoListKey)
            shortcut = QStringLiteral("-");
        else if (!key.isEmpty())
            shortcut = joined({QString::number(number_), system_, key});
        add(QStringLiteral("[DEP]"), name, key, shortcut);
    }
    void separator() { rows_.append({QStringLiteral(" "), {}, {}, {}, {}, {}, {}}); }
    // Each pass of a list file starts without a system.
    void new_pass() { system_.clear(); }

  private:
    long long base() const { return kSortBase + number_ * kSortPerList; }
    void add(const QString& kind, const QString& name, const QString& group_key,
             const QString& shortcut) {
        // Counts the rows of the whole table, separators included, so positions keep rising from
        // one list to the next and file order survives sorting within a list.
        const long long position = rows_.size() + 1;
        rows_.append(
            {kind, name, key_, system_, group_key, shortcut, QString::number(base() + position)});
    }

    QList<QuickKeyRow>& rows_;
    QString key_;
    int number_ = kNoListKey;
    QString system_;
};

// Goes through the file twice, so all conventional systems come before the trunked ones, however
// the file mixes them.
void read_list_file(const QStringList& lines, RowBuilder& rows) {
    using namespace list_field;
    rows.new_pass();
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Conventional"))) {
            rows.system(QStringLiteral("[CONV]"), tab_field(line, kName),
                        tab_field(line, kConventionalKey));
        } else if (line.startsWith(QStringLiteral("C-Group"))) {
            const QString key = tab_field(line, kGroupKey);
            // Departments switched off are left out, while systems and sites are shown whatever
            // their key says.
            if (!is_off(key)) rows.department(tab_field(line, kName), key);
        }
    }
    // Without this, a site or department ahead of the first trunked system would carry the last
    // conventional system's key.
    rows.new_pass();
    for (const QString& line : lines) {
        if (line.startsWith(QStringLiteral("Trunk"))) {
            rows.system(QStringLiteral("[TRUNK]"), tab_field(line, kName),
                        tab_field(line, kTrunkKey));
        } else if (line.startsWith(QStringLiteral("Site"))) {
            rows.site(tab_field(line, kName), tab_field(line, kSiteKey));
        } else if (line.startsWith(QStringLiteral("T-Group"))) {
            const QString key = tab_field(line, kGroupKey);
            if (!is_off(key)) rows.department(tab_field(line, kName), key);
        }
    }
}

const QString kUbcdFolder = QStringLiteral("UBCDx36");
const QString kHpFolder = QStringLiteral("BCDx36HP");
const QString kInfoFile = QStringLiteral("scanner.inf");

// The error number of opening the identity file in folder of root: 0 it opened, 76 no such
// folder, 53 no such file, 75 any other failure.
int open_error(const QString& root, const QString& folder) {
    const QString dir = find_entry_nocase(root, folder, EntryKind::Folder);
    if (!QFileInfo(dir).isDir()) return 76;
    const QString path = find_entry_nocase(dir, kInfoFile, EntryKind::File);
    if (!QFileInfo::exists(path)) return 53;
    return card_file_answers(path) ? 0 : 75;
}

}  // namespace

QList<QuickKeyRow> quick_key_rows(const QStringList& index_lines, const ListFileLines& list_lines) {
    QList<QuickKeyRow> rows;
    RowBuilder builder(rows);
    for (const QString& line : index_lines) {
        if (!is_f_list_line(line, true)) continue;
        const FListLine list = parse_f_list_line(line);
        builder.start_list(list.name, list.quick_key);
        // A list whose file gives no lines still shows its heading and separator.
        if (const std::optional<QStringList> lines = list_lines(list.file))
            read_list_file(*lines, builder);
        builder.separator();
    }
    return rows;
}

QList<QuickKeyRow> read_card_quick_keys(const QString& card_folder, QStringList* refused) {
    const QString lists =
        find_entry_nocase(card_folder, QStringLiteral("favorites_lists"), EntryKind::Folder);
    // Callers that pass no refused list simply do not hear the reasons.
    const auto told = [refused](const QString& why) {
        if (refused && !why.isEmpty()) *refused << why;
    };
    const CardLinesRead index =
        read_card_lines(find_entry_nocase(lists, QStringLiteral("f_list.cfg"), EntryKind::File),
                        card_file_lines::kIndex);
    told(index.refused);
    // The reason has been passed on by now, so an empty result with an entry in refused differs
    // from a card without lists.
    if (!index.lines) return {};
    return quick_key_rows(*index.lines, [&](const QString& file) -> std::optional<QStringList> {
        // A name that fails the check counts as a list without lines, and nothing is read for it.
        if (!is_bare_file_name(file)) return std::nullopt;
        CardLinesRead list =
            read_bounded_lines(find_entry_nocase(lists, file, EntryKind::File), kCardListBytes);
        told(list.refused);
        // Moved explicitly, since returning a member of a local would otherwise copy all the
        // lines.
        return std::move(list.lines);
    });
}

void sort_quick_key_rows(QList<QuickKeyRow>& rows) {
    // Stable, so rows with equal keys keep the order they were built in.
    std::stable_sort(rows.begin(), rows.end(), [](const QuickKeyRow& a, const QuickKeyRow& b) {
        return a.sort_key < b.sort_key;
    });
}

QuickKeyScan scan_for_quick_key_card(const QStringList& drives, const QStringList& roots,
                                     const QString& data_folder, SettingsStore& settings) {
    QuickKeyScan scan;
    QStringList log = drives;
    bool ubcd_card = false;
    for (const QString& root : roots) {
        // The UBCDx36 folder is tried first. If it fails for whatever reason, the BCDx36HP folder
        // decides, and its error is the one logged.
        const bool ubcd = open_error(root, kUbcdFolder) == 0;
        const QString folder = ubcd ? kUbcdFolder : kHpFolder;
        const int error = open_error(root, folder);
        log << root + QStringLiteral(" / ") + QString::number(error) + QStringLiteral(" / ") +
                   root + QStringLiteral(":\\HomePatrol");
        if (error != 0) continue;
        scan.found = true;
        scan.root = root;
        scan.card_folder = find_entry_nocase(root, folder, EntryKind::Folder);
        ubcd_card = ubcd;
        // Later roots are not tried, so the log ends with the root that was found.
        break;
    }
    // Written before the result is looked at, so a scan that finds nothing leaves its log too.
    write_text_lines(FileKind::Kept, QDir(data_folder).filePath(QStringLiteral("drivetest.txt")),
                     log);
    if (!scan.found) {
        scan.status_text = kQuickKeyScannerNotFound;
        return scan;
    }
    // Bounded as the card windows read it: a card's identity is a few short lines.
    const CardLinesRead read = read_card_lines(
        find_entry_nocase(scan.card_folder, kInfoFile, EntryKind::File), card_file_lines::kSmall);
    const auto& lines = read.lines;
    // The card's identity as the card windows read it, so that every window names one card
    // alike.
    const ScannerInfo info = parse_scanner_info(scanner_info_line(lines.value_or(QStringList())));
    // An unknown model leaves the identity saved earlier untouched.
    if (info.known_model) {
        QString commas = info.info_line;
        // The saved line separates its fields by commas where the card's line has tabs.
        commas.replace(u'\t', u',');
        const QString general = QStringLiteral("general");
        settings.save_setting(QStringLiteral("firmware"), info.firmware, general);
        settings.save_setting(QStringLiteral("serienum"), info.serial, general);
        settings.save_setting(QStringLiteral("hpinfo"), commas, general);
    }
    scan.status_text = scanner_detected_text(
        scanner_family_name(info, ubcd_card, QStringLiteral("BCDx36HP")), scan.root, info);
    // A refused identity is told after the status, as the card windows tell it.
    if (!read.refused.isEmpty()) scan.status_text += u' ' + read.refused + u'.';
    return scan;
}
