#include <QHash>
#include <QStringList>
#include <algorithm>

#include "platform/numbers.h"
#include "platform/prompter.h"
#include "rr/builder/builder_state.h"
#include "rr/builder/builders.h"
#include "rr/builder/import_helpers.h"
#include "rr/builder/site_names.h"
#include "rr/client/client_helpers.h"
#include "rr/client/rr_records.h"
#include "rr/import/frequency_view.h"
#include "rr/import/import_columns.h"
#include "store/free_numbers.h"
#include "store/node_keys.h"
#include "store/record_fields.h"
#include "store/store_state.h"

namespace {

// The site record's name field holds this many characters.
constexpr int kSiteNameWidth = 64;

const QString kFixedPlan =
    QStringLiteral("MCP,type,851.0250,854.0000,25.0,440,851.0125,868.9875,25.0,0,,,,,,,,,,,,,,,,,");

// A text the service sent as a number: digits with an optional sign and point, nothing else.
bool numeric_text(const QString& t, double& v) {
    bool ok = false;
    v = t.trimmed().toDouble(&ok);
    return ok && std::isfinite(v);
}

std::vector<BandPlanRowText> plan_rows(const std::vector<RrBandPlanRow>& rows, int count) {
    std::vector<BandPlanRowText> out;
    const int n = qMin(count, int(rows.size()));
    out.reserve(size_t(qMax(n, 0)));
    for (int i = 0; i < n; ++i)
        out.push_back({rows[size_t(i)].base, rows[size_t(i)].spacing, rows[size_t(i)].offset});
    return out;
}

// "MCP,type" and the rows; "" when a row's numbers cannot be computed.
QString band_plan_text(const std::vector<BandPlanRowText>& rows) {
    const std::vector<QString> uppers = band_plan_uppers(rows);
    if (uppers.size() != rows.size()) return QString();
    QString t = QStringLiteral("MCP,type");
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString offset = rows[i].offset.isEmpty() ? QStringLiteral("0") : rows[i].offset;
        t += u',' + record_field(rows[i].base) + u',' + uppers[i] + u',' +
             record_field(rows[i].spacing) + u',' + record_field(offset);
    }
    return t;
}

// Each ListView4 row's rank among the sorted site names, in its quick-key column. A site saved
// under a name of its own (one of several checked sites of one name) takes its own place among
// the places its name holds in the sorted list, counted in row order, so that the sites of one
// name keep apart on the scanner as in the list.
void write_site_ranks(ImportSelection& s, const std::vector<QString>& suffixes) {
    QHash<QString, int> first_rank, seen;
    for (int i = int(s.List2.size()) - 1; i >= 0; --i) first_rank.insert(s.List2[i], i);
    for (int r = 0; r < s.ListView4.count(); ++r) {
        const QString name = s.ListView4.text(r, lv4::kSite);
        const int before = seen.value(name);
        seen.insert(name, before + 1);
        const auto it = first_rank.constFind(name);
        if (it == first_rank.constEnd()) continue;
        const bool own = size_t(r) < suffixes.size() && !suffixes[size_t(r)].isEmpty();
        s.ListView4.set(r, lv4::kQkey, QString::number(*it + (own ? before : 0)));
    }
}

// What every site of an import reads of the frequency list, gathered by its first site: the
// checked rows of each site, and the checked control channels of all. The saved names and the
// ranks go into the site list at the same time; the lists do not change while the sites are
// built.
void gather_site_rows(ImportSelection& s, RrBuilderState& b, const RrRecords& rec) {
    if (b.site_rows_ready) return;
    b.site_name_suffixes = site_name_suffixes(s.ListView4, rec);
    write_site_ranks(s, b.site_name_suffixes);
    b.checked_rows_by_site.clear();
    b.checked_control_rows = 0;
    for (int r = 0; r < s.ListView2.count(); ++r) {
        if (!s.ListView2.row(r).checked) continue;
        const QString use = s.ListView2.text(r, lv2::kUse);
        if (use == u"d" || use == u"a") ++b.checked_control_rows;
        const int pos = site_position(s.ListView2, r);
        if (pos >= 0) b.checked_rows_by_site[pos].push_back(r);
    }
    b.site_rows_ready = true;
}

// The name a site of ListView4 row row (from 0) is saved under.
QString site_name_of(const RrBuilderState& b, int row, const QString& name) {
    const QString suffix = row >= 0 && size_t(row) < b.site_name_suffixes.size()
                               ? b.site_name_suffixes[size_t(row)]
                               : QString();
    return saved_site_name(name, suffix, kSiteNameWidth);
}

}  // namespace

int site_position(const DataList& frequencies, int row) {
    bool ok = false;
    const int pos = frequencies.text(row, lv2::kSiteId).toInt(&ok);
    return ok && pos >= 0 ? pos : -1;
}

std::vector<QString> band_plan_uppers(const std::vector<BandPlanRowText>& rows) {
    std::vector<double> base(rows.size()), spacing(rows.size()), offset(rows.size() + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString off =
            rows[i].offset.trimmed().isEmpty() ? QStringLiteral("0") : rows[i].offset;
        if (!numeric_text(rows[i].base, base[i]) || !numeric_text(rows[i].spacing, spacing[i]) ||
            !numeric_text(off, offset[i]))
            return {};
    }
    offset[rows.size()] = 760;
    std::vector<QString> out;
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back(
            plain_rr_number(base[i] + spacing[i] * (offset[i + 1] - 1 - offset[i]) / 1000));
    return out;
}

namespace {

// The place a site's record gives: the site list's, else its county's when the list has none.
struct SitePlace {
    QString lat, lon, range;
};

SitePlace site_place(const ImportSelection& s, int row, RrSession& rr) {
    const RrRecords& rec = rr.records;
    SitePlace at{s.ListView4.text(row, lv4::kLat), s.ListView4.text(row, lv4::kLon),
                 s.ListView4.text(row, lv4::kRange)};
    if (at.lat == u"0" && at.lon == u"0" && val(s.ListView4.text(row, lv4::kCounty)) > 0) {
        const double ctid = qBound(0.0, val(s.ListView4.text(row, lv4::kCounty)), 2147483647.0);
        // A lookup that failed leaves the site where it stands: rr_county may still hold an
        // earlier county's place.
        if (import_county_lookup(rr, qint32(ctid)).ok()) {
            at.lat = plain_rr_number(rec.rr_county.lat);
            at.lon = plain_rr_number(rec.rr_county.lon);
            at.range = plain_rr_number(rec.rr_county.range);
        }
    }
    if (val(at.range) == 0) at.range = QStringLiteral("25");
    return at;
}

// The rows of the band plan the site of index2 has of its own.
int site_plan_rows(const RrRecords& rec, int index2) {
    const int site_pos = index2 - 1;
    if (site_pos < 0 || site_pos >= int(rec.rr_sites.size())) return 0;
    const RrSite& site = rec.rr_sites[size_t(site_pos)];
    return qMin(int(site.bandplanCount), int(site.bandplan.size()));
}

int system_plan_rows(const RrRecords& rec) {
    const RrTrsDetails& trs = rec.rr_trs_details;
    return qMin(int(trs.bandplanCount), int(trs.bandplan.size()));
}

}  // namespace

QString trunk_site_line(ImportRun& run, ImportSelection& s, int index2, const QString& invoername,
                        bool rebent, bool splint) {
    RrBuilderState& b = run.b;
    const RrRecords& rec = run.rr.records;
    const int row = index2 - 1;
    const int site_pos = index2 - 1;  // the site's place in rr_sites and its ListView2 rows

    gather_site_rows(s, b, rec);
    QString qkey = s.ListView4.text(row, lv4::kQkey);
    if (val(qkey) > 99) qkey = QStringLiteral("99");
    const SitePlace at = site_place(s, row, run.rr);

    const QString type = s.Label2[0];
    const RrTrsDetails& trs = rec.rr_trs_details;
    // The rows of this site, by its place in the site list rather than by name, which two
    // sites may share.
    const std::vector<int> site_rows = b.checked_rows_by_site.value(site_pos);

    QString band = QStringLiteral("Standard"), edacs = QStringLiteral("Wide");
    bool with_qkey = true, with_nac = false;
    const auto rule = [&](bool holds, const char* b10, const char* b11, bool q, bool n) {
        if (!holds) return;
        band = QString::fromLatin1(b10);
        edacs = QString::fromLatin1(b11);
        with_qkey = q;
        with_nac = n;
    };
    rule(system_plan_rows(rec) > 0, "Custom/Rebanded", "Wide", false, false);
    rule(site_plan_rows(rec, index2) > 0, "Custom/Rebanded", "Wide", false, false);
    rule(type == u"Project 25", "Standard", "Wide", true, true);
    if (rebent) splint = false;
    rule(rebent, "Custom/Rebanded", "Wide", false, false);
    rule(splint, "Splinter", "Wide", false, false);
    rule(trs.sFlavor == 10 || trs.sFlavor == 11, "Standard", "Narrow", false, false);
    QString nac;
    if (with_nac && !site_rows.empty()) {
        nac = s.ListView2.text(site_rows.back(), lv2::kNac);
        nac.remove(u'H');
    }

    QStringList f(site_field::kCount + 6);  // fields 0 to 25
    f[site_field::kTag] = QStringLiteral("SIF");
    f[site_field::kKind] = QStringLiteral("Site");
    f[site_field::kSiteId] = QStringLiteral("SiteId=") + QString::number(index2);
    f[site_field::kTrunkId] = QStringLiteral("TrunkId=") + QString::number(s.selected_sid);
    f[site_field::kName] = record_field(site_name_of(b, row, invoername));
    f[site_field::kAvoid] = QStringLiteral("Off");
    f[site_field::kLatitude] = record_field(at.lat);
    f[site_field::kLongitude] = record_field(at.lon);
    f[site_field::kRange] = record_field(at.range);
    f[site_field::kModulation] = QStringLiteral("AUTO");
    f[site_field::kMotBand] = band;
    f[site_field::kEdacsType] = edacs;
    f[site_field::kLocationType] = QStringLiteral("Circle");
    f[site_field::kAttenuator] = QStringLiteral("0");
    if (with_qkey) f[site_field::kQuickKey] = record_field(qkey);
    if (with_nac) f[site_field::kNac] = record_field(nac);
    return f.join(u',');
}

QString trunk_site_band_plan_line(const RrRecords& rec, int index2, bool rebent) {
    const int site_rows = site_plan_rows(rec, index2);
    const int system_rows = system_plan_rows(rec);
    const RrTrsDetails& trs = rec.rr_trs_details;
    if (rebent) return kFixedPlan;
    if (site_rows > 0)
        return band_plan_text(plan_rows(rec.rr_sites[size_t(index2 - 1)].bandplan, site_rows));
    if (system_rows > 0) {
        if (system_rows > 1 && trs.bandplan[0].base == u"851.025" &&
            trs.bandplan[1].base == u"851.0125")
            return kFixedPlan;
        return band_plan_text(plan_rows(trs.bandplan, system_rows));
    }
    return QString();
}

namespace {

// A channel number as the service writes one: digits only.
bool channel_number(const QString& t) {
    return !t.isEmpty() &&
           std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The LCN the service gives a frequency of the list: its ch_id, the channel number of a DMR
// Tier 3 or NXDN system (whose lcn is only a row number), for every type; else for an IDAS
// flavour without ch_id the site's position; else its lcn. "" when it gives none, which the
// builder then counts.
QString given_lcn(const DataList& l, int r, bool idas) {
    const QString ch_id = l.text(r, lv2::kChId).trimmed();
    if (channel_number(ch_id)) return ch_id;
    if (idas && l.text(r, lv2::kChId).isEmpty()) return l.text(r, lv2::kSiteId);
    if (l.text(r, lv2::kNoLcn) == u"1") return QString();
    return l.text(r, lv2::kLcn);
}

// The colour code and RAN fields of a frequency's line, as the scanner's own files hold them:
// a DMR system's colour code ("Srch" without one), an NXDN system's RAN ("Area=" for IDAS), and
// for every other type "Srch" (the RAN field alone, which the list file writes "Srch"): the
// service's RAN of a Project 25 site ("0") is none.
struct ColourRanFields {
    QString colour, ran;
};
ColourRanFields colour_ran_fields(const DataList& l, int r, const QString& upper_type, bool idas) {
    ColourRanFields out{l.text(r, lv2::kColorCode), l.text(r, lv2::kRan)};
    if (out.ran == u"RAN=99") out.ran = QStringLiteral("Srch");
    if (idas) {
        out.ran.replace(QStringLiteral("RAN="), QStringLiteral("Area="));
    } else if (upper_type == u"DMR") {
        if (out.colour.trimmed().isEmpty()) out.colour = QStringLiteral("Srch");
    } else if (upper_type != u"NXDN") {
        out.colour.clear();
        out.ran = QStringLiteral("RAN=");
    }
    return out;
}

}  // namespace

std::vector<QString> trunk_site_frequency_lines(ImportRun& run, ImportSelection& s, int index2) {
    RrBuilderState& b = run.b;
    gather_site_rows(s, b, run.rr.records);
    const QString type = s.Label2[0];
    const QString upper_type = type.toUpper();
    const QString& flavor = s.Label2[1];
    const int control_rows = b.checked_control_rows;
    bool cc_mode = s.check8[0] || s.check8[1] || (s.check8[3] && control_rows > 0);
    if ((control_rows == 0 && type == u"Project 25") || flavor == u"Conventional Networked" ||
        upper_type == u"EDACS" || upper_type == u"LTR" || upper_type == u"DMR" ||
        upper_type == u"NXDN")
        cc_mode = false;
    const bool idas = flavor == u"Icom IDAS Type D" || flavor == u"Icom IDAS Type C";

    std::vector<QString> lines;
    int counter = 0;
    bool counted = false;
    for (const int r : b.checked_rows_by_site.value(index2 - 1)) {
        const double value = val(s.ListView2.text(r, lv2::kFreq));
        if (value == 0) continue;
        const QString freq = format_freq5(value);
        const ColourRanFields code = colour_ran_fields(s.ListView2, r, upper_type, idas);
        QString lcn = given_lcn(s.ListView2, r, idas);
        bool write = false;
        if (!cc_mode) {
            if (counter < 100) ++counter;
            write = counter < 100;
        } else {
            const QString use = s.ListView2.text(r, lv2::kUse);
            const bool qualifies =
                s.check8[3] || (use == u"d" && s.check8[0]) || (use == u"a" && s.check8[1]);
            if (!qualifies) continue;
            if (counter < 100) {
                ++counter;
                write = true;
            }
        }
        if (!write) {
            ++b.skipped_site_freqs;
            continue;
        }
        // A scanner follows a call by its LCN, so the service's number stands; only a
        // frequency it gives none is numbered here, by its place among the site's frequencies,
        // and the import's report says so.
        if (lcn.isEmpty()) {
            lcn = QString::number(counter);
            counted = true;
        }
        lines.push_back(QStringLiteral("TFQ,") + freq + u',' + record_field(lcn) + u',' +
                        record_field(code.colour) + u',' + record_field(code.ran));
    }
    if (counted) {
        const QString name = site_name_of(b, index2 - 1, s.ListView4.text(index2 - 1, lv4::kSite));
        if (!b.counted_lcn_sites.contains(name)) b.counted_lcn_sites << name;
    }
    return lines;
}

void create_site245(ImportRun& run, ImportSelection& s, int index2, const QString& invoername,
                    bool rebent, bool splint, StoreState& st) {
    const int sss = run.b.import_system_number;
    if (sss == -1) {
        msg_box(QStringLiteral("error , can not add site."));
        return;
    }
    const QString site_line = trunk_site_line(run, s, index2, invoername, rebent, splint);
    if (st.tv_data.count() > kMaxStoreNodes) {
        msg_box(storage_limit_message());
        return;
    }
    st.tv_data.add(sys_key(sss), site_key(sss, index2), site_line, 1, 2);
    const QString plan = trunk_site_band_plan_line(run.rr.records, index2, rebent);
    if (!plan.isEmpty()) st.tv_data.add(sys_key(sss), band_plan_key(sss, index2), plan, 1, 2);
    // Line n is the site's frequency n.
    const std::vector<QString> lines = trunk_site_frequency_lines(run, s, index2);
    for (size_t i = 0; i < lines.size(); ++i)
        st.tv_data.add(site_key(sss, index2), site_freq_key(sss, index2, int(i) + 1), lines[i], 1,
                       2);
}
