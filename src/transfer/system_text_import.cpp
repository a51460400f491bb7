#include "transfer/system_text_import.h"

#include <QFileInfo>
#include <QRegularExpression>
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
#include "vocabulary/squelch_entry.h"
#include "vocabulary/tone_tables.h"

namespace {

enum class Tag { None, Producer, Layout, System, Site, SiteFreq, Plan, TBank, CBank, CChan, TChan };

Tag line_tag(const QString& line) {
    if (line.startsWith(kOwnLayoutTag + u',')) return Tag::Layout;
    if (line.startsWith(QStringLiteral("[Zorm],"))) return Tag::Producer;
    if (line.startsWith(QStringLiteral("[SYSDATA]"))) return Tag::System;
    if (line.startsWith(QStringLiteral("[SITEDATA]"))) return Tag::Site;
    if (line.startsWith(QStringLiteral("[SITETFQ]"))) return Tag::SiteFreq;
    if (line.startsWith(QStringLiteral("[PLANDATA],"))) return Tag::Plan;
    if (line.startsWith(QStringLiteral("[T-BANK]"))) return Tag::TBank;
    if (line.startsWith(QStringLiteral("[C-BANK]"))) return Tag::CBank;
    if (line.startsWith(QStringLiteral("[C-CHAN]"))) return Tag::CChan;
    if (line.startsWith(QStringLiteral("[T-CHAN]"))) return Tag::TChan;
    return Tag::None;
}

// A cell as a record field, its control characters gone as from every imported name. The
// format writes a comma of a text as ";" (and a cell in quotes may hold one as it is): both
// are the value's commas. This program's layout writes "," and ";" as they are.
QString cell(const QStringList& fields, int n, bool own_layout) {
    QString value = quoted_field(fields, n);
    if (!own_layout) value.replace(u';', u',');
    return imported_field_text(value);
}

// A subaudible tone the format's cell can hold: a CTCSS frequency of the table, or a DCS code
// of three octal digits.
bool readable_tone(const QString& tone) {
    if (ctcss_tones().indexOf(tone) > 0) return true;
    static const QRegularExpression dcs(QStringLiteral("^[0-7]{3}$"));
    return dcs.match(tone).hasMatch();
}

// A NAC: one to three hexadecimal digits.
bool readable_nac(const QString& nac) {
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{1,3}$"));
    return hex.match(nac).hasMatch();
}

// The positions of a file's lines that the reader takes by number.
namespace qxf_position {
enum : int {
    kLayoutVersion = 1,
    kSiteFrequency = 3,
    kLogicalChannel = 4,
    kFirstCell = 2,
    kTone = 5,
    kNac = 18
};
}

// One call's reading: the counters run over the whole file, as a second system in one file
// continues the first one's site and department numbers.
class Reader {
  public:
    Reader(ImportOutcome& out, const GridHeaders& headers, const ListSettings& p, StoreState& s)
        : out_(out), p_(p), st_(s), files_(p), headers_(headers) {}

    // False when the import has to stop.
    bool line(int number, const QString& text);
    void finish();

  private:
    // This program's layout since its mark writes "," and ";" as they are; the release before
    // wrote them in the format's rule.
    QString cell(const QStringList& f, int n) const { return ::cell(f, n, version_ >= 2); }
    QString latitude(const QStringList& f, int n) const { return dms_to_decimal(cell(f, n), 0); }
    QString longitude(const QStringList& f, int n) const { return dms_to_decimal(cell(f, n), 1); }
    void layout(int number, const QStringList& f);
    void producer(const QStringList& f);
    bool add(int number, const QString& parent, const QString& key, const QString& text);
    // False, reported, while the line has no system to go to.
    bool in_system(int number);
    // A bank or channel line of the other kind than the system's, reported: it is read as one
    // of the system's kind.
    bool other_kind(int number, bool conventional_line);
    void system(int number, const QString& text, const QStringList& f);
    void site(int number, const QStringList& f);
    void site_freq(int number, const QStringList& f);
    QString with_own_site_cells(const QString& record, const QStringList& f) const;
    void plan(int number, const QString& text);
    void bank(int number, const QStringList& f, bool trunked);
    void channel(int number, const QStringList& f, bool conventional);
    // The row goes to the department read last, as a row of the system's kind.
    template <typename Row>
    void append(int number, const Row& row, bool conventional_line);
    // A channel or talkgroup line in the format's own cells.
    ChannelRow format_channel(int number, const QStringList& f) const;
    TalkgroupRow format_talkgroup(const QStringList& f) const;
    // A channel or talkgroup line of a file this program wrote: every field of its record.
    QStringList own_fields(int number, const QStringList& f, bool conventional);
    ChannelRow own_channel(int number, const QStringList& f);
    TalkgroupRow own_talkgroup(int number, const QStringList& f);
    // The squelch of a channel line in the format's own cells.
    void format_squelch(int number, const QStringList& f, QString& mode, SquelchCode& code) const;

    ImportOutcome& out_;
    const ListSettings& p_;
    StoreState& st_;
    DepartmentLines files_;
    bool seen_system_ = false;
    int sss_ = -1;               // -1: no system, or one that was skipped
    bool conventional_ = false;  // the kind of system sss_
    int ttt_ = 0;
    int nnn_ = 0;
    int ggg_ = -1;
    int n_ = 0;
    bool site_ok_ = false;
    bool dept_ok_ = false;
    bool full_ = false;
    // The file carries this program's layout: the fields the format leaves to its producer hold
    // what this program put there, every setting of its channels, talkgroups and site
    // frequencies, and a value's "," and ";" stand as they are.
    bool own_ = false;
    // Of this program's layout: 1 for the release before the mark, told by its producer line
    // naming this program; 0 for the format's own cells.
    int version_ = 0;
    // Made at the first line of its kind that needs it: most files need one kind or none, and
    // a layout makes a string of every header name.
    const GridHeaders& headers_;
    std::optional<DepartmentRecordLayout> channels_;
    std::optional<DepartmentRecordLayout> talkgroups_;
};

// The release before the layout's mark wrote its own cells under a producer line naming this
// program; another producer's file is in the format's cells.
void Reader::producer(const QStringList& f) {
    if (version_ >= 2) return;
    const bool ours = quoted_field(f, 1).trimmed() == kEditionName;
    own_ = ours;
    version_ = ours ? 1 : 0;
}

void Reader::layout(int number, const QStringList& f) {
    bool ok = false;
    const int version = quoted_field(f, qxf_position::kLayoutVersion).trimmed().toInt(&ok);
    own_ = ok && version >= kFirstOwnLayoutVersion && version <= kOwnLayoutVersion;
    version_ = own_ ? version : 0;
    if (!own_) out_.report.add(number, qxf_reason::kUnknownLayout);
}

bool Reader::add(int number, const QString& parent, const QString& key, const QString& text) {
    if (!st_.tv_data.add(parent, key, text)) {
        out_.report.add(number, qxf_reason::kNotAdded);
        return false;
    }
    ++out_.nodes_added;
    return true;
}

bool Reader::other_kind(int number, bool conventional_line) {
    if (conventional_line == conventional_) return false;
    out_.report.add(number, qxf_reason::kOtherKind);
    return true;
}

bool Reader::in_system(int number) {
    if (sss_ >= 0) return true;
    out_.report.add(number, seen_system_ ? qxf_reason::kSkippedSystem : qxf_reason::kBeforeSystem);
    return false;
}

void Reader::system(int number, const QString& text, const QStringList& f) {
    seen_system_ = true;
    site_ok_ = false;
    dept_ok_ = false;
    const std::optional<ImportedSystemType> type = system_text_type(text, quoted_field(f, 2));
    if (!type) {
        sss_ = -1;
        out_.report.add(number, qxf_reason::kUnknownType);
        return;
    }
    sss_ = g_n_i(QStringLiteral("system"), st_.tv_data, 0, p_, st_.system_table);
    if (sss_ < 1) {
        sss_ = -1;
        full_ = true;
        return;
    }
    if (SystemRow* row = st_.system_table.edit(sss_)) {
        row->in_use = true;
        row->type_code = type->code;
    }
    conventional_ = is_conventional(sss_, st_.system_table);
    if (!add(number, QString(), sys_key(sss_), system_text_record(*type, cell(f, 3)))) sss_ = -1;
}

void Reader::site(int number, const QStringList& f) {
    ++ttt_;
    nnn_ = 0;
    site_ok_ = false;
    if (!in_system(number)) return;
    if (ttt_ > limits::kSites) {
        out_.report.add(number, qxf_reason::kPastRange);
        return;
    }
    QString record = QStringLiteral("SIF,Site,SiteId=0,TrunkId=0,") + cell(f, 3) +
                     QStringLiteral(",Off,") + latitude(f, 13) + u',' + longitude(f, 14) + u',' +
                     cell(f, 15) + QStringLiteral(",AUTO,Standard,Wide,Circle,0");
    if (version_ >= 3)
        record = with_own_site_cells(record, f);
    else if (own_)
        out_.report.add(number, qxf_reason::kSiteDefaults);
    site_ok_ = add(number, sys_key(sss_), site_key(sss_, ttt_), record);
    if (site_ok_)
        add(number, sys_key(sss_), band_plan_key(sss_, ttt_), imported_band_plan_record());
}

// The site's settings this program wrote after the format's cells; a cell the line lacks keeps
// the imported site's default.
QString Reader::with_own_site_cells(const QString& record, const QStringList& f) const {
    QStringList fields = record.split(u',');
    for (qsizetype i = 0; i < qsizetype(std::size(kOwnSiteFields)); ++i) {
        const QString value = cell(f, kFirstSiteCell + int(i));
        if (value.isEmpty()) continue;
        const int field = kOwnSiteFields[i];
        while (fields.size() <= field) fields << QString();
        fields[field] = value;
    }
    return fields.join(u',');
}

namespace {

// A code of the layouts before codes had marks: its row's mode says its kind, and a row without
// one held the raw text its list held ("Tone=C67.0", "TONE=C100.0,L/O"), written back as read.
SquelchCode earlier_squelch_code(const QString& text, const QString& mode) {
    if (text.isEmpty()) return {};
    if (text.startsWith(QStringLiteral("Raw="))) return squelch_code_as_written(text, mode);
    if (mode.isEmpty()) return {SquelchKind::Raw, text};
    const SquelchEntry entry = squelch_code_entered(text, mode);
    return entry.code ? *entry.code : SquelchCode{SquelchKind::Raw, text};
}

}  // namespace

// The band plan of the site read last, as this program wrote it.
void Reader::plan(int number, const QString& text) {
    if (!own_ || !in_system(number)) return;
    if (!site_ok_) {
        out_.report.add(number, qxf_reason::kNoSite);
        return;
    }
    const QString record = text.mid(QStringLiteral("[PLANDATA],").size());
    if (!record.startsWith(QStringLiteral("MCP,"))) return;
    if (TreeNode* node = st_.tv_data.find(band_plan_key(sss_, ttt_)))
        st_.tv_data.set_text(node, clean_file_text(record));
}

void Reader::site_freq(int number, const QStringList& f) {
    ++nnn_;
    if (!in_system(number)) return;
    if (!site_ok_) {
        out_.report.add(number, qxf_reason::kNoSite);
        return;
    }
    if (nnn_ > limits::kSiteFreqs) {
        out_.report.add(number, qxf_reason::kPastRange);
        return;
    }
    QStringList record{QStringLiteral("TFQ"), cell(f, qxf_position::kSiteFrequency),
                       cell(f, qxf_position::kLogicalChannel)};
    if (own_)
        for (int i = qxf_position::kLogicalChannel + 1; i < f.size(); ++i) record << cell(f, i);
    add(number, site_key(sss_, ttt_), site_freq_key(sss_, ttt_, nnn_), record.join(u','));
}

void Reader::bank(int number, const QStringList& f, bool trunked) {
    n_ = 0;
    ++ggg_;
    dept_ok_ = false;
    if (!in_system(number)) return;
    if (ggg_ > p_.max_groups) {
        out_.report.add(number, qxf_reason::kPastRange);
        return;
    }
    other_kind(number, !trunked);
    const QString head = conventional_ ? QStringLiteral("GIN,C-Group,CGroupId=0,AgencyId=0,")
                                       : QStringLiteral("GIN,T-Group,TGroupId=0,AgencyId=0,");
    dept_ok_ = add(number, sys_key(sss_), group_key(sss_, ggg_),
                   head + cell(f, 2) + QStringLiteral(",Off,") + latitude(f, 5) + u',' +
                       longitude(f, 6) + u',' + cell(f, 7));
}

void Reader::channel(int number, const QStringList& f, bool conventional) {
    ++n_;
    if (!in_system(number)) return;
    if (!dept_ok_) {
        out_.report.add(number, qxf_reason::kNoDepartment);
        return;
    }
    if (n_ > limits::kChannels) {
        out_.report.add(number, qxf_reason::kPastRange);
        return;
    }
    if (conventional)
        append(number, own_ ? own_channel(number, f) : format_channel(number, f), true);
    else
        append(number, own_ ? own_talkgroup(number, f) : format_talkgroup(f), false);
}

template <typename Row>
void Reader::append(int number, const Row& row, bool conventional_line) {
    // Its departments and their files hold lines of the system's kind, as its editor and the
    // writer read them.
    if (other_kind(number, conventional_line))
        files_.append(sss_, ggg_, row_of_other_kind(row));
    else
        files_.append(sss_, ggg_, row);
}

ChannelRow Reader::format_channel(int number, const QStringList& f) const {
    ChannelRow row;
    row.number = n_;
    row.frequency = field_value(cell(f, 2));
    row.alpha_tag = field_value(cell(f, 3));
    row.avoid = QStringLiteral("Off");
    row.mode = field_value(cell(f, 4));
    format_squelch(number, f, row.sq_mode, row.sq_code);
    row.service_type = p_.options[Option::DefaultServiceType];
    return row;
}

TalkgroupRow Reader::format_talkgroup(const QStringList& f) const {
    TalkgroupRow row;
    row.number = n_;
    row.talkgroup = field_value(cell(f, 2));
    row.alpha_tag = field_value(cell(f, 3));
    row.avoid = field_value(cell(f, 4));
    row.service_type = p_.options[Option::DefaultServiceType];
    return row;
}

// The format's tone cell holds a CTCSS frequency (its decimal point the format's own mark) or
// a DCS code, its NAC cell a NAC: the cell the code stands in is its kind.
void Reader::format_squelch(int number, const QStringList& f, QString& mode,
                            SquelchCode& code) const {
    mode = QStringLiteral("All");
    code = {};
    const QString tone = trim_blanks(field_value(cell(f, qxf_position::kTone)));
    const QString nac = trim_blanks(field_value(cell(f, qxf_position::kNac)));
    // A cell it cannot read is placed as the format says and reported, so the user sees it.
    if (!tone.isEmpty()) {
        const bool ctcss = tone.contains(u'.');
        mode = ctcss ? QStringLiteral("CTCSS") : QStringLiteral("DCS");
        code = {ctcss ? SquelchKind::Ctcss : SquelchKind::Dcs, tone};
        if (!readable_tone(tone)) out_.report.add(number, qxf_reason::kUnreadTone);
    }
    if (!nac.isEmpty()) {
        mode = QStringLiteral("P25");
        code = {SquelchKind::Nac, nac};
        if (!readable_nac(nac)) out_.report.add(number, qxf_reason::kUnreadNac);
    }
}

QStringList Reader::own_fields(int number, const QStringList& f, bool conventional) {
    std::optional<DepartmentRecordLayout>& kept = conventional ? channels_ : talkgroups_;
    if (!kept) kept.emplace(headers_, conventional);
    const DepartmentRecordLayout& layout = *kept;
    if (f.size() < qxf_position::kFirstCell + layout.record_columns - 1)
        out_.report.add(number, qxf_reason::kShortLine);
    QStringList record(layout.record_columns);
    for (int c = 1; c < layout.record_columns; ++c)
        record[c] = cell(f, qxf_position::kFirstCell + c - 1);
    QStringList fields = fields_of_record(record, layout.copies, layout.fields);
    fields[channel_field::kNumber] = QString::number(n_);
    return fields;
}

ChannelRow Reader::own_channel(int number, const QStringList& f) {
    ChannelRow row = channel_row_of_line(own_fields(number, f, true).join(u','));
    // This program wrote the code as its row's mode reads it back, or with its kind's mark.
    row.sq_code = version_ >= 3 ? squelch_code_as_written(row.sq_code.text, row.sq_mode)
                                : earlier_squelch_code(row.sq_code.text, row.sq_mode);
    return row;
}

TalkgroupRow Reader::own_talkgroup(int number, const QStringList& f) {
    return talkgroup_row_of_line(own_fields(number, f, false).join(u','));
}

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
        case Tag::None:
            break;
    }
    return true;
}

void Reader::finish() {
    files_.write_all(out_.report);
    if (!seen_system_) out_.report.add(0, qxf_reason::kNoSystem);
}

}  // namespace

ImportOutcome import_system_text_file(const QString& path, const GridHeaders& headers,
                                      ListSettings& p, StoreState& s) {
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
    while (lines.next(raw))
        if (!reader.line(++number, decode_ansi(raw))) break;
    reader.finish();
    if (out.nodes_added > 0) p.unsaved_changes = 1;
    return out;
}
