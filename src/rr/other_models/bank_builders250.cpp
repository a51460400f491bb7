// The 250 and 433 banks: the system's type code, talkgroups, band plan and flags, then its
// site frequencies as channels of the chosen bank.

#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builders.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"

namespace {

// Talkgroups imported before the user is warned; the import goes on past it.
constexpr int kTalkgroupWarning = 100;
// Limit on the channels written, not on those counted: create_site250 counts up to 100 where it
// takes every checked row.
constexpr int kSiteChannels = 50;

// The type code of a bank: each rule that holds overwrites the code, the last one wins.
QString bank_type_code(const ImportContext& c) {
    const ImportSelection& s = c.s;
    const QString type = upper_type(s);
    const QString flavor = s.Label2[1].toUpper();
    const int variant = c.m.product_variant;
    struct Rule {
        bool holds;
        const char* code;
    };
    // The order matters. Narrowband EDACS first gets "6" and then "7"; LTR on variant 1250 gets
    // "7" and then "8"; a PROJECT 25 system on VHF gets "5" and ends with "1".
    const Rule rules[] = {
        {s.system_rebanded && variant == 1250, "10"},
        {s.system_rebanded && variant == 1008, "10"},
        {flavor == u"TYPE I" || flavor == u"TYPE III HYBRID", "2"},
        {type == u"LTR", "7"},
        {type == u"LTR" && variant == 1008, "8"},
        {type == u"LTR" && variant == 1250, "8"},
        {type == u"EDACS", "6"},
        {type == u"EDACS" && flavor == u"NARROWBAND", "7"},
        {s.Label20 == u"VHF", "5"},
        {s.Label20 == u"UHF", "4"},
        {type == u"PROJECT 25", "1"},
    };
    // Stands when no rule holds.
    QString code = QStringLiteral("1");
    for (const Rule& r : rules)
        if (r.holds) code = QString::fromLatin1(r.code);
    return code;
}

// Fills the fields of one channel. Fields 1 to 3 are written for every model, while field 12 and
// fields 6 and 8 depend on the product variant.
void write_site_channel(ImportContext& c, int channel, int bank, const QString& f,
                        bool lcn_numbered) {
    OtherModelTables& t = c.t;
    t.set_channel(1, channel, bank, f);
    t.set_channel(2, channel, bank, QString());
    t.set_channel(3, channel, bank, QStringLiteral("1"));
    // On variant 1008, a channel numbered by its LCN keeps whatever field 12 already holds.
    if (!(lcn_numbered && c.m.product_variant == 1008))
        t.set_channel_value(12, channel, bank, QStringLiteral("7"));
    if (c.m.product_variant == 1433) {
        t.set_channel(6, channel, bank, QStringLiteral("1"));
        t.set_channel_value(8, channel, bank, QStringLiteral("1"));
    }
}

}  // namespace

// Fills the chosen bank's type code, band plan, talkgroups and flags. It should run before
// create_site250, which refines the type code from the frequencies; run afterwards, it would
// overwrite that result.
void create_data250(ImportContext& c) {
    banknames250(c);
    const ImportSelection& s = c.s;
    LegacyTrunkTable& lt = c.t.legacy_trunk_table;
    // Read after banknames250, which can rebuild the bank list and turn a choice past its end into
    // -1.
    const int b = s.Combo7;
    const QString type = upper_type(s);
    lt.type_codes.set({b}, bank_type_code(c));
    // Columns 0, 1 and 2 take Label21, Label23 and Label22, in that order. For other bands the
    // stored band plan stays as it was.
    if (s.Label20 == u"UHF" || s.Label20 == u"VHF")
        for (int r = 0; r < 3; ++r) {
            lt.band_plan.set({b, r, 0}, s.Label21[size_t(r)]);
            lt.band_plan.set({b, r, 1}, s.Label23[size_t(r)]);
            lt.band_plan.set({b, r, 2}, s.Label22[size_t(r)]);
        }
    int n = 0;
    const DataList& l = s.ListView1;
    for (int r = 0; r < l.count(); ++r) {
        if (!l.row(r).checked) continue;
        // Tested before n goes up, so the message appears once, when the 101st checked talkgroup
        // is reached.
        if (n == kTalkgroupWarning)
            msg_box(
                QStringLiteral("WARNING: You are importing more than 100 trunk id's but your "
                               "scanner can only store 100 TG id's per system!"));
        // Numbers start at 1 and follow the checked rows: with only list rows 2 and 5 checked,
        // these become talkgroups 1 and 2.
        ++n;
        // Talkgroups past the table's last number are counted and not stored.
        if (!lt.talkgroups.set({b, n, 0}, talkgroup_row_id(s, r))) continue;
        const QString description = unescaped_description(l.text(r, lv1::kDescription));
        lt.talkgroups.set({b, n, 1}, talkgroup_tag(s, description, l.text(r, lv1::kDisplay),
                                                   c.m.tag_width, TagFinish::CleanUpperFilter));
    }
    // Read back from the table; a bank outside it gives an empty code, so neither rule below
    // applies.
    const QString code = lt.type_codes.inside({b}) ? lt.type_codes.at({b}) : QString();
    lt.flags.set({b, 0}, QStringLiteral("0"));
    if (s.Check2 && code == u"1") lt.flags.set({b, 0}, QStringLiteral("1"));
    // Code "2" sets flag 0 whatever Check2 says.
    if (code == u"2") {
        lt.flags.set({b, 0}, QStringLiteral("1"));
        lt.flags.set({b, 7}, QStringLiteral("0"));
    }
}

// Writes the checked frequencies as channels in one of two ways: all of them, or only those whose
// use is "d" or "a" as the user chose. The count lives in the tables and is not reset here, so
// another call goes on from the last number.
void create_site250(ImportContext& c) {
    const ImportSelection& s = c.s;
    OtherModelTables& t = c.t;
    TextTable<1>& codes = t.legacy_trunk_table.type_codes;
    const int b = s.Combo7;
    const bool lcn_numbered = edacs_or_ltr(s);
    // check8[0] is enough alone; check8[1] counts only when at least one control channel is
    // checked.
    bool selective = (checked_control_channels(s) > 0 && s.check8[1]) || s.check8[0];
    // LTR, EDACS, UHF and VHF systems take every checked row, whatever the control-channel choice.
    if (lcn_numbered || s.Label20 == u"UHF" || s.Label20 == u"VHF") selective = false;
    int& count = t.site_freq_count;
    const DataList& l = s.ListView2;
    for (int r = 0; r < l.count(); ++r) {
        if (!l.row(r).checked) continue;
        const QString F = l.text(r, lv2::kFreq);
        const double f = val(F);
        // One frequency changes the code of the whole bank, even if its row is not stored below. A
        // checked 851.0125 turns "4" into "1"; a later 936.5 then turns that "1" into "3".
        if (codes.inside({b})) {
            if (f > 800 && f < 900 && codes.at({b}) == u"4") codes.set({b}, QStringLiteral("1"));
            if (f > 935 && codes.at({b}) == u"1") codes.set({b}, QStringLiteral("3"));
        }
        if (!selective) {
            if (count >= 100) continue;
            // Channels are written while the new count is 1 to 49; further rows only raise it, up
            // to 100. An LCN picks the channel written but does not change the counting.
            if (++count < kSiteChannels)
                write_site_channel(c, lcn_numbered ? int(val_int(l.text(r, lv2::kLcn))) : count, b,
                                   F, lcn_numbered);
            continue;
        }
        const QString use = l.text(r, lv2::kUse);
        if (count >= kSiteChannels ||
            !((use == u"d" && s.check8[0]) || (use == u"a" && s.check8[1])))
            continue;
        // With count at 3 and channels 4 and 5 taken, the row goes to channel 6 and count stays 6,
        // so channels passed over use up the limit as well.
        ++count;
        // Channels that already hold a frequency are passed over.
        while (count <= 100 && val(t.channel(1, count, b)) != 0) ++count;
        // false holds here, since LCN-numbered systems never take the selective path.
        write_site_channel(c, count, b, F, false);
    }
}
