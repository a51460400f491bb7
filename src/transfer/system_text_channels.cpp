// The channel and talkgroup lines of a system text file ("[C-CHAN]", "[T-CHAN]").

#include <QRegularExpression>
#include <algorithm>

#include "core/csv_fields.h"
#include "core/list_settings.h"
#include "core/text_shaping.h"
#include "store/limits.h"
#include "store/record_fields.h"
#include "transfer/quoted_fields.h"
#include "transfer/system_text_import.h"
#include "transfer/system_text_layout.h"
#include "transfer/system_text_reader.h"
#include "vocabulary/squelch_entry.h"
#include "vocabulary/tone_tables.h"

namespace {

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

// The positions of a channel line that the reader takes by number.
namespace qxf_position {
enum : int {
    kRow = 1,
    kFirstCell = 2,
    kFrequency = 2,
    kTag = 3,
    kMode = 4,
    kTone = 5,
    kLockout = 9,
    kNac = 18,
};
}

// The cells of a channel line that this program's first release wrote, each in the format's
// own cell: the frequency, the tag, the mode, the tone, the lockout and the NAC. The release
// after it wrote its record grid's row, which fills others.
constexpr int kFirstReleaseCells[] = {qxf_position::kFrequency, qxf_position::kTag,
                                      qxf_position::kMode,      qxf_position::kTone,
                                      qxf_position::kLockout,   qxf_position::kNac};

// A channel line of a file without the layout's mark whose every cell but those of the first
// release is empty: that release's line, whose codes stand in the format's tone and NAC cells.
bool first_release_line(const QStringList& f) {
    for (int i = qxf_position::kFirstCell; i < f.size(); ++i) {
        if (std::find(std::begin(kFirstReleaseCells), std::end(kFirstReleaseCells), i) !=
            std::end(kFirstReleaseCells))
            continue;
        if (!quoted_field(f, i).isEmpty()) return false;
    }
    return true;
}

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

void SystemTextReader::channel(int number, const QStringList& f, bool conventional) {
    if (!counted(number, n_, dept_ok_, qxf_reason::kNoDepartment, limits::kChannels)) return;
    if (version_ >= kWholeRecordsVersion)
        if (const std::optional<int> row = number_in(f, qxf_position::kRow))
            keys_.channel(*row, n_);
    if (conventional)
        append(number, own_ ? own_channel(number, f) : format_channel(number, f), true);
    else
        append(number, own_ ? own_talkgroup(number, f) : format_talkgroup(f), false);
}

template <typename Row>
void SystemTextReader::append(int number, const Row& row, bool conventional_line) {
    // Its departments and their files hold lines of the system's kind, as its editor and the
    // writer read them.
    if (other_kind(number, conventional_line))
        files_.append(sss_, ggg_, row_of_other_kind(row));
    else
        files_.append(sss_, ggg_, row);
}

ChannelRow SystemTextReader::format_channel(int number, const QStringList& f) const {
    ChannelRow row;
    row.number = n_;
    row.frequency = field_value(cell(f, qxf_position::kFrequency));
    row.alpha_tag = field_value(cell(f, qxf_position::kTag));
    row.avoid = QStringLiteral("Off");
    row.mode = field_value(cell(f, qxf_position::kMode));
    format_squelch(number, f, row.sq_mode, row.sq_code);
    row.service_type = p_.options[Option::DefaultServiceType];
    return row;
}

TalkgroupRow SystemTextReader::format_talkgroup(const QStringList& f) const {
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
void SystemTextReader::format_squelch(int number, const QStringList& f, QString& mode,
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

QStringList SystemTextReader::own_fields(int number, const QStringList& f, bool conventional) {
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

ChannelRow SystemTextReader::own_channel(int number, const QStringList& f) {
    // The first release wrote the format's cells; its lockout stands in the format's cell.
    if (version_ == 1 && first_release_line(f)) {
        ChannelRow row = format_channel(number, f);
        row.avoid = field_value(cell(f, qxf_position::kLockout));
        return row;
    }
    ChannelRow row = channel_row_of_line(own_fields(number, f, true).join(u','));
    // This program wrote the code as its row's mode reads it back, or with its kind's mark.
    row.sq_code = version_ >= 3 ? squelch_code_as_written(row.sq_code.text, row.sq_mode)
                                : earlier_squelch_code(row.sq_code.text, row.sq_mode);
    return row;
}

TalkgroupRow SystemTextReader::own_talkgroup(int number, const QStringList& f) {
    return talkgroup_row_of_line(own_fields(number, f, false).join(u','));
}
