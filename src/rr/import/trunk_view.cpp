/*
 * Fills the selection trees and data lists from a trunked system's records, and gathers its
 * details as texts. build_trunk_view adds the sites with their frequencies first, then takes the
 * categories in turn: fetch the talkgroups, count them, show those that pass the filters and list
 * them all. A tree node and its data rows share one key, which ties the two together. The counts
 * and the caller's lists are added to, not reset, so they should be empty at the start.
 */
#include "rr/import/trunk_view.h"

#include <algorithm>

#include "platform/numbers.h"
#include "rr/client/client_helpers.h"
#include "rr/import/import_columns.h"
#include "rr/import/import_text.h"
#include "vocabulary/service_types.h"

// Number 0 stands for none, and rr_site_line then leaves out the "Site:" part.
QString rr_site_number(const RrSite& s) {
    return s.siteNumber == 0 ? QString() : QString::number(s.siteNumber);
}

QString rr_site_zone(const RrSite& s) {
    const QString descr = s.zoneDescr.trimmed();
    if (s.zoneNumber == 0) return descr;
    const QString zone = QStringLiteral("Zone ") + QString::number(s.zoneNumber);
    // A description that only repeats the zone adds nothing: zone 1 with "zone 1" gives "Zone 1",
    // while zone 1 with "North" goes on to give "Zone 1 North". The blank appended in the next
    // test keeps "Zone 10" from being taken for zone 1.
    if (descr.isEmpty() || descr.compare(zone, Qt::CaseInsensitive) == 0) return zone;
    // A description that names the zone itself is shown alone.
    if (descr.startsWith(zone + u' ', Qt::CaseInsensitive)) return descr;
    return zone + u' ' + descr;
}

QString rr_site_line(const RrSite& s) {
    // The lesser of the count the record states and the entries it holds, the same limit add_sites
    // uses, so the line agrees with the nodes below it.
    const int count = qMin(int(s.siteFreqCount), int(s.siteFreqs.size()));
    QString line = s.siteDescr;
    // Sites of one name stand in different places: their numbers tell them apart, and where
    // the numbers count within zones, the zones.
    if (const QString number = rr_site_number(s); !number.isEmpty())
        line += QStringLiteral("  Site: ") + number;
    if (const QString zone = rr_site_zone(s); !zone.isEmpty()) line += QStringLiteral("  ") + zone;
    // At least two digits: 7 is shown as "07", 12 as it is.
    line += QStringLiteral("  Channels: ") + QString::number(count).rightJustified(2, u'0');
    if (s.rebanded == 1) line += QStringLiteral("  / Rebanded");
    // A zero in either coordinate counts as no position.
    if (s.lat != 0 && s.lon != 0)
        line += QStringLiteral("  GPS: ") + plain_rr_number(s.lat) + QStringLiteral(" /") +
                plain_rr_number(s.lon);
    return line;
}

QString rr_site_freq_line(const RrSiteFreq& f, const QString& type_name) {
    // Codes other than "d" and "a" are shown unchanged.
    QString use = f.use;
    if (f.use == u"d") use = QStringLiteral("Prim.");
    if (f.use == u"a") use = QStringLiteral("Alte.");
    QString line = QStringLiteral("Frequency: ") + pad_left(format_freq5(f.freq), 11) +
                   QStringLiteral("  LCN: ") +
                   (f.lcn_missing ? QString() : QString::number(f.lcn)) + u' ' + f.ch_id +
                   QStringLiteral(" / ") + use;
    // The color code is left out for exactly this type name, which the caller passes from
    // TrunkViewSettings.
    if (type_name != u"Project 25") line += QStringLiteral(" / CC: ") + f.colorCode;
    return line;
}

// The id is right-aligned to five characters, and a longer one is not cut. An encryption code
// other than "1" or "2" adds no note.
QString rr_talkgroup_line(const RrTalkgroup& t, const QString& service, const QString& date) {
    QString line = QStringLiteral("ID: ") + pad_left(QString::number(t.tgDec), 5) +
                   QStringLiteral("  [") + center_tag16(t.tgAlpha) + QStringLiteral("]  ") +
                   t.tgDescr + u'/' + t.tgSubfleet + QStringLiteral(" / ") + service +
                   QStringLiteral(" /Upd1: ") + date;
    if (t.enc == u"1") line += QStringLiteral(" / Partial Encrypted");
    if (t.enc == u"2") line += QStringLiteral(" / Full Encrypted");
    return line;
}

namespace {

void add_sites(RrRecords& rec, const TrunkViewTarget& to, const TrunkViewSettings& how,
               const std::function<void(const QString&)>& progress) {
    // Both loops run to the lesser of the stated count and the records held, so a reply shorter
    // than its count is not read past its end. With no sites, not even the root node is added.
    const int n_sites = qMin(int(rec.rr_site_count), int(rec.rr_sites.size()));
    if (n_sites <= 0) return;
    TreeNode* root = to.sites->add(QString(), QStringLiteral("cc1"),
                                   QStringLiteral("Sites: ") + QString::number(rec.rr_site_count));
    if (root) {
        to.sites->set_sorted(root, true);
        to.sites->set_expanded(root, true);
    }
    for (int n = 1; n <= n_sites; ++n) {
        RrSite& s = rec.rr_sites[size_t(n - 1)];
        if (progress)
            progress(QStringLiteral("Wait retrieving data from database:  %1").arg(n - 1));
        // Keys nest: the second site is "cc1s2" and its third frequency "cc1s2d3". Keys count from
        // 1, whereas the id columns hold the slot from 0, here 1.
        const QString key = QStringLiteral("cc1s") + QString::number(n);
        if (TreeNode* node = to.sites->add(QStringLiteral("cc1"), key, rr_site_line(s)))
            to.sites->set_sorted(node, true);
        const int freqs = qMin(int(s.siteFreqCount), int(s.siteFreqs.size()));
        // The row is added even when the tree gave back no node.
        DataList& sr = *to.site_rows;
        const int r = sr.add(key, QString::number(sr.count()));
        sr.set(r, lv4::kSite, s.siteDescr);
        sr.set(r, lv4::kId, QString::number(n - 1));
        sr.set(r, lv4::kKey, key);
        sr.set(r, lv4::kReband, QString::number(s.rebanded));
        sr.set(r, lv4::kSplinter, QString::number(s.splinter));
        sr.set(r, lv4::kLat, plain_rr_number(s.lat));
        sr.set(r, lv4::kLon, plain_rr_number(s.lon));
        sr.set(r, lv4::kRange, plain_rr_number(s.range));
        sr.set(r, lv4::kCounty, s.siteCtid);
        sr.set(r, lv4::kSiteNumber, rr_site_number(s));
        QStringList& names = *to.site_names;
        // Finds the place after names equal without regard to case, so like-named sites are all
        // kept, in order of arrival. This needs a list already sorted by the same comparison.
        names.insert(std::upper_bound(names.begin(), names.end(), s.siteDescr,
                                      [](const QString& a, const QString& b) {
                                          return QString::compare(a, b, Qt::CaseInsensitive) < 0;
                                      }),
                     s.siteDescr);
        for (int k = 1; k <= freqs; ++k) {
            const RrSiteFreq& f = s.siteFreqs[size_t(k - 1)];
            const QString fkey = key + u'd' + QString::number(k);
            to.sites->add(key, fkey, rr_site_freq_line(f, how.type_name));
            DataList& fr = *to.freq_rows;
            const int row = fr.add(fkey, QString::number(fr.count()));
            fr.set(row, lv2::kSite, s.siteDescr);
            fr.set(row, lv2::kFreq, plain_rr_number(f.freq));
            // Written even when the number is missing; the kNoLcn mark set below tells such a row
            // from one with a real number.
            fr.set(row, lv2::kLcn, QString::number(f.lcn));
            fr.set(row, lv2::kUse, f.use);
            fr.set(row, lv2::kKey, fkey);
            // The same slot as kId in the site's row, which links the two even where several sites
            // share a description.
            fr.set(row, lv2::kSiteId, QString::number(n - 1));
            fr.set(row, lv2::kColorCode, f.colorCode);
            fr.set(row, lv2::kChId, f.ch_id);
            fr.set(row, lv2::kRan, QStringLiteral("RAN=") + s.ran);
            // Repeats the site's total on each of its rows.
            fr.set(row, lv2::kFreqCount, QString::number(freqs));
            fr.set(row, lv2::kNac, s.nac);
            if (f.lcn_missing) fr.set(row, lv2::kNoLcn, QStringLiteral("1"));
        }
    }
}

bool passes(const RrTalkgroup& t, qint32 tag, const TrunkViewSettings& how) {
    // A talkgroup without a tag list, or with an id that has no box, passes the service test.
    static const QString modes[] = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("M"),
                                    QStringLiteral("T")};
    // A talkgroup without a mode passes; any other must equal a mode whose box is ticked, so an
    // unlisted mode is refused even with all four ticked.
    bool type_ok = t.tgMode.isEmpty();
    for (int i = 0; i < 4; ++i)
        if (how.types[size_t(i)] && t.tgMode == modes[i]) type_ok = true;
    // Also guards the array index in the next test, which is evaluated only when boxed is true.
    const bool boxed = tag >= 0 && tag < kServiceBoxes;
    const bool service_ok = !how.filter.service_filter || t.tags.empty() || !boxed ||
                            how.filter.service_on[size_t(tag)];
    // The boxes run opposite to the codes: types[4] admits code "2", full, and types[5] code "1",
    // partial. Code "0" needs no box; any other code, an empty one included, fails.
    const bool enc_ok =
        t.enc == u"0" || (how.types[5] && t.enc == u"1") || (how.types[4] && t.enc == u"2");
    return type_ok && service_ok && enc_ok;
}

// A category's talkgroup counted by its service tag, its mode and its encryption.
void count_talkgroup(TrunkViewCounts& counts, const RrTalkgroup& t, qint32 tag) {
    static const QString modes[] = {QStringLiteral("A"), QStringLiteral("D"), QStringLiteral("M"),
                                    QStringLiteral("T")};
    // Tag 0, which add_category uses for no tag, is not counted. The service counts stop at 999;
    // the mode and encryption counts do not.
    if (tag >= 1 && tag < kServiceBoxes)
        counts.services[size_t(tag)] = qMin(counts.services[size_t(tag)] + 1, 999);
    for (int m = 0; m < 4; ++m)
        if (t.tgMode == modes[m]) ++counts.types[size_t(m)];
    // Same crossed order as in passes: slot 4 counts full encryption, slot 5 partial.
    if (t.enc == u"2") ++counts.types[4];
    if (t.enc == u"1") ++counts.types[5];
}

// A talkgroup that passes the filters: its node under the category, coloured by its age, and
// its row among the recent ones when it was updated in the last 90 days.
void show_talkgroup(const TrunkViewTarget& to, const TrunkViewSettings& how, const RrTalkgroup& t,
                    const QString& cat_key, const QString& key, const QString& service) {
    NodeTree& tree = *to.talkgroups;
    const QDate updated = rr_read_date(t.tgDate);
    // A date that cannot be read is shown as it came.
    const QString date = updated.isValid() ? rr_view_date(updated) : t.tgDate;
    // The distance in days either way, so a date 10 days ahead also has age 10. An unreadable date
    // gives 0, which is why its validity is passed to rr_age_colour as well.
    const int age = updated.isValid() ? int(std::llabs(updated.daysTo(how.today))) : 0;
    TreeNode* node = tree.add(cat_key, key, rr_talkgroup_line(t, service, date));
    QColor back = rr_age_colour(age, updated.isValid(), t.enc != u"0", false);
    // An invalid colour means no marking, and the node keeps its own colours.
    if (node && back.isValid()) tree.set_colors(node, QColor(0, 0, 0), back);
    if (updated.isValid() && age <= 90) {
        DataList& rr = *to.recent;
        // The row's text is the talkgroup number, where the other rows in these lists carry a
        // running number.
        const int r = rr.add(key, QString::number(t.tgDec));
        rr.set(r, lv6::kAlpha, t.tgAlpha);
        rr.set(r, lv6::kDescription, t.tgDescr);
        rr.set(r, lv6::kSubtone, QStringLiteral("NA"));
        rr.set(r, lv6::kServiceTag, service);
        rr.set(r, lv6::kLastUpdated, date);
    }
}

// A talkgroup's row in the talkgroup list, filtered out of the tree or not.
void list_talkgroup(DataList& tr, const RrTalkgroup& t, const QString& key, qint32 tag,
                    const QString& group, const QString& gps) {
    const int r = tr.add(key, QString::number(tr.count()));
    tr.set(r, lv1::kTalkgroup, QString::number(t.tgDec));
    tr.set(r, lv1::kDescription, t.tgDescr);
    tr.set(r, lv1::kDisplay, t.tgAlpha);
    tr.set(r, lv1::kGroup, group);
    tr.set(r, lv1::kSubfleet, t.tgSubfleet);
    // Empty without a tag list, so that it can be told from a tag id of 0.
    tr.set(r, lv1::kTag, t.tags.empty() ? QString() : QString::number(tag));
    tr.set(r, lv1::kMode, t.tgMode);
    tr.set(r, lv1::kGps, gps);
    tr.set(r, lv1::kSlot, t.tgSlot);
    // The date as received, not the reformatted one the tree shows.
    tr.set(r, lv1::kDate, t.tgDate);
}

// Category n (from 1): its node, its talkgroups fetched, then shown, listed and counted. False
// when the fetch failed.
bool add_category(RrRecords& rec, const TrunkViewTarget& to, const TrunkViewSettings& how,
                  TrunkViewCounts& counts, const std::function<bool(int)>& fetch,
                  const std::function<void(const QString&)>& progress, int n) {
    NodeTree& tree = *to.talkgroups;
    if (progress) progress(QStringLiteral("Wait retrieving data from database %1").arg(n - 1));
    const QString cat_key = QStringLiteral("c2s") + QString::number(n);
    TreeNode* cat_node =
        tree.add(QStringLiteral("c2"), cat_key, rec.rr_tg_cats[size_t(n - 1)].tgCname);
    if (cat_node) tree.set_sorted(cat_node, true);
    // Added before the fetch, so a category whose fetch fails still has its node and its row.
    to.group_rows->add(cat_key, rec.rr_tg_cats[size_t(n - 1)].tgCname);
    if (!fetch(n - 1)) return false;
    // Taken only now, because the fetch fills this record; a reference from before the call might
    // no longer hold if the container were changed.
    RrTalkgroupCategory& cat = rec.rr_tg_cats[size_t(n - 1)];
    const QString& group = cat.tgCname;
    const QString gps = plain_rr_number(cat.lat) + u',' + plain_rr_number(cat.lon) + u',' +
                        plain_rr_number(cat.range);
    int c = 0;
    const int n_tg = qMin(int(cat.talkgroupCount), int(cat.talkgroups.size()));
    for (int j = 0; j < n_tg; ++j) {
        // Counted ahead of the category test, so the total covers every talkgroup returned while c
        // covers the category's own. With 5 returned and one of them carrying another tgCid, the
        // total grows by 5 and c ends at 4.
        ++counts.talkgroups;
        RrTalkgroup& t = cat.talkgroups[size_t(j)];
        if (t.tgCid != cat.tgCid) continue;
        ++c;
        // Cleaned in the record itself, so the tree, the lists and later readers of rec get the
        // same text.
        t.tgDescr = clean_rr_text(t.tgDescr);
        t.tgAlpha = clean_rr_text(t.tgAlpha);
        // The first tag alone decides the service name, the filter and the count; further tags are
        // not looked at.
        const qint32 tag = t.tagCount > 0 && !t.tags.empty() ? t.tags.front().id : 0;
        const QString service = service_types().value(tag);
        count_talkgroup(counts, t, tag);
        // Must begin with kTalkgroupPrefix, by which ImportLists::ticked finds talkgroups. The
        // number is the position in the fetched list, so skipped entries leave gaps.
        const QString key = QStringLiteral("tgr-") + cat_key + u'd' + QString::number(j);
        if (passes(t, tag, how)) show_talkgroup(to, how, t, cat_key, key, service);
        list_talkgroup(*to.tg_rows, t, key, tag, group, gps);
    }
    // c includes talkgroups the filters kept out of the tree, so the label can exceed the nodes
    // below it. A category with none keeps its bare name.
    if (cat_node && c >= 1)
        tree.set_text(cat_node, cat.tgCname + QStringLiteral(" /") + QString::number(c) +
                                    (c == 1 ? QStringLiteral(" Tgid") : QStringLiteral(" Tgid's")));
    return true;
}

}  // namespace

bool build_trunk_view(RrRecords& rec, const TrunkViewTarget& to, const TrunkViewSettings& how,
                      TrunkViewCounts& counts, const std::function<bool(int)>& fetch,
                      const std::function<void(const QString&)>& progress) {
    // Done first, so the sites are there even when there are no categories or a fetch fails.
    add_sites(rec, to, how, progress);
    const int n_cats = qMin(int(rec.rr_tg_cat_count), int(rec.rr_tg_cats.size()));
    // No categories is a success, not a failure; the talkgroup tree gets no root.
    if (n_cats <= 0) return true;
    NodeTree& tree = *to.talkgroups;
    // The 0 holds the place until the total is known after the loop.
    TreeNode* root = tree.add(QString(), QStringLiteral("c2"), QStringLiteral("TalkGroups: 0"));
    if (root) {
        tree.set_sorted(root, true);
        tree.set_expanded(root, true);
    }
    // The first failed fetch ends the view: what was added stays, but the root still reads 0 and
    // the final sorts are not done.
    for (int n = 1; n <= n_cats; ++n)
        if (!add_category(rec, to, how, counts, fetch, progress, n)) return false;
    if (root)
        tree.set_text(root, QStringLiteral("TalkGroups: ") + QString::number(counts.talkgroups));
    to.tg_rows->sort(lv1::kGroup, true);
    // Sorted once after the fill: the same order as after every row.
    to.recent->sort(lv6::kLastUpdated, true);
    return true;
}

TrunkDetails trunk_details(const RrRecords& rec, const RrLookupTables& tables) {
    const RrTrsDetails& d = rec.rr_trs_details;
    TrunkDetails t;
    // A number above the known count falls back to 1: with 5 types, 9 becomes 1 and 5 stays. The
    // voice is treated alike.
    const int type = d.sType > rec.rr_type_count ? 1 : d.sType;
    const int voice = d.sVoice > rec.rr_voice_count ? 1 : d.sVoice;
    t.type = tables.rr_trunk_types.value(type);
    t.flavor = tables.rr_trunk_flavors.value(d.sFlavor);
    // Checked against the records held as well, since the count may exceed them; out of range
    // gives an empty text.
    t.voice = voice >= 0 && size_t(voice) < rec.rr_voices.size() ? rec.rr_voices[size_t(voice)].name
                                                                 : QString();
    t.flavor_id = QString::number(d.sFlavor);
    t.fleet_map = fleet_map_text(d);
    t.block_sizes = fleet_map_block_sizes(d);
    t.last_updated = d.lastUpdated;
    // A system without ids gets a default record, so front() is not called on an empty list.
    const RrSysid first = d.sysid.empty() ? RrSysid{} : d.sysid.front();
    t.sysid = first.sysid;
    t.ct = first.ct;
    t.wacn = first.wacn;
    t.lat = plain_rr_number(d.lat);
    t.lon = plain_rr_number(d.lon);
    t.band_plan_rows = qMin(int(d.bandplanCount), int(d.bandplan.size()));
    // A positive row count also proves the list is not empty, which front() needs.
    if (t.band_plan_rows > 0) {
        const double base = val(d.bandplan.front().base);
        // The order matters, as the second test overrides the first: 154 stays "VHF", while 453
        // passes both and ends as "UHF".
        if (base >= 136) t.band = QStringLiteral("VHF");
        if (base >= 200) t.band = QStringLiteral("UHF");
    }
    return t;
}
