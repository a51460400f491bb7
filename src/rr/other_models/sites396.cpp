// A site of a 396 system in the store: its site record, band plan and site frequencies.

#include "checks/text_cleaners.h"
#include "core/value_text.h"
#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/client/client_helpers.h"
#include "rr/client/rr_records.h"
#include "rr/import/import_columns.h"
#include "rr/other_models/builders.h"
#include "rr/other_models/shared_rules.h"
#include "store/free_numbers.h"
#include "store/store_state.h"

namespace {

constexpr int kSiteFreqs = 100, kNameWidth = 16;
// Stands in for a computed plan when the system is rebanded or its own plan starts with the two
// bases tested in site396_band_plan_line.
const QString kFixedPlan =
    QStringLiteral("MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,");

// The row counts from 0 in the site list. The range, "25" when it is zero or no number, is used
// only together with the coordinates: if check8[5] is off or either coordinate is zero, the
// model's default position replaces the whole text.
QString site_position_text(const ImportContext& c, int row) {
    const ImportSelection& s = c.s;
    const QString lat = s.ListView4.text(row, lv4::kLat), lon = s.ListView4.text(row, lv4::kLon);
    QString range = s.ListView4.text(row, lv4::kRange);
    if (val(range) == 0) range = QStringLiteral("25");
    if (s.check8[5] && val(lat) != 0 && val(lon) != 0)
        return decimal_to_dms(lat, 2) + u',' + decimal_to_dms(lon, 3) + u',' + range +
               QStringLiteral(",1");
    return c.m.default_gps;
}

// "MCP,type" and a row per band-plan row; "" when a row holds no number.
QString plan_line(const std::vector<RrBandPlanRow>& rows, int count) {
    std::vector<BandPlanRowText> text;
    // Bounded by the rows really held as well as by the stated count, so a count that is too high
    // reads nothing past the end.
    for (int j = 0; j < count && j < int(rows.size()); ++j)
        text.push_back({rows[size_t(j)].base, rows[size_t(j)].spacing, rows[size_t(j)].offset});
    const std::vector<QString> uppers = band_plan_uppers(text);
    if (uppers.size() != text.size() || text.empty()) return QString();
    QString line = QStringLiteral("MCP,type");
    for (size_t j = 0; j < text.size(); ++j)
        line +=
            u',' + text[j].base + u',' + uppers[j] + u',' + text[j].spacing + u',' + text[j].offset;
    return line;
}

}  // namespace

// The index counts from 1, so site 1 is rr_sites[0] and row 0 of the site list. An index outside
// the records leaves site null, and only the system's details then decide the band part.
QString site396_line(const ImportContext& c, int index, const QString& name, bool rebanded,
                     bool splinter) {
    const ImportSelection& s = c.s;
    if (rebanded) splinter = false;
    const RrRecords& rec = c.run.rr.records;
    const RrSite* site = index >= 1 && index <= int(rec.rr_sites.size())
                             ? &rec.rr_sites[size_t(index - 1)]
                             : nullptr;
    const RrTrsDetails& d = rec.rr_trs_details;
    const bool own_plan = site && site->bandplanCount > 0;
    // The first match wins, so the order is the rule. Flavors 10 and 11 override everything, and
    // rebanding has already switched splinter off. Project 25 is tested before the plans, so such
    // a system stays "Standard" even with a plan of its own, unless it is rebanded or splinter.
    QString band;
    if (d.sFlavor == 10 || d.sFlavor == 11)
        band = QStringLiteral(",rsv,800/900 Standard,Narrow,400,");
    else if (splinter)
        band = QStringLiteral(",rsv,800 Splinter,Wide(standard),400,");
    else if (rebanded)
        band = QStringLiteral(",rsv,Custom,Wide(standard),400,");
    else if (s.Label2[0] == u"Project 25")
        band = QStringLiteral(",rsv,800/900 Standard,Wide(standard),400,");
    else if (own_plan || d.bandplanCount > 0)
        band = QStringLiteral(",rsv,Custom,Wide(standard),400,");
    else
        band = QStringLiteral(",rsv,800/900 Standard,Wide(standard),400,");
    // The name is cut after cleaning, so characters the cleaning removes do not use up the 16
    // places.
    return QStringLiteral("SIF,type,") + clean_name(name).left(kNameWidth) + u',' + s.Combo8 +
           QStringLiteral(",0,0,AUTO,0,1,rsv,rsv,None,") + site_position_text(c, index - 1) + band;
}

QString site396_band_plan_line(const RrRecords& rec, int index, bool rebanded) {
    const RrSite* site = index >= 1 && index <= int(rec.rr_sites.size())
                             ? &rec.rr_sites[size_t(index - 1)]
                             : nullptr;
    const RrTrsDetails& d = rec.rr_trs_details;
    // Rebanding comes first, then the site's own plan, then the system's. An empty result means
    // the caller adds no plan node.
    if (rebanded) return kFixedPlan;
    if (site && site->bandplanCount > 0) return plan_line(site->bandplan, site->bandplanCount);
    // The bases are compared as text, so "851.0250" would not match. The size test keeps the
    // second row from being read when there is only one.
    if (d.bandplanCount > 0)
        return d.bandplan.size() > 1 && d.bandplan[0].base == u"851.025" &&
                       d.bandplan[1].base == u"851.0125"
                   ? kFixedPlan
                   : plan_line(d.bandplan, d.bandplanCount);
    return QString();
}

std::vector<QString> site396_frequency_lines(ImportContext& c, int index) {
    const ImportSelection& s = c.s;
    const QString type = upper_type(s);
    // Picking by use needs a checked control channel and at least one of the three option boxes;
    // otherwise every checked frequency is taken. The system types below are always taken whole.
    bool cc_mode = checked_control_channels(s) > 0 && (s.check8[0] || s.check8[1] || s.check8[3]);
    if (s.Label2[1] == u"Conventional Networked" || type == u"EDACS" || type == u"LTR" ||
        type == u"DMR" || type == u"NXDN")
        cc_mode = false;
    const bool type1 = type == u"EDACS" || type == u"LTR" || type == u"NXDN" || type == u"DMR";
    const bool idas = s.Label2[1] == u"Icom IDAS Type D" || s.Label2[1] == u"Icom IDAS Type C";
    // The count lives in the shared tables, where create_site330s uses it too, and starts again
    // for each site.
    int& count = c.t.site_freq_count;
    count = 0;
    const DataList& l = s.ListView2;
    std::vector<QString> lines;
    for (int r = 0; r < l.count(); ++r) {
        // The site's own frequencies, found by its place in the site list.
        if (!l.row(r).checked || site_position(l, r) != index - 1) continue;
        const QString f = format_fixed_number(format_freq5(val(l.text(r, lv2::kFreq))), 8, 5);
        QString lcn = l.text(r, lv2::kLcn);
        const QString colour = l.text(r, lv2::kColorCode);
        QString ran = l.text(r, lv2::kRan);
        if (ran == u"RAN=99" || ran == u"99" || ran == u"RAN>99") ran = QStringLiteral("Srch");
        const QString ch_id = l.text(r, lv2::kChId);
        if (type == u"NXDN") lcn = ch_id;
        if (type == u"DMR" &&
            (s.Label2[1] == u"Tier 3 Standard" || s.Label2[1] == u"Tier 3 Capacity Max"))
            lcn = ch_id;
        // For these two types the LCN is kept only if the row has a channel id, and "RAN=5" reads
        // "Area=5".
        if (idas) {
            if (ch_id.isEmpty()) lcn.clear();
            ran.replace(QStringLiteral("RAN="), QStringLiteral("Area="));
        }
        // Skipped frequencies are not counted, so they take none of the site's places.
        if (no_frequency(f) || count >= kSiteFreqs) continue;
        const QString tail = u',' + lcn + QStringLiteral(",,,,,") + colour;
        if (!cc_mode) {
            // The hundredth raises the count but gets no line, so this way gives at most 99 lines;
            // the picking way below can give 100.
            if (++count < kSiteFreqs)
                lines.push_back(
                    (type1 ? QStringLiteral("TFQ,type1,") : QStringLiteral("TFQ,type2,")) + f +
                    tail + u',' + ran);
            continue;
        }
        const QString use = l.text(r, lv2::kUse);
        // With check8[0] alone, a "d" row gives a line of just the frequency, while an "a" row
        // gives none.
        if (!s.check8[3] && ((use == u"d" && s.check8[0]) || (use == u"a" && s.check8[1]))) {
            ++count;
            lines.push_back(QStringLiteral("TFQ,type3,") + f);
        } else if ((!s.check8[0] && !s.check8[1]) || s.check8[3]) {
            // One of the three boxes is set whenever this point is reached, so it takes check8[3]
            // to get here, and each row is then written with its LCN and colour code.
            ++count;
            lines.push_back(QStringLiteral("TFQ,type4,") + f + tail);
        }
    }
    return lines;
}

void create_site396(ImportContext& c, int index, const QString& name, bool rebanded,
                    bool splinter) {
    const int system = c.run.b.import_system_number;
    // Without a system number there is no parent node to hang the site on.
    if (system == -1) {
        msg_box(QStringLiteral("error , can not add site."));
        return;
    }
    const QString site_line = site396_line(c, index, name, rebanded, splinter);
    NodeTree& tv = c.to.store.tv_data;
    // Tested once before the first node, so this limit never stops a site halfway.
    if (tv.count() > kMaxStoreNodes) {
        msg_box(storage_limit_message());
        return;
    }
    // The padded numbers tie the keys together: system 7, site 2 gives "SIT-007-002", plan
    // "MCP-007-002" and third frequency "TFQ-007-002-003".
    const QString sss = pad_number(system, 3), ttt = pad_number(index, 3);
    const QString system_key = QStringLiteral("SYS-") + sss;
    const QString site_key = QStringLiteral("SIT-") + sss + u'-' + ttt;
    // The site node goes in before its frequencies, which name it as their parent; the plan hangs
    // beside it under the system.
    tv.add(system_key, site_key, site_line, 1, 2);
    const QString plan = site396_band_plan_line(c.run.rr.records, index, rebanded);
    if (!plan.isEmpty()) tv.add(system_key, QStringLiteral("MCP-") + sss + u'-' + ttt, plan, 1, 2);
    // Line n is the site's frequency n.
    const std::vector<QString> lines = site396_frequency_lines(c, index);
    // Numbers follow the finished lines, not the list rows, so skipped rows leave no gaps.
    for (size_t i = 0; i < lines.size(); ++i)
        tv.add(site_key,
               QStringLiteral("TFQ-") + sss + u'-' + ttt + u'-' + pad_number(int(i) + 1, 3),
               lines[i], 1, 2);
}
