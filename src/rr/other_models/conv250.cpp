// The conventional frequencies of the 250, 433 and 95 banks: each checked row goes into the
// next free channel of the chosen bank, after the start channel the window gives.

#include <QString>
#include <algorithm>

#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/import_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/conv_tones.h"

namespace {

constexpr int kBankNameWidth = 16;
constexpr int kNoBlanksAbove = 16;
constexpr int kTagWidth433 = 16;
constexpr int kToneCodeDcsBase = 39;

enum class Family { Bank250, Bank95 };

QString without_blanks_when_long(QString text, const ImportSelection& s) {
    if (s.Check3 && text.size() > kNoBlanksAbove) text.remove(u' ');
    return text;
}

QString channel_tag(const ImportContext& c, int row, Family family) {
    const ImportSelection& s = c.s;
    const DataList& l = s.ListView3;
    const QString description = without_blanks_when_long(l.text(row, lv3::kDescription), s);
    if (family == Family::Bank95) return filter_sp(description.left(kTagWidth433));
    QString tag = l.text(row, lv3::kDisplay);
    if (tag.isEmpty() || !s.Check5) tag = description;
    tag = tag.left(c.m.tag_width);
    tag = tag_case(s, tag);
    return filter_sp(tag);
}

// The tone code of a row's tone text: a CTCSS tone's place, 39 plus a DCS code's place, ""
// for none, a NAC or carrier squelch.
QString tone_code250(const QString& tone) {
    const ReadTone t = read_tone(tone, QString(), tone_rules250());
    if (t.dcs > 0) return QString::number(kToneCodeDcsBase + t.dcs);
    if (t.ctcss > 0) return QString::number(t.ctcss);
    return {};
}

// The channel before the first one to try; the bank's channels start at 1.
int start_channel(ImportSelection& s, Family family) {
    if (family == Family::Bank95 && s.Text9.isEmpty()) s.Text9 = QStringLiteral("1");
    const long long start = val_int(s.Text9) - (family == Family::Bank95 ? 1 : 0);
    return int(std::max(start, 0LL));
}

// Fills the chosen bank; the number of checked rows left out because the bank was full.
int fill_bank(ImportContext& c, Family family) {
    ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    s.Text1 = s.Text1.left(kBankNameWidth);
    const int bank = s.Combo7;
    const int last = c.m.bank_size;
    int ch = start_channel(s, family);
    int left_out = 0;
    const DataList& l = s.ListView3;
    for (int r = 0; r < l.count(); ++r) {
        if (!l.row(r).checked) continue;
        if (ch >= last) {
            ++left_out;
            continue;
        }
        ++ch;
        while (ch <= last && val(t.channel(1, ch, bank)) != 0) ++ch;
        if (ch > last) {
            ++left_out;
            continue;
        }
        t.set_channel(2, ch, bank, channel_tag(c, r, family));
        t.set_channel(1, ch, bank, l.text(r, lv3::kFrequency));
        t.set_channel_value(12, ch, bank, QStringLiteral("7"));
        if (family == Family::Bank250)
            t.set_channel_value(8, ch, bank, tone_code250(l.text(r, lv3::kSubtone)));
    }
    return left_out;
}

// A full bank must not make the import look complete.
void report_full_bank(int left_out) {
    if (left_out > 0)
        msg_box(QStringLiteral("Import incomplete, left out: %1 frequency(ies) past the last "
                               "channel of the bank.")
                    .arg(left_out));
}

}  // namespace

void maak_detemp250(ImportContext& c) {
    const int left_out = fill_bank(c, Family::Bank250);
    banknames250(c);
    c.w.set_value(EditorMember::Timer1, 0, 1);
    report_full_bank(left_out);
}

void maak_detemp433(ImportContext& c) {
    const int left_out = fill_bank(c, Family::Bank95);
    c.w.set_value(EditorMember::Timer1, 0, 1);
    banknames250(c);
    c.w.call(EditorMember::apply_bn_Click);
    report_full_bank(left_out);
}
