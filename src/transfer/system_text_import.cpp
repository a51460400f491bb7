/*
 * Reads a tagged text file line by line, adds its systems, sites and departments to the store and
 * collects their channels, reporting what it refuses or alters. The mark at the start of a line
 * picks the handler. A producer or layout line has to come before the data, since it decides how
 * later cells are read. A system line opens the current system, a site or bank line the parent
 * beneath it, and later lines attach to the one opened last. Numbers written in the file are
 * paired with the new ones on the way, so that own records can have their keys translated. Channel
 * files are written once reading stops.
 */
#include "transfer/system_text_import.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "core/value_text.h"
#include "platform/ansi_codec.h"
#include "platform/prompter.h"
#include "platform/text_file.h"
#include "store/channel_rows.h"
#include "store/free_numbers.h"
#include "store/limits.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"
#include "store/systems.h"
#include "transfer/department_lines.h"
#include "transfer/department_records.h"
#include "transfer/import_files.h"
#include "transfer/quoted_fields.h"
#include "transfer/system_records.h"
#include "transfer/system_text_layout.h"
#include "transfer/system_text_reader.h"

namespace {

// What the start of a line says it is. None marks a line that is passed over without a report.
enum class Tag {
    None,
    Producer,
    Layout,
    System,
    Site,
    SiteFreq,
    Plan,
    TBank,
    CBank,
    CChan,
    TChan,
    Trunk,
    Qgl,
    OwnRecord
};

// Only the very start of the line counts, so a mark after a leading blank gives None. The plan,
// trunk and QGL marks are matched with their comma because their handlers take the raw text that
// follows it.
Tag line_tag(const QString& line) {
    if (line.startsWith(kOwnLayoutTag + u',')) return Tag::Layout;
    if (line.startsWith(kOwnRecordTag + u',')) return Tag::OwnRecord;
    if (line.startsWith(QStringLiteral("[Zorm],"))) return Tag::Producer;
    if (line.startsWith(QStringLiteral("[SYSDATA]"))) return Tag::System;
    if (line.startsWith(QStringLiteral("[SITEDATA]"))) return Tag::Site;
    if (line.startsWith(QStringLiteral("[SITETFQ]"))) return Tag::SiteFreq;
    if (line.startsWith(QStringLiteral("[PLANDATA],"))) return Tag::Plan;
    if (line.startsWith(QStringLiteral("[TRNDATA],"))) return Tag::Trunk;
    if (line.startsWith(QStringLiteral("[QGLDATA],"))) return Tag::Qgl;
    if (line.startsWith(QStringLiteral("[T-BANK]"))) return Tag::TBank;
    if (line.startsWith(QStringLiteral("[C-BANK]"))) return Tag::CBank;
    if (line.startsWith(QStringLiteral("[C-CHAN]"))) return Tag::CChan;
    if (line.startsWith(QStringLiteral("[T-CHAN]"))) return Tag::TChan;
    return Tag::None;
}

// The positions of a file's lines that the reader takes by number.
namespace qxf_position {
enum : int { kLayoutVersion = 1, kSiteFrequency = 3, kLogicalChannel = 4, kBank = 1 };
}

// The cells of an own record's line: its parent's key, its key, then its fields.
namespace own_record_cell {
enum : int { kParent = 1, kKey, kFirstField };
}

// A record a list file held that the program keeps as read names, in its field 1, the key of
// the object it follows (listfiles/kept_records.h).
bool is_kept_record_key(const QString& key) {
    return key.startsWith(QStringLiteral("XRC-"));
}
constexpr int kKeptAnchorField = 1;

}  // namespace

QString system_text_cell(const QStringList& fields, int n, bool own_layout) {
    QString value = quoted_field(fields, n);
    // In another producer's file a semicolon stands for a comma, so "A;B" is read as "A,B". This
    // comes before imported_field_text so that the commas made here pass through it too.
    if (!own_layout) value.replace(u';', u',');
    return imported_field_text(value);
}

using Reader = SystemTextReader;

QString Reader::latitude(const QStringList& f, int n) const {
    return dms_to_decimal(cell(f, n), 0);
}

QString Reader::longitude(const QStringList& f, int n) const {
    return dms_to_decimal(cell(f, n), 1);
}

// An empty cell or one that is no whole number gives nullopt, and the callers then record no
// pairing for that line.
std::optional<int> Reader::number_in(const QStringList& f, int n) const {
    bool ok = false;
    const int v = cell(f, n).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The cells from first to the line's end as one store record, taken only when the layout is new
// enough and the cell at first is exactly one of tags. On nullopt the callers build the record
// from the format's separate cells. The result is as long as the line: six cells with first at 3
// give three fields.
std::optional<QStringList> Reader::whole_record(const QStringList& f, int first,
                                                std::initializer_list<const char*> tags) const {
    if (version_ < kWholeRecordsVersion || f.size() <= first) return std::nullopt;
    const QString tag = cell(f, first);
    if (std::none_of(tags.begin(), tags.end(),
                     [&tag](const char* t) { return tag == QLatin1String(t); }))
        return std::nullopt;
    QStringList record;
    record.reserve(f.size() - first);
    for (int i = first; i < f.size(); ++i) record << cell(f, i);
    return record;
}

void Reader::producer(const QStringList& f) {
    // A layout line has already settled the version, and a producer line after it must not lower
    // it to 1.
    if (version_ >= 2) return;
    const bool ours = quoted_field(f, 1).trimmed() == kEditionName;
    own_ = ours;
    version_ = ours ? 1 : 0;
}

void Reader::layout(int number, const QStringList& f) {
    bool ok = false;
    const int version = quoted_field(f, qxf_position::kLayoutVersion).trimmed().toInt(&ok);
    // A version that is no number or lies outside the known range makes the file count as another
    // producer's from here on, with version 0, and the line is reported.
    own_ = ok && version >= kFirstOwnLayoutVersion && version <= kOwnLayoutVersion;
    version_ = own_ ? version : 0;
    if (!own_) out_.report.add(number, qxf_reason::kUnknownLayout);
}

// Every record goes into the store through here, so nodes_added counts only those accepted.
// Callers use the result to decide whether lines below the record have a parent.
bool Reader::add(int number, const QString& parent, const QString& key, const QString& text) {
    if (!st_.tv_data.add(parent, key, text)) {
        out_.report.add(number, qxf_reason::kNotAdded);
        return false;
    }
    ++out_.nodes_added;
    return true;
}

// Reports a line whose kind differs from the system's, but does not refuse it: on true, the
// callers convert the item to the system's kind.
bool Reader::other_kind(int number, bool conventional_line) {
    if (conventional_line == conventional_) return false;
    out_.report.add(number, qxf_reason::kOtherKind);
    return true;
}

bool Reader::in_system(int number) {
    if (sss_ >= 0) return true;
    // seen_system_ tells the two cases apart: lines after a system that was refused, and lines
    // before the first one.
    out_.report.add(number, seen_system_ ? qxf_reason::kSkippedSystem : qxf_reason::kBeforeSystem);
    return false;
}

void Reader::system(int number, const QString& text, const QStringList& f) {
    seen_system_ = true;
    site_ok_ = false;
    dept_ok_ = false;
    // The pairings of old and new keys hold for one system only; kept longer, they would send an
    // own record to an object of the system before.
    keys_.clear();
    own_records_.clear();
    std::optional<QStringList> whole = whole_record(f, kFirstSystemCell, {"SIN"});
    // This program's files name the type as the store does, at its place; another producer's
    // by one of the format's names anywhere in the line. A type of another name in this
    // program's file is one a list held, kept as it stands.
    const QString written_type = whole ? whole->value(system_field::kType) : cell(f, 2);
    std::optional<ImportedSystemType> type = own_ ? store_system_type(written_type) : std::nullopt;
    // A whole record skips the text search, which could mistake an unfamiliar name for a known
    // one: "SIN,LTRX" contains "SIN,LTR".
    if (!type && !whole) type = system_text_type(text, written_type);
    // This fallback gives a type for any name, so in this program's own files no system is refused
    // for its type: "dPMR" is kept with code 1.
    if (!type && own_) type = stored_system_type(written_type);
    if (!type) {
        sss_ = -1;
        out_.report.add(number, qxf_reason::kUnknownType);
        return;
    }
    sss_ = g_n_i(QStringLiteral("system"), st_.tv_data, 0, p_, st_.system_table);
    // No free number is left. full_ makes line() end the whole import, while an unknown type above
    // costs only that system.
    if (sss_ < 1) {
        sss_ = -1;
        full_ = true;
        return;
    }
    if (SystemRow* row = st_.system_table.edit(sss_)) {
        row->in_use = true;
        row->type_code = type->code;
    }
    // This asks the system table, so the type code has to be in the row first. The answer then
    // decides the kind of the departments and channel lines that follow.
    conventional_ = is_conventional(sss_, st_.system_table);
    QString record;
    if (whole) {
        // The system belongs to no list until it is saved into one.
        QStringList& fields = *whole;
        while (fields.size() <= system_field::kList) fields << QString();
        fields[system_field::kList] = QStringLiteral("0");
        record = fields.join(u',');
    } else {
        record = system_text_record(*type, cell(f, 3));
    }
    // Without its record the system cannot hold anything, so the lines below it are reported as
    // belonging to a skipped system.
    if (!add(number, QString(), sys_key(sss_), record)) sss_ = -1;
}

void Reader::site(int number, const QStringList& f) {
    // The counter moves on even when the site is refused, and site_ok_ stays false until the
    // record is in the store. Frequencies and plans that follow a refused site are therefore not
    // attached to the one before it.
    ++ttt_;
    nnn_ = 0;
    site_ok_ = false;
    if (!in_system(number)) return;
    if (ttt_ > limits::kSites) {
        out_.report.add(number, qxf_reason::kPastRange);
        return;
    }
    // Own records name a site by the number it had in the file. If the line says 7 and ttt_ is now
    // 3, the pairing lets their keys be turned from 7 to 3.
    if (version_ >= kWholeRecordsVersion)
        if (const std::optional<int> written = number_in(f, kNumberCell))
            keys_.site(*written, ttt_);
    QString record;
    if (const std::optional<QStringList> whole = whole_record(f, kFirstSiteCell, {"SIF", "SIT"})) {
        record = whole->join(u',');
    } else {
        // The format gives only the name, the position and the value in cell 15, and the rest are
        // fixed defaults. The name from cell 3 lands in field 4, the coordinates in fields 6 and
        // 7.
        record = QStringLiteral("SIF,Site,SiteId=0,TrunkId=0,") + cell(f, 3) +
                 QStringLiteral(",Off,") + latitude(f, 13) + u',' + longitude(f, 14) + u',' +
                 cell(f, 15) + QStringLiteral(",AUTO,Standard,Wide,Circle,0");
        // Version 3 has the missing settings in extra cells. Any other own version that gets here
        // keeps the defaults, which is reported; for another producer's file nothing is said.
        if (version_ == 3)
            record = with_own_site_cells(record, f);
        else if (own_)
            out_.report.add(number, qxf_reason::kSiteDefaults);
    }
    site_ok_ = add(number, sys_key(sss_), site_key(sss_, ttt_), record);
    // The default plan goes in together with its site, so that a later plan line finds a node
    // whose text it can replace.
    if (site_ok_)
        add(number, sys_key(sss_), band_plan_key(sss_, ttt_), imported_band_plan_record());
}

// The site's settings version 3 wrote after the format's cells, up to the last that held
// something: a cell the line holds is the site's value, empty or not, and one it lacks was
// empty.
QString Reader::with_own_site_cells(const QString& record, const QStringList& f) const {
    QStringList fields = record.split(u',');
    for (qsizetype i = 0; i < qsizetype(std::size(kOwnSiteFields)); ++i) {
        // The order of kOwnSiteFields is the order of the cells in the file: kAvoid comes from the
        // first site cell, kModulation from the next. Reordering that list would misread files
        // already written.
        const int field = kOwnSiteFields[i];
        while (fields.size() <= field) fields << QString();
        fields[field] = cell(f, kFirstSiteCell + int(i));
    }
    return fields.join(u',');
}

// The band plan of the site read last, as this program wrote it.
void Reader::plan(int number, const QString& text) {
    if (!own_ || !in_system(number)) return;
    if (!site_ok_) {
        out_.report.add(number, qxf_reason::kNoSite);
        return;
    }
    // The record is taken from the raw line, since its own commas separate fields of the plan and
    // must stay. One that does not begin with "MCP," leaves the default plan in place.
    const QString record = text.mid(QStringLiteral("[PLANDATA],").size());
    if (!record.startsWith(QStringLiteral("MCP,"))) return;
    if (TreeNode* node = st_.tv_data.find(band_plan_key(sss_, ttt_)))
        st_.tv_data.set_text(node, clean_file_text(record));
}

// Counts a child line and tells whether it may be added. The counter goes up first, so a refused
// line still uses its number and the limit applies to lines read, not to records stored. The
// system is checked before the parent, which gives the wider reason when both are lacking.
bool Reader::counted(int number, int& counter, bool parent_ok, const QString& no_parent,
                     int limit) {
    ++counter;
    if (!in_system(number)) return false;
    if (!parent_ok) {
        out_.report.add(number, no_parent);
        return false;
    }
    if (counter > limit) {
        out_.report.add(number, qxf_reason::kPastRange);
        return false;
    }
    return true;
}

void Reader::site_freq(int number, const QStringList& f) {
    if (!counted(number, nnn_, site_ok_, qxf_reason::kNoSite, limits::kSiteFreqs)) return;
    if (version_ >= kWholeRecordsVersion)
        if (const std::optional<int> written = number_in(f, kNumberCell))
            keys_.site_freq(*written, nnn_);
    QStringList record{QStringLiteral("TFQ"), cell(f, qxf_position::kSiteFrequency),
                       cell(f, qxf_position::kLogicalChannel)};
    // Only this program's files carry more fields after the logical channel. A line with cells 0
    // to 6 gives cells 5 and 6 as fields 3 and 4.
    if (own_)
        for (int i = qxf_position::kLogicalChannel + 1; i < f.size(); ++i) record << cell(f, i);
    add(number, site_key(sss_, ttt_), site_freq_key(sss_, ttt_, nnn_), record.join(u','));
}

void Reader::bank(int number, const QStringList& f, bool trunked) {
    // Channel numbers start again with each department. As with sites, dept_ok_ stays false until
    // the record is stored, so the channels of a refused department do not fall into the previous
    // one.
    n_ = 0;
    ++ggg_;
    dept_ok_ = false;
    if (!in_system(number)) return;
    if (ggg_ > p_.max_groups) {
        out_.report.add(number, qxf_reason::kPastRange);
        return;
    }
    // The flag passed says whether the line is conventional, hence the negation. A mismatch is
    // reported once here, and the record below is built with the system's kind.
    const bool other = other_kind(number, !trunked);
    if (version_ >= kWholeRecordsVersion)
        if (const std::optional<int> written = number_in(f, qxf_position::kBank))
            keys_.group(*written, ggg_);
    const QString kind = conventional_ ? QStringLiteral("C-Group") : QStringLiteral("T-Group");
    QString record;
    // Both tags are accepted. A record whose kind already agrees is kept as it stands, tag
    // included; otherwise tag and kind are both rewritten, so that they go together.
    if (std::optional<QStringList> whole = whole_record(f, kFirstBankCell, {"GIN", "TIN"})) {
        // A department of the other kind takes the system's.
        if (other || whole->value(group_field::kKind) != kind) {
            while (whole->size() <= group_field::kKind) *whole << QString();
            (*whole)[group_field::kTag] = QStringLiteral("GIN");
            (*whole)[group_field::kKind] = kind;
        }
        record = whole->join(u',');
    } else {
        const QString id = conventional_ ? QStringLiteral(",CGroupId=0,AgencyId=0,")
                                         : QStringLiteral(",TGroupId=0,AgencyId=0,");
        record = QStringLiteral("GIN,") + kind + id + cell(f, 2) + QStringLiteral(",Off,") +
                 latitude(f, 5) + u',' + longitude(f, 6) + u',' + cell(f, 7);
    }
    dept_ok_ = add(number, sys_key(sss_), group_key(sss_, ggg_), record);
}

// The system's trunk or QGL record, which this program's layout writes as the store holds it
// (another producer's are its own settings, which the import passes over).
void Reader::settings_record(int number, const QString& text, const QString& key) {
    if (version_ < kWholeRecordsVersion || !in_system(number)) return;
    // The writer leaves out a record with nothing in it.
    const QString record = clean_file_text(text.section(u',', 1));
    if (!record.isEmpty()) add(number, sys_key(sss_), key, record);
}

// A record of the system that the format has no line for, under the parent it had: both keys
// and the place a kept record names are those of the same objects in the new system. A record
// that would go elsewhere than under this system is refused.
void Reader::own_record(int number, const QStringList& f) {
    if (!own_ || !in_system(number)) return;
    const QString written = cell(f, own_record_cell::kKey);
    // Translation relies on the pairings made by the lines read so far, so the objects a record
    // refers to have to stand above it in the file.
    const QString parent = keys_.key(cell(f, own_record_cell::kParent), sss_);
    const QString key = keys_.key(written, sss_);
    // Under the system, one of its sites or a record of these lines; a system, site, site
    // frequency or department has a line of its own.
    const bool place = parent == sys_key(sss_) || own_records_.contains(parent) ||
                       (parent.startsWith(QStringLiteral("SIT-")) && key_system(parent) == sss_);
    const bool own_key =
        ImportedKeys::is_system_key(written) && !key.startsWith(QStringLiteral("SYS-")) &&
        !key.startsWith(QStringLiteral("SIT-")) && !key.startsWith(QStringLiteral("TFQ-")) &&
        !key.startsWith(QStringLiteral("GRP-"));
    // A key of the right shape is not enough: the parent must really be in the store, as its own
    // line may have been refused.
    if (!place || !own_key || !st_.tv_data.contains(parent)) {
        out_.report.add(number, qxf_reason::kNoPlace);
        return;
    }
    QStringList fields;
    for (int i = own_record_cell::kFirstField; i < f.size(); ++i) fields << cell(f, i);
    // The anchor is a key as well and still holds the file's numbers, so it needs the same
    // translation as the parent.
    if (is_kept_record_key(key) && fields.size() > kKeptAnchorField)
        fields[kKeptAnchorField] = keys_.key(fields[kKeptAnchorField], sss_);
    // Only a stored record is noted as a possible parent, so a record nested under another has to
    // come after it.
    if (add(number, parent, key, fields.join(u','))) own_records_.insert(key);
}

// Handles one line and returns false only when the store has no number left for a new system.
// Refused lines return true, so one bad line does not end the import.
bool Reader::line(int number, const QString& text) {
    const Tag tag = line_tag(text);
    if (tag == Tag::None) return true;
    const QStringList f = split_quoted_fields(text);
    switch (tag) {
        case Tag::Layout:
            layout(number, f);
            break;
        case Tag::Producer:
            producer(f);
            break;
        case Tag::System:
            system(number, text, f);
            if (full_) {
                out_.status = storage_full_status();
                out_.report.add(number, qxf_reason::kStorageFull);
                return false;
            }
            break;
        case Tag::Site:
            site(number, f);
            break;
        case Tag::SiteFreq:
            site_freq(number, f);
            break;
        case Tag::Plan:
            plan(number, text);
            break;
        case Tag::TBank:
            bank(number, f, true);
            break;
        case Tag::CBank:
            bank(number, f, false);
            break;
        case Tag::CChan:
            channel(number, f, true);
            break;
        case Tag::TChan:
            channel(number, f, false);
            break;
        case Tag::Trunk:
            // The key is built before settings_record checks for a system; when there is none, it
            // is simply not used.
            settings_record(number, text, trunk_key(sss_));
            break;
        case Tag::Qgl:
            settings_record(number, text, qgl_key(sss_));
            break;
        case Tag::OwnRecord:
            own_record(number, f);
            break;
        case Tag::None:
            break;
    }
    return true;
}

// Runs after the last line read, whether the file ended or the store was full, so the channels
// collected until then still reach their files. Line number 0 is used for a report that belongs to
// no line.
void Reader::finish() {
    files_.write_all(out_.report);
    if (!seen_system_) out_.report.add(0, qxf_reason::kNoSystem);
}

ImportOutcome import_system_text_file(const QString& path, const GridHeaders& headers,
                                      ListSettings& p, StoreState& s) {
    // A missing or unreadable file returns this outcome as it is, before the store or p is
    // touched.
    ImportOutcome out;
    if (!QFileInfo::exists(path)) {
        msg_box(QStringLiteral("File error: check if file exists:    ") + path);
        return out;
    }
    const std::optional<QByteArray> bytes =
        read_import_file(path, import_bounds::kSystemTextFileBytes);
    if (!bytes) return out;
    Reader reader(out, headers, p, s);
    ByteLineReader lines(*bytes);
    QByteArrayView raw;
    int number = 0;
    // Numbering starts at 1 and counts lines without a mark too, so a reported number matches the
    // line in the file. Lines are split as bytes and decoded one at a time.
    while (lines.next(raw))
        if (!reader.line(++number, decode_ansi(raw))) break;
    reader.finish();
    // A file that added no record leaves the flag as it was, so the settings are not marked
    // changed for nothing.
    if (out.nodes_added > 0) p.unsaved_changes = 1;
    return out;
}
