/*
 * Turns the bytes of the database index into lists of states and counties, and forms the state
 * file names and window messages that go with them. read_state_list finds and loads the index,
 * then runs both parsers over the same bytes. Each parser picks its own records by the start of
 * the line and passes over those whose numbers do not parse. The parsers share no state, so the
 * order of state and county records in the index does not matter.
 */
#include "card/sentinel_index.h"

#include <QDir>
#include <QFileInfo>

#include "card/card_files.h"
#include "core/file_helpers.h"
#include "platform/ansi_codec.h"
#include "platform/numbers.h"
#include "platform/text_file.h"

namespace {

constexpr int kStateIdField = 1;
constexpr int kStateNameField = 3;
constexpr int kCountyIdField = 1;
constexpr int kCountyStateField = 2;
constexpr int kCountyNameField = 3;
// Bounds county numbers too; six digits is also the width state_file_name pads to.
constexpr int kLastStateNumber = 999999;
const QByteArrayView kStateInfo("StateInfo");
const QByteArrayView kStateId("StateId=");
const QByteArrayView kCountyInfo("CountyInfo\t");
const QByteArrayView kCountyId("CountyId=");

// Field n of a TAB-separated line; empty when the line has none. Split at TABs alone, so a
// state's name keeps its commas.
QByteArrayView tab_field(QByteArrayView line, int n) {
    qsizetype start = 0;
    // Each round steps past one TAB: for field 1 of "a", TAB, "b", TAB, "c" start becomes 2 and
    // end 3, giving "b". A line ending in a TAB gives an empty last field, as start may equal the
    // line's size.
    for (int i = 0; i < n; ++i) {
        const qsizetype tab = line.indexOf('\t', start);
        if (tab < 0) return {};
        start = tab + 1;
    }
    const qsizetype end = line.indexOf('\t', start);
    return line.sliced(start, (end < 0 ? line.size() : end) - start);
}

// The number of the label ("StateId=") followed by decimal digits alone; -1 for anything else.
int labelled_number(QByteArrayView field, QByteArrayView label) {
    if (!field.startsWith(label)) return -1;
    const QByteArrayView digits = field.sliced(label.size());
    if (digits.isEmpty()) return -1;
    long long value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
        // Checked at every digit, so value is at most 999999 before the next multiplication and a
        // digit run of any length cannot overflow. Leading zeros pass: "StateId=0007" gives 7.
        if (value > kLastStateNumber) return -1;
    }
    return int(value);
}

}  // namespace

QString SentinelState::text() const {
    return name + QStringLiteral(" : ") + state_file_name(number);
}

QString state_file_name(int number) {
    return QStringLiteral("s_") + pad_number(number, 6) + QStringLiteral(".hpd");
}

QString state_file_path(const QString& db_folder, int number) {
    return find_entry_nocase(db_folder, state_file_name(number), EntryKind::File);
}

QString state_file_error_text(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    return QFileInfo::exists(path) ? QStringLiteral("Error opening file: ") + shown
                                   : QStringLiteral("State file not found: ") + shown;
}

std::vector<SentinelState> parse_state_list(QByteArrayView bytes) {
    std::vector<SentinelState> states;
    ByteLineReader reader(bytes);
    QByteArrayView line;
    while (reader.next(line)) {
        if (!line.startsWith(kStateInfo)) continue;
        const int number = labelled_number(tab_field(line, kStateIdField), kStateId);
        if (number < 0) continue;
        // A record without a name field is kept with an empty name; only the number decides.
        states.push_back({decode_ansi(tab_field(line, kStateNameField)), number});
    }
    return states;
}

std::vector<SentinelCounty> parse_county_list(QByteArrayView bytes) {
    std::vector<SentinelCounty> counties;
    ByteLineReader reader(bytes);
    QByteArrayView line;
    while (reader.next(line)) {
        if (!line.startsWith(kCountyInfo)) continue;
        const int number = labelled_number(tab_field(line, kCountyIdField), kCountyId);
        const int state = labelled_number(tab_field(line, kCountyStateField), kStateId);
        // The state number is checked for form only, not against the states listed.
        if (number < 0 || state < 0) continue;
        counties.push_back({decode_ansi(tab_field(line, kCountyNameField)), number, state});
    }
    return counties;
}

QString missing_database_text(const QString& db_folder, const QString& other_way) {
    // Both values go into one arg call, so a "%2" within the folder's path is not taken for a
    // placeholder.
    return QStringLiteral(
               "No database was found in %1\n\nCopy the files of the folder "
               "BCDx36HP/HPDB on the scanner's card into that folder, or %2.")
        .arg(QDir::toNativeSeparators(db_folder), other_way);
}

StateListRead read_state_list(const QString& db_folder) {
    StateListRead result;
    const QString path = find_entry_nocase(db_folder, QStringLiteral("HPDB.cfg"), EntryKind::File);
    // An empty folder name counts as Missing whatever the lookup gave.
    if (db_folder.isEmpty() || !QFileInfo::exists(path)) {
        result.status = StateListRead::Status::Missing;
        return result;
    }
    const CardFileRead read = read_card_file(path, kDatabaseConfigBytes);
    result.refused = read.refused;
    const std::optional<QByteArray>& bytes = read.bytes;
    if (!bytes) {
        // Both lists stay empty here; a non-empty refused tells a file turned down for its size
        // from a failed read.
        result.status = StateListRead::Status::Unreadable;
        return result;
    }
    result.states = parse_state_list(*bytes);
    result.counties = parse_county_list(*bytes);
    return result;
}
