/*
 * Holds a state file as lines that can be found by key, edited by field and written back. Text and
 * line end are stored apart for each line, so untouched lines return byte for byte. Reading counts
 * systems, sites, departments and channels as it goes, and those counts form the keys; they depend
 * on line order, not on ids in the file. A stamp taken at opening and renewed at saving lets
 * changed_on_disk notice writes by others.
 */
#include "bulk/state_file.h"

#include <QRegularExpression>

#include "card/card_files.h"
#include "card/sentinel_db.h"
#include "core/quoted_text.h"
#include "listfiles/list_guard.h"
#include "platform/ansi_codec.h"
#include "platform/text_file.h"

namespace {

// Fields of system lines the system list shows.
enum : int { kSystemName = 3, kSystemType = 6 };

// Four digits is the least width: 12 gives "0012" and 12345 stays whole, which is why the key
// patterns accept four or more.
QString four(int n) {
    return QStringLiteral("%1").arg(n, 4, 10, QChar(u'0'));
}

// The parts are views into line and last only as long as its bytes. Two tabs give three fields,
// and an empty line gives one empty field.
QList<QByteArrayView> tab_fields(QByteArrayView line) {
    QList<QByteArrayView> out;
    qsizetype start = 0;
    while (true) {
        const qsizetype tab = line.indexOf('\t', start);
        if (tab < 0) {
            out << line.sliced(start);
            return out;
        }
        out << line.sliced(start, tab - start);
        start = tab + 1;
    }
}

// A quote at one end only is part of the name (`Say "Hi"`).
QString unquoted(QByteArrayView field) {
    return without_enclosing_quotes(decode_ansi(field));
}

// The tab must follow at once, so "Trunk" does not match a longer tag that begins with it, nor a
// line holding the tag alone.
bool tagged(QByteArrayView line, const char* tag) {
    const QByteArrayView t(tag);
    return line.startsWith(t) && line.size() > t.size() && line[t.size()] == '\t';
}

// Compares only the start of the line and needs no tab, unlike tagged.
bool header_line(QByteArrayView line) {
    for (const char* t : {"TargetModel", "AreaState", "AreaCounty", "Rectangle", "T-Freq",
                          "BandPlan_Mot", "FormatVersion", "FleetMap", "BandPlan_P25"})
        if (line.startsWith(QByteArrayView(t))) return true;
    return false;
}

}  // namespace

QString StateRecordKey::text() const {
    switch (kind) {
        case Kind::Dat:
            return QStringLiteral("DAT-") + four(system) + u'-' + four(site) + u'-' +
                   four(department) + u'-' + four(channel);
        case Kind::Dum:
            return QStringLiteral("DUM-%1").arg(count, 5, 10, QChar(u'0'));
        case Kind::None:
            break;
    }
    return QString();
}

StateRecordKey StateRecordKey::from_text(const QString& text) {
    static const QRegularExpression dat(
        QStringLiteral("^DAT-(\\d{4,})-(\\d{4,})-(\\d{4,})-(\\d{4,})$"));
    static const QRegularExpression dum(QStringLiteral("^DUM-(\\d{5,})$"));
    StateRecordKey k;
    if (const auto m = dat.match(text); m.hasMatch()) {
        k.kind = Kind::Dat;
        k.system = m.captured(1).toInt();
        k.site = m.captured(2).toInt();
        k.department = m.captured(3).toInt();
        k.channel = m.captured(4).toInt();
    } else if (const auto m2 = dum.match(text); m2.hasMatch()) {
        k.kind = Kind::Dum;
        k.count = m2.captured(1).toInt();
    }
    // Writing the key out again rejects texts that are not in standard form:
    // "DAT-00012-0000-0000-0000" would come back with "0012", and a number too large for int does
    // not come back either. Both give the empty key.
    return k.text() == text ? k : StateRecordKey{};
}

size_t qHash(const StateRecordKey& key, size_t seed) noexcept {
    return qHashMulti(seed, int(key.kind), key.system, key.site, key.department, key.channel,
                      key.count);
}

// refused_ and no_record_ are left alone, so open_file can set the refusal before it clears the
// lines.
void StateFile::clear() {
    cut_line_ = -1;
    stamp_ = {};
    lines_.clear();
    systems_.clear();
    index_.clear();
}

// A refused file returns false and keeps the old lines; an unreadable one returns false and leaves
// the object empty. A file without any system still opens and returns true, with the explanation
// in no_record_.
bool StateFile::open_file(const QString& path) {
    // Taken first: a write between the two is then seen as a change, never missed.
    FileStamp stamp = file_stamp(path);
    const CardFileRead read = read_card_file(path, kStateFileBytes);
    refused_ = read.refused;
    no_record_.clear();
    // A refused file leaves the state read before as it was.
    if (!refused_.isEmpty()) return false;
    clear();
    if (!read.bytes) return false;
    read_bytes(*read.bytes);
    if (systems_.empty()) no_record_ = card_no_record_text(path);
    keep_bytes_hash(stamp, *read.bytes);
    // Set after read_bytes, which clears the stamp along with the lines.
    stamp_ = stamp;
    return true;
}

void StateFile::read_bytes(QByteArrayView bytes) {
    clear();
    // Systems count from 0, because the first system line raises -1. The others start at 0 and are
    // raised before use, so 0 in a key means none so far. A first trunk system, one site, one
    // group and its second "TGID" give DAT-0000-0001-0001-0002.
    int system = -1, site = 0, department = 0, channel = 0, count = 0;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
        Line line;
        line.bytes = bytes.sliced(pos, end - pos).toByteArray();
        qsizetype next = end;
        // CR, LF and CR LF each count as one line end. The bytes are kept as found, so a file with
        // mixed ends keeps its mixture.
        if (next < bytes.size() && bytes[next] == '\r') ++next;
        if (next < bytes.size() && bytes[next] == '\n') ++next;
        line.eol = bytes.sliced(end, next - end).toByteArray();
        pos = next;

        const QByteArrayView l(line.bytes);
        // A last line without a line end that is also short is kept for writing back, but it gets
        // no key and opens no system; cut_line_ remembers its place.
        if (line.eol.isEmpty() && !short_state_record(l).isEmpty()) {
            cut_line_ = int(lines_.size());
            lines_.push_back(std::move(line));
            break;
        }
        bool place = true;  // the line takes a DAT key
        if (tagged(l, "Conventional") || tagged(l, "Trunk")) {
            const bool trunk = tagged(l, "Trunk");
            ++system;
            // Only a trunk line restarts the site count, so keys of a conventional system carry
            // the count reached before it.
            if (trunk) site = 0;
            department = 0;
            channel = 0;
            const auto f = tab_fields(l);
            QString text = trunk ? QStringLiteral("Trunk: ") : QStringLiteral("Conventional: ");
            text += unquoted(f.value(kSystemName));
            if (trunk) text += QStringLiteral(" / ") + unquoted(f.value(kSystemType));
            systems_.push_back({text, system});
        } else if (tagged(l, "C-Group") || tagged(l, "T-Group")) {
            ++department;
            // Channels count within their department; without the restart the second department
            // would go on from the first one's last number.
            channel = 0;
        } else if (tagged(l, "Site")) {
            ++site;
        } else if (tagged(l, "C-Freq") || tagged(l, "TGID")) {
            ++channel;
        } else if (header_line(l)) {
            place = false;
            line.key.kind = StateRecordKey::Kind::Dum;
            // This count runs through the whole file and does not restart with a system.
            line.key.count = ++count;
        } else {
            place = false;
        }
        // Group, site and channel lines ahead of the first system get no key, since there is no
        // system to place them in.
        if (place && system >= 0) {
            line.key.kind = StateRecordKey::Kind::Dat;
            line.key.system = system;
            line.key.site = site;
            line.key.department = department;
            line.key.channel = channel;
        }
        // A key met a second time names only its first line.
        if (line.key.kind != StateRecordKey::Kind::None) {
            if (index_.contains(line.key))
                line.key = StateRecordKey{};
            else
                index_.insert(line.key, int(lines_.size()));
        }
        lines_.push_back(std::move(line));
    }
}

QByteArray StateFile::bytes() const {
    qsizetype total = 0;
    for (const Line& l : lines_) total += l.bytes.size() + l.eol.size();
    QByteArray out;
    out.reserve(total);
    for (const Line& l : lines_) {
        out += l.bytes;
        out += l.eol;
    }
    return out;
}

bool StateFile::save_file(const QString& path, FileWriteError* error) {
    const QByteArray written = bytes();
    if (!write_file_bytes(FileKind::Kept, path, written, error)) return false;
    // Renewed after the write, or this program's own save would look like another program's
    // change. A failed write keeps the old stamp.
    stamp_ = file_stamp(path);
    keep_bytes_hash(stamp_, written);
    return true;
}

bool StateFile::changed_on_disk(const QString& path) const {
    // A stamp with a negative size answers false without looking at the file.
    return stamp_.size >= 0 && changed_since(stamp_, path);
}

// Without a tab the whole line is the tag. The view points into the stored line and must not be
// used after that line is edited.
QByteArrayView StateFile::tag(int line) const {
    const QByteArray& b = lines_[size_t(line)].bytes;
    const qsizetype tab = b.indexOf('\t');
    return QByteArrayView(b).first(tab < 0 ? b.size() : tab);
}

QString StateFile::field(int line, int n) const {
    const auto f = tab_fields(lines_[size_t(line)].bytes);
    // Field 0 is the tag. Quotes stay in the text, and a field the line does not have reads as
    // empty.
    return n >= 0 && n < f.size() ? decode_ansi(f[n]) : QString();
}

bool StateFile::set_field(int line, int n, const QString& value) {
    QByteArray& b = lines_[size_t(line)].bytes;
    const auto f = tab_fields(b);
    // A missing field is refused rather than added, so the line keeps its number of fields.
    if (n < 0 || n >= f.size()) return false;
    // A value never splits the line: TAB and line ends have no place in a field.
    QString clean = value;
    clean.remove(u'\t').remove(u'\r').remove(u'\n');
    QByteArray out;
    out.reserve(b.size() + clean.size());
    for (qsizetype i = 0; i < f.size(); ++i) {
        if (i > 0) out += '\t';
        // Only field n is encoded; the others are copied as raw bytes, so characters the codec
        // might not map stay as they were. The line is built in out because the fields are views
        // into b.
        out += i == n ? encode_ansi(clean) : f[i].toByteArray();
    }
    b = out;
    return true;
}
