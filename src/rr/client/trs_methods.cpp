/*
 * Reads the service's replies on talkgroup categories, talkgroups, system details and sites into
 * the session's records. The functions come in pairs: the rr_get_ one sends a request, the
 * rr_read_ one takes reply bytes already at hand, and both pass the same reader, so either way
 * fills the records alike. A reader first checks that the reply belongs to the method, then reads
 * fields by name. Talkgroups are stored inside a category, so the categories have to be loaded
 * first. Some lists hold spare entries, so the counts beside them tell how many entries are real.
 */
#include "rr/client/client_helpers.h"
#include "rr/client/reply_lists.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_methods.h"

namespace {

// Band-plan rows, with two spare slots; an empty offset is "0".
std::vector<RrBandPlanRow> band_plan(const RrReply& r, const std::vector<const XmlNode*>& items) {
    return rr_fill_list<RrBandPlanRow>(
        items,
        [&](const XmlNode* it, RrBandPlanRow& row) {
            r.read(it, QStringLiteral("base"), row.base);
            r.read(it, QStringLiteral("offset"), row.offset);
            // A missing, nil or empty offset ends as "0" alike, since read leaves the field alone
            // when there is no value.
            if (row.offset.isEmpty()) row.offset = QStringLiteral("0");
            r.read(it, QStringLiteral("spacing"), row.spacing);
        },
        2);
}

// Declared here because the talkgroup functions below use it before its body, which stands in the
// second unnamed namespace block.
RrCallResult read_talkgroups(RrCall& call, int cat);

RrCallResult read_talkgroup_cats(RrCall& call) {
    if (!call.expected_reply()) return call.result;
    RrRecords& rec = call.session().records;
    const RrReply& r = call.reply();
    // Set to 0 only after the reply check, so an unexpected reply keeps the earlier categories. An
    // empty list leaves the old rows in rr_tg_cats, but with a count of 0 they are no longer
    // valid.
    rec.rr_tg_cat_count = 0;
    const auto items = rr_items(r, call.return_value());
    if (!items || items->empty()) return call.result;
    // The whole list is replaced, and with it go the talkgroups stored in the earlier categories.
    rec.rr_tg_cats =
        rr_fill_list<RrTalkgroupCategory>(*items, [&](const XmlNode* it, RrTalkgroupCategory& c) {
            r.read(it, QStringLiteral("tgCid"), c.tgCid);
            r.read(it, QStringLiteral("sid"), c.sid);
            r.read(it, QStringLiteral("tgCname"), c.tgCname);
            if (c.tgCname.isEmpty()) c.tgCname = QStringLiteral("All");
            r.read(it, QStringLiteral("tgSort"), c.tgSort);
            r.read(it, QStringLiteral("tgSortBy"), c.tgSortBy);
            r.read(it, QStringLiteral("lat"), c.lat);
            r.read(it, QStringLiteral("lon"), c.lon);
            r.read(it, QStringLiteral("range"), c.range);
            r.read(it, QStringLiteral("lastUpdated"), c.lastUpdated);
        });
    rec.rr_tg_cat_count = qint16(items->size());
    return call.result;
}

}  // namespace

RrCallResult rr_get_trs_talkgroup_cats(RrSession& rr, qint32 sid) {
    return rr_call(rr, RrMethod::getTrsTalkgroupCats, {{QStringLiteral("sid"), sid}},
                   read_talkgroup_cats);
}

RrCallResult rr_read_trs_talkgroup_cats(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getTrsTalkgroupCats, reply, read_talkgroup_cats);
}

RrCallResult rr_get_trs_talkgroups(RrSession& rr, int cat, qint32 sid, qint32 tgCid, qint32 tgTag,
                                   qint32 tgDec) {
    // cat is a position in rr_tg_cats, not a tgCid: with 3 categories, 0 to 2 pass. The count is
    // tested besides the list's size because it can be 0 while old rows remain.
    auto valid = [&] {
        const RrRecords& rec = rr.records;
        return cat >= 0 && cat < rec.rr_tg_cat_count && size_t(cat) < rec.rr_tg_cats.size();
    };
    // Refused before anything is sent, as the reply would have no category to go to. The result
    // carries no message.
    if (!valid()) return {RrCallStatus::NotSent, QString()};
    return rr_call(rr, RrMethod::getTrsTalkgroups,
                   {{QStringLiteral("sid"), sid},
                    {QStringLiteral("tgCid"), tgCid},
                    {QStringLiteral("tgTag"), tgTag},
                    {QStringLiteral("tgDec"), tgDec}},
                   [cat](RrCall& call) { return read_talkgroups(call, cat); });
}

RrCallResult rr_read_trs_talkgroups(RrSession& rr, QByteArrayView reply, int cat) {
    return rr_read_bytes(rr, RrMethod::getTrsTalkgroups, reply,
                         [cat](RrCall& call) { return read_talkgroups(call, cat); });
}

namespace {

RrCallResult read_talkgroups(RrCall& call, int cat) {
    // Tested again when the reply is there: the categories may have been replaced while the
    // request waited, and rr_read_trs_talkgroups passes cat on unchecked. If the test fails,
    // nothing is stored and the call's result stays as it is.
    auto valid = [&] {
        const RrRecords& rec = call.session().records;
        return cat >= 0 && cat < rec.rr_tg_cat_count && size_t(cat) < rec.rr_tg_cats.size();
    };
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const auto items = rr_items(r, call.return_value());
    // An empty list goes on from here and empties the category, unlike a missing one, which leaves
    // the earlier talkgroups in place.
    if (!items || !valid()) return call.result;
    RrTalkgroupCategory& category = call.session().records.rr_tg_cats[size_t(cat)];
    category.talkgroups = rr_fill_list<RrTalkgroup>(*items, [&](const XmlNode* it, RrTalkgroup& t) {
        r.read(it, QStringLiteral("tgId"), t.tgId);
        r.read(it, QStringLiteral("tgDec"), t.tgDec);
        r.read(it, QStringLiteral("tgSubfleet"), t.tgSubfleet);
        r.read(it, QStringLiteral("tgLtr"), t.tgLtr);
        r.read(it, QStringLiteral("tgDescr"), t.tgDescr);
        r.read(it, QStringLiteral("tgAlpha"), t.tgAlpha);
        r.read(it, QStringLiteral("tgMode"), t.tgMode);
        r.read(it, QStringLiteral("enc"), t.enc);
        r.read(it, QStringLiteral("tgSlot"), t.tgSlot);
        // Zero stands for a missing tags element as well as for an empty one.
        t.tagCount = 0;
        if (const auto tags = rr_items(r, r.child(it, QStringLiteral("tags")))) {
            t.tagCount = qint16(tags->size());
            t.tags = rr_fill_list<RrIdName>(*tags, [&](const XmlNode* tag, RrIdName& e) {
                r.read(tag, QStringLiteral("tagId"), e.id);
            });
        }
        r.read(it, QStringLiteral("tgCid"), t.tgCid);
        r.read(it, QStringLiteral("tgSort"), t.tgSort);
        r.read(it, QStringLiteral("tgDate"), t.tgDate);
    });
    category.talkgroupCount = qint16(items->size());
    return call.result;
}

RrCallResult read_trs_details(RrCall& call) {
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const XmlNode* v = call.return_value();
    // Without a return value the earlier details stay and no captions change.
    if (!v) return call.result;
    RrTrsDetails d;  // every field from this reply alone
    r.read(v, QStringLiteral("sName"), d.sName);
    r.read(v, QStringLiteral("sType"), d.sType);
    r.read(v, QStringLiteral("sFlavor"), d.sFlavor);
    r.read(v, QStringLiteral("sVoice"), d.sVoice);
    r.read(v, QStringLiteral("sCity"), d.sCity);
    // The items are records, not plain numbers: the id sits in a child named ctid, hence the inner
    // read. The states below work the same way with stid.
    if (const auto items = rr_items(r, r.child(v, QStringLiteral("sCounty")))) {
        d.sCountyCount = qint16(items->size());
        d.sCounty = rr_fill_list<qint32>(
            *items, [&](const XmlNode* it, qint32& id) { r.read(it, QStringLiteral("ctid"), id); });
    }
    if (const auto items = rr_items(r, r.child(v, QStringLiteral("sState")))) {
        d.sStateCount = qint16(items->size());
        d.sState = rr_fill_list<qint32>(
            *items, [&](const XmlNode* it, qint32& id) { r.read(it, QStringLiteral("stid"), id); });
    }
    r.read(v, QStringLiteral("sCountry"), d.sCountry);
    r.read(v, QStringLiteral("lat"), d.lat);
    r.read(v, QStringLiteral("lon"), d.lon);
    r.read(v, QStringLiteral("range"), d.range);
    r.read(v, QStringLiteral("lastUpdated"), d.lastUpdated);
    if (const auto items = rr_items(r, r.child(v, QStringLiteral("sysid")))) {
        d.sysidCount = qint16(items->size());
        d.sysid = rr_fill_list<RrSysid>(*items, [&](const XmlNode* it, RrSysid& s) {
            r.read(it, QStringLiteral("sysid"), s.sysid);
            r.read(it, QStringLiteral("wacn"), s.wacn);
            r.read(it, QStringLiteral("ct"), s.ct);
        });
    }
    if (const auto items = rr_items(r, r.child(v, QStringLiteral("bandplan")))) {
        d.bandplanCount = qint16(items->size());
        d.bandplan = band_plan(r, *items);
    }
    const XmlNode* fleetmap = r.child(v, QStringLiteral("fleetmap"));
    // A fleetmap that is present but nil counts as none. Otherwise hasFleetmap is set even if no
    // block can be read; such blocks keep their initial text.
    if (fleetmap && !r.nil(fleetmap)) {
        d.hasFleetmap = true;
        // Ties each number to its member: i = 3 reads the child b3 into d.b3.
        QString* blocks[] = {&d.b0, &d.b1, &d.b2, &d.b3, &d.b4, &d.b5, &d.b6, &d.b7};
        for (int i = 0; i < 8; ++i) r.read(fleetmap, QStringLiteral("b%1").arg(i), *blocks[i]);
    }
    RrSession& rr = call.session();
    // The record is replaced in one step after all reading. The move takes the contents out of d,
    // so the caption below gets lastUpdated from the record.
    rr.records.rr_trs_details = std::move(d);
    rr_set_update_captions(rr.client.hooks, 2, rr.records.rr_trs_details.lastUpdated);
    // The hook may be unset, so it is tested before the call.
    if (rr.client.hooks.clear_fleet_map_captions) rr.client.hooks.clear_fleet_map_captions();
    return call.result;
}

RrCallResult read_trs_sites(RrCall& call) {
    RrRecords& rec = call.session().records;
    // Set before the reply check, unlike in read_talkgroup_cats: even an unexpected reply leaves
    // no sites counted.
    rec.rr_site_count = 0;
    if (!call.expected_reply()) return call.result;
    const RrReply& r = call.reply();
    const auto items = rr_items(r, call.return_value());
    if (!items || items->empty()) return call.result;
    // Raised inside the lambda by a site that has a band plan list, even an empty one, and passed
    // on to the records after the loop.
    bool any_bandplan = false;
    std::vector<RrSite> sites = rr_fill_list<RrSite>(*items, [&](const XmlNode* it, RrSite& s) {
        r.read(it, QStringLiteral("siteId"), s.siteId);
        r.read(it, QStringLiteral("sid"), s.sid);
        r.read(it, QStringLiteral("siteNumber"), s.siteNumber);
        r.read(it, QStringLiteral("zoneNumber"), s.zoneNumber);
        r.read(it, QStringLiteral("zoneDescr"), s.zoneDescr);
        r.read(it, QStringLiteral("siteDescr"), s.siteDescr);
        r.read(it, QStringLiteral("siteNeighbors"), s.siteNeighbors);
        r.read(it, QStringLiteral("siteLocation"), s.siteLocation);
        // The text "Null" is treated like a missing value and leaves siteCtid alone.
        if (const auto ctid = r.value(it, QStringLiteral("siteCtid")); ctid && *ctid != u"Null")
            s.siteCtid = *ctid;
        r.read(it, QStringLiteral("siteCt"), s.siteCt);
        r.read(it, QStringLiteral("siteModulation"), s.siteModulation);
        r.read(it, QStringLiteral("siteNotes"), s.siteNotes);
        r.read(it, QStringLiteral("lat"), s.lat);
        r.read(it, QStringLiteral("lon"), s.lon);
        r.read(it, QStringLiteral("range"), s.range);
        r.read(it, QStringLiteral("ran"), s.ran);
        r.read(it, QStringLiteral("nac"), s.nac);
        r.read(it, QStringLiteral("rebanded"), s.rebanded);
        r.read(it, QStringLiteral("splinter"), s.splinter);
        if (const auto lic = rr_items(r, r.child(it, QStringLiteral("siteLicenses")))) {
            s.licenseCount = qint16(lic->size());
            // One entry more than there are licenses: two licenses give three entries, the last
            // one empty. An item that cannot be read leaves an empty string in its place, so
            // positions match the reply.
            s.siteLicenses = QStringList(qsizetype(lic->size()) + 1);
            for (size_t j = 0; j < lic->size(); ++j)
                r.read((*lic)[j], QStringLiteral("license"), s.siteLicenses[qsizetype(j)]);
        }
        if (const auto bp = rr_items(r, r.child(it, QStringLiteral("bandplan")))) {
            any_bandplan = true;
            s.bandplanCount = qint16(bp->size());
            s.bandplan = band_plan(r, *bp);
        }
        if (const auto freqs = rr_items(r, r.child(it, QStringLiteral("siteFreqs")))) {
            s.siteFreqCount = qint16(freqs->size());
            s.siteFreqs = rr_fill_list<RrSiteFreq>(*freqs, [&](const XmlNode* f, RrSiteFreq& e) {
                // Keeps a sent 0 apart from none: an lcn of 0 gives lcn_missing false, while an
                // absent or unreadable one gives true and leaves e.lcn alone.
                e.lcn_missing = !r.read(f, QStringLiteral("lcn"), e.lcn);
                // Taken as text and converted by val_locale instead of the read for doubles.
                // Without a usable freq element e.freq stays as it was.
                if (const auto mhz = r.value(f, QStringLiteral("freq"))) e.freq = val_locale(*mhz);
                r.read(f, QStringLiteral("use"), e.use);
                r.read(f, QStringLiteral("colorCode"), e.colorCode);
                r.read(f, QStringLiteral("ch_id"), e.ch_id);
            });
        }
    });
    rec.rr_sites = std::move(sites);
    rec.rr_site_count = qint16(items->size());
    // This reader only raises the flag: a reply without band plans leaves it as it was.
    if (any_bandplan) rec.rr_sites_have_bandplan = true;
    return call.result;
}

}  // namespace

RrCallResult rr_get_trs_details(RrSession& rr, qint32 sid) {
    return rr_call(rr, RrMethod::getTrsDetails, {{QStringLiteral("sid"), sid}}, read_trs_details);
}

RrCallResult rr_read_trs_details(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getTrsDetails, reply, read_trs_details);
}

RrCallResult rr_get_trs_sites(RrSession& rr, qint32 sid) {
    return rr_call(rr, RrMethod::getTrsSites, {{QStringLiteral("sid"), sid}}, read_trs_sites);
}

RrCallResult rr_read_trs_sites(RrSession& rr, QByteArrayView reply) {
    return rr_read_bytes(rr, RrMethod::getTrsSites, reply, read_trs_sites);
}
