// Every wrapper against the stand-in's envelope for its method: what lands in the records.

#include <gtest/gtest.h>

#include "rr/client/rr_lookup_tables.h"
#include "rr_fixture.h"

namespace {

class ReadersTest : public RrClientTest {
  protected:
    void SetUp() override {
        RrClientTest::SetUp();
        connect();
        // The recorders are set after connect, so captions holds just what the test's own calls
        // set. The lambda keeps the fixture's this, which lives as long as the session it is
        // stored in.
        rr.client.hooks.set_update_caption = [this](int i, const QString& c) {
            // The index goes in front of the text: index 2 with "Last Update: x" is kept as
            // "2=Last Update: x", so one comparison checks both.
            captions << QString::number(i) + u'=' + c;
        };
        rr.client.hooks.clear_fleet_map_captions = [this] { ++fleet_map_cleared; };
    }
    // In the order of the calls and not emptied between them, so an index in a later check counts
    // the captions of the earlier calls too.
    QStringList captions;
    int fleet_map_cleared = 0;
};

TEST_F(ReadersTest, TrunkedSystemSites) {
    // Starts false so that the true at the end of the test can come only from this call.
    rr.records.rr_sites_have_bandplan = false;
    ASSERT_TRUE(rr_get_trs_sites(rr, 40000).ok());
    const RrRecords& r = rr.records;
    // Two sites give three slots: the list ends in a spare empty one. Loops have to stop at the
    // count, not at the size.
    ASSERT_EQ(r.rr_site_count, 2);
    ASSERT_EQ(r.rr_sites.size(), 3u);
    const RrSite& s = r.rr_sites[0];
    // 70000 does not fit in 16 bits and 40000 is above the signed 16-bit limit of 32767, so a
    // narrower id field would fail here.
    EXPECT_EQ(s.siteId, 70000);
    EXPECT_EQ(s.sid, 40000);
    EXPECT_EQ(s.siteDescr, "North, Hill");  // commas stay here
    EXPECT_TRUE(s.siteCtid.isEmpty());      // "Null"
    EXPECT_DOUBLE_EQ(s.lon, -74.25);
    EXPECT_EQ(s.licenseCount, 2);
    // The licences have a spare entry as well: two of them make a list of three, the last one
    // empty.
    EXPECT_EQ(s.siteLicenses, QStringList({"WQAB123", "WQCD456", ""}));
    // Band plans carry two spare slots: three plans give five slots here, and the single plan in
    // the system's details gives three.
    EXPECT_EQ(s.bandplanCount, 3);
    ASSERT_EQ(s.bandplan.size(), 5u);
    EXPECT_EQ(s.bandplan[0].offset, "-45");
    EXPECT_EQ(s.bandplan[1].offset, "0");
    EXPECT_EQ(s.bandplan[2].offset, "0");
    EXPECT_TRUE(s.bandplan[4].base.isEmpty());
    ASSERT_EQ(s.siteFreqCount, 2);
    EXPECT_DOUBLE_EQ(s.siteFreqs[0].freq, 851.0125);
    EXPECT_EQ(s.siteFreqs[0].use, "d");
    EXPECT_DOUBLE_EQ(s.siteFreqs[1].freq, 852.5);  // an item given by reference
    EXPECT_EQ(s.siteFreqs[1].ch_id, "7");
    const RrSite& south = r.rr_sites[1];
    EXPECT_TRUE(south.siteCtid.isEmpty());  // nil
    // A site without lists has counts of 0, yet its frequencies still hold one empty slot.
    EXPECT_EQ(south.licenseCount, 0);
    EXPECT_EQ(south.bandplanCount, 0);
    EXPECT_EQ(south.siteFreqCount, 0);
    EXPECT_EQ(south.siteFreqs.size(), 1u);
    EXPECT_TRUE(r.rr_sites_have_bandplan);
}

// A frequency's lcn the reply leaves out (nil or empty) is told from a 0 it sends; ch_id and
// the colour code are texts as sent, a nil one empty.
TEST_F(ReadersTest, SiteFrequenciesTellAMissingLcnFromZero) {
    // Has to come before the calls for systems 41001 to 41004, whose replies the checks below rely
    // on.
    stand.serve_trunk_shapes();
    ASSERT_TRUE(rr_get_trs_sites(rr, 41001).ok());
    // Refers into the records, which the next sites call fills again, so it is used only up to
    // that call. The same goes for downtown further down.
    const RrSite& harbor = rr.records.rr_sites.at(1);
    ASSERT_EQ(harbor.siteFreqCount, 4);
    // Expected values by position. A missing lcn reads as 0 as well, so the number alone cannot
    // tell the two cases apart and the flag has to.
    const bool missing[] = {false, true, true, false};
    const qint16 lcns[] = {1, 0, 0, 4};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(harbor.siteFreqs[size_t(i)].lcn_missing, missing[i]) << i;
        EXPECT_EQ(harbor.siteFreqs[size_t(i)].lcn, lcns[i]) << i;
    }
    EXPECT_FALSE(rr.records.rr_sites[0].siteFreqs[0].lcn_missing);
    // None of the four frequencies above sends a 0, so this reply is made by hand: one site whose
    // first frequency sends lcn 0 and whose second has no lcn element. It goes straight to the
    // reader, without a request.
    const QByteArray zero = rr_envelope(
        "getTrsSites",
        "<return SOAP-ENC:arrayType=\"x[1]\"><item><siteDescr>Z</siteDescr><siteFreqs "
        "SOAP-ENC:arrayType=\"x[2]\"><item><lcn>0</lcn><freq>851</freq></item><item><freq>852"
        "</freq></item></siteFreqs></item></return>");
    ASSERT_TRUE(rr_read_trs_sites(rr, zero).ok());
    EXPECT_FALSE(rr.records.rr_sites[0].siteFreqs[0].lcn_missing);  // a 0 sent
    EXPECT_TRUE(rr.records.rr_sites[0].siteFreqs[1].lcn_missing);   // none sent
    ASSERT_TRUE(rr_get_trs_sites(rr, 41002).ok());
    const RrSite& downtown = rr.records.rr_sites.at(0);
    EXPECT_EQ(downtown.siteNumber, 10);
    EXPECT_EQ(downtown.zoneNumber, 1);
    EXPECT_EQ(downtown.zoneDescr, "Region 1");
    EXPECT_EQ(rr.records.rr_sites.at(3).zoneNumber, 3);
    // The channel id is a text of its own and is not derived from the lcn: this frequency has
    // "347" beside lcn 2.
    EXPECT_EQ(downtown.siteFreqs[1].ch_id, "347");
    EXPECT_EQ(downtown.siteFreqs[1].lcn, 2);
    EXPECT_TRUE(downtown.siteFreqs[1].colorCode.isEmpty());  // nil
    EXPECT_TRUE(rr.records.rr_sites.at(1).siteFreqs[0].ch_id.isEmpty());
    ASSERT_TRUE(rr_get_trs_sites(rr, 41003).ok());
    EXPECT_EQ(rr.records.rr_sites.at(0).zoneNumber, 0);  // nil
    EXPECT_TRUE(rr.records.rr_sites.at(0).zoneDescr.isEmpty());
    ASSERT_TRUE(rr_get_trs_sites(rr, 41004).ok());
    EXPECT_EQ(rr.records.rr_sites.at(0).ran, "0");
    // Two sites with the same description stay two entries; sites are not merged by their text.
    EXPECT_EQ(rr.records.rr_sites.at(2).siteDescr, rr.records.rr_sites.at(0).siteDescr);
}

TEST_F(ReadersTest, TrunkedSystemDetailsStartEmpty) {
    ASSERT_TRUE(rr_get_trs_details(rr, 40000).ok());
    // A copy, not a reference, so it has to be taken again after the second call to see the new
    // system.
    RrTrsDetails d = rr.records.rr_trs_details;
    EXPECT_EQ(d.sName, "County Trunk");
    EXPECT_EQ(d.sFlavor, 2);
    EXPECT_EQ(d.sCountyCount, 2);
    // Two counties give three entries and one state gives two; the 0 at the end is the spare slot,
    // not an id.
    EXPECT_EQ(d.sCounty, std::vector<qint32>({10, 11, 0}));
    EXPECT_EQ(d.sState, std::vector<qint32>({36, 0}));
    ASSERT_EQ(d.sysidCount, 1);
    EXPECT_EQ(d.sysid[0].wacn, "BEE00");
    EXPECT_EQ(d.bandplanCount, 1);
    EXPECT_EQ(d.bandplan.size(), 3u);
    EXPECT_TRUE(d.hasFleetmap);
    EXPECT_EQ(d.b0, "2");
    EXPECT_EQ(d.b7, "G");
    // One details call sets two captions, index 2 and then index 0, and clears the fleet map
    // captions once.
    EXPECT_EQ(captions.size(), 2);
    EXPECT_TRUE(captions[0].startsWith("2=Last Update: "));
    EXPECT_TRUE(captions[1].startsWith("0=Last Update: "));
    EXPECT_EQ(fleet_map_cleared, 1);
    // Another system without a fleet map or system id: nothing of the first one stays.
    ASSERT_TRUE(rr_get_trs_details(rr, 2).ok());
    d = rr.records.rr_trs_details;
    EXPECT_EQ(d.sName, "Small");
    EXPECT_EQ(d.sFlavor, 0);
    EXPECT_FALSE(d.hasFleetmap);
    EXPECT_TRUE(d.b0.isEmpty());
    // Without a system id one empty slot remains, so the count of 0 has to be read before sysid[0]
    // is used.
    ASSERT_EQ(d.sysid.size(), 1u);
    EXPECT_EQ(d.sysidCount, 0);
    EXPECT_EQ(d.sCountyCount, 0);
    // The second call clears the captions too, although its system has no fleet map; otherwise the
    // first system's captions would stay in view.
    EXPECT_EQ(fleet_map_cleared, 2);
}

TEST_F(ReadersTest, TalkgroupCategoriesAndTalkgroups) {
    // The categories have to be read first, because the talkgroups call writes into a category
    // slot that is already there.
    ASSERT_TRUE(rr_get_trs_talkgroup_cats(rr, 40000).ok());
    RrRecords& r = rr.records;
    ASSERT_EQ(r.rr_tg_cat_count, 2);
    EXPECT_EQ(r.rr_tg_cats[1].tgCname, "All");
    // Reading the categories brings no talkgroups; the count stays 0 until the category's own
    // call.
    EXPECT_EQ(r.rr_tg_cats[0].talkgroupCount, 0);
    // A slot outside the categories sends nothing.
    for (int cat : {-1, 2, 3})
        EXPECT_EQ(rr_get_trs_talkgroups(rr, cat, 1, 1, 0, 0).status, RrCallStatus::NotSent);
    // The single request is the one for the categories. With two categories the valid slots are 0
    // and 1, so -1, 2 and 3 were turned down before anything was sent.
    EXPECT_EQ(stand.method_requests().size(), 1);
    ASSERT_TRUE(rr_get_trs_talkgroups(rr, 0, 40000, 501, 0, 0).ok());
    const RrTalkgroupCategory& c = r.rr_tg_cats[0];
    ASSERT_EQ(c.talkgroupCount, 3);
    ASSERT_EQ(c.talkgroups.size(), 4u);
    const RrTalkgroup& t = c.talkgroups[0];
    EXPECT_EQ(t.tgDec, 40001);
    EXPECT_TRUE(t.tgLtr);
    EXPECT_EQ(t.tgDescr, "Dispatch, North");
    EXPECT_EQ(t.tgAlpha, "PD,N");
    EXPECT_EQ(t.tagCount, 2);
    // Two tags make three slots, and the spare one has id 0.
    ASSERT_EQ(t.tags.size(), 3u);
    EXPECT_EQ(t.tags[1].id, 7);
    EXPECT_EQ(t.tags[2].id, 0);
    EXPECT_EQ(t.tgDate, "2022-12-31");
    // A tag count of 0 goes with one empty entry or with none at all, as the next two talkgroups
    // show, so tags[0] may be used only after looking at the count.
    EXPECT_EQ(c.talkgroups[1].tagCount, 0);
    EXPECT_EQ(c.talkgroups[1].tags.size(), 1u);  // an empty list: one empty entry
    EXPECT_EQ(c.talkgroups[2].tags.size(), 0u);  // no list at all
    // The same reading on bytes, without the transport; bytes that are no reply change nothing.
    ASSERT_TRUE(rr_read_trs_talkgroups(rr, fixture_bytes("rr/getTrsTalkgroups.xml"), 1).ok());
    // The last argument picks the category slot: the same fixture that filled slot 0 through the
    // transport now fills slot 1.
    EXPECT_EQ(r.rr_tg_cats[1].talkgroupCount, 3);
    EXPECT_EQ(r.rr_tg_cats[1].talkgroups[0].tgAlpha, "PD,N");
    // The XML breaks off inside the body. The reader reports that and leaves the three talkgroups
    // read before.
    EXPECT_EQ(rr_read_trs_talkgroups(rr, "<Envelope><Body><x>", 1).status,
              RrCallStatus::Unreadable);
    EXPECT_EQ(r.rr_tg_cats[1].talkgroupCount, 3);
    // A nil reply keeps the category's talkgroups.
    stand.set_method_mode(RrStandIn::Mode::NilReturn);
    // The call still reports success, so the status does not tell a caller that nothing new was
    // read.
    ASSERT_TRUE(rr_get_trs_talkgroups(rr, 0, 40000, 501, 0, 0).ok());
    EXPECT_EQ(r.rr_tg_cats[0].talkgroupCount, 3);
    // An empty reply gives count 0 and one empty slot.
    stand.set_method_mode(RrStandIn::Mode::Ok);
    // A list of length zero is not the same as a nil reply: nil kept the three talkgroups, while
    // this one replaces them.
    stand.set_method_reply(
        "getTrsTalkgroups",
        rr_envelope("getTrsTalkgroups", "<return SOAP-ENC:arrayType=\"x[0]\"/>"));
    ASSERT_TRUE(rr_get_trs_talkgroups(rr, 0, 40000, 501, 0, 0).ok());
    EXPECT_EQ(r.rr_tg_cats[0].talkgroupCount, 0);
    EXPECT_EQ(r.rr_tg_cats[0].talkgroups.size(), 1u);
}

TEST_F(ReadersTest, LookupLists) {
    RrRecords& r = rr.records;
    QStringList& flavors = rr.lookup.rr_trunk_flavors;
    // A marker at a number that no flavor in the reply uses. It must survive, which shows that the
    // reader sets single entries and does not rebuild the table.
    flavors[5] = "kept";
    ASSERT_TRUE(rr_get_tag(rr, 0).ok());
    ASSERT_TRUE(rr_get_mode(rr, 0).ok());
    ASSERT_TRUE(rr_get_trs_type(rr, 0).ok());
    ASSERT_TRUE(rr_get_trs_flavor(rr, 0).ok());
    ASSERT_TRUE(rr_get_trs_voice(rr, 0).ok());
    ASSERT_EQ(r.rr_tag_count, 3);
    ASSERT_EQ(r.rr_tags.size(), 4u);
    // A tag without a name still counts and keeps its position, so "Fire Dispatch" stays at index
    // 2.
    EXPECT_TRUE(r.rr_tags[1].name.isEmpty());
    EXPECT_EQ(r.rr_tags[2].name, "Fire Dispatch");
    EXPECT_EQ(r.rr_mode_count, 2);
    EXPECT_EQ(r.rr_modes[1].name, "P25");
    EXPECT_EQ(r.rr_type_count, 2);
    // The list keeps all three flavors, including both numbered 2; only the table, indexed by
    // number, has one text for the two.
    EXPECT_EQ(r.rr_flavor_count, 3);
    EXPECT_EQ(r.rr_flavors[2].sub_id, 150);
    EXPECT_EQ(flavors[2], "Type II");  // the later of two flavors numbered 2
    EXPECT_EQ(flavors[5], "kept");
    EXPECT_EQ(r.rr_voice_count, 2);
    EXPECT_EQ(r.rr_voices[1].name, "Digital");
    // An empty list: count 0, the earlier slots stay.
    stand.set_method_reply("getTag",
                           rr_envelope("getTag", "<return SOAP-ENC:arrayType=\"x[0]\"/>"));
    stand.set_method_reply("getTrsType",
                           rr_envelope("getTrsType", "<return SOAP-ENC:arrayType=\"x[0]\"/>"));
    ASSERT_TRUE(rr_get_tag(rr, 0).ok());
    ASSERT_TRUE(rr_get_trs_type(rr, 0).ok());
    EXPECT_EQ(r.rr_tag_count, 0);
    // Unlike the talkgroups, this list keeps its four slots when the count falls to 0. What lies
    // beyond the count is left over from the earlier reply.
    EXPECT_EQ(r.rr_tags.size(), 4u);
    EXPECT_EQ(r.rr_type_count, 0);
}

TEST_F(ReadersTest, Geography) {
    RrRecords& r = rr.records;
    ASSERT_TRUE(rr_get_country_info(rr, 1).ok());
    // The item without children is counted as well, so New York stays at index 2.
    ASSERT_EQ(r.rr_state_count, 3);
    EXPECT_EQ(r.rr_state_list[0].stateCode, "NJ");
    EXPECT_EQ(r.rr_state_list[1].stid, 0);  // an item without children
    EXPECT_EQ(r.rr_state_list[2].stateName, "New York");
    EXPECT_EQ(r.rr_country_agency_count, 1);
    EXPECT_EQ(r.rr_country_agencies[0].stid, 77);
    EXPECT_EQ(r.rr_country_agencies[0].stateName, "Coast Guard");
    // The lookup goes by state id, not by position: 36 finds the third entry. An id found nowhere
    // gives "Unknown", while 0 matches an empty slot and gives its empty name.
    EXPECT_EQ(rr_lookup_state_name(rr.records, 36), "New York");
    EXPECT_EQ(rr_lookup_state_name(rr.records, 0), "");  // the empty slots match
    EXPECT_EQ(rr_lookup_state_name(rr.records, 99), "Unknown");
    // A country with an empty state list and no agencies.
    ASSERT_TRUE(rr_get_country_info(rr, 2).ok());
    EXPECT_EQ(r.rr_state_count, 0);
    EXPECT_EQ(r.rr_country_agency_count, 0);
    // The size is still the four slots of the first country's three states, so a loop over the
    // size would show states of the wrong country.
    EXPECT_EQ(r.rr_state_list.size(), 4u);

    ASSERT_TRUE(rr_get_state_info(rr, 36).ok());
    EXPECT_EQ(r.rr_state.trsCount, 1);
    EXPECT_EQ(r.rr_state.trsList[0].sid, 40000);
    EXPECT_EQ(r.rr_state.agencyCount, 2);
    EXPECT_EQ(r.rr_state.agencyList[1].aType, 0);  // "Null"
    EXPECT_EQ(r.rr_state.countyCount, 2);
    // Asked only after the state's reply, which brings the counties into the records.
    EXPECT_EQ(rr_lookup_county_name(rr.records, 101), "Bronx");
    EXPECT_EQ(rr_lookup_county_name(rr.records, 7), "Unknown");

    ASSERT_TRUE(rr_get_county_info(rr, 100).ok());
    const RrCounty& c = r.rr_county;
    EXPECT_EQ(c.countyHeader, "Capital");
    ASSERT_EQ(c.catCount, 1);
    EXPECT_EQ(c.cats[0].cName, "Police, County");  // county names keep their commas
    ASSERT_EQ(c.cats[0].subcatCount, 2);
    EXPECT_EQ(c.cats[0].subcats[0].scName, "Sheriff, Main");
    EXPECT_EQ(c.trsCount, 1);
    EXPECT_EQ(c.agencyList[0].aType, 0);
    // The country, state and county calls together have set two captions, the first of them at
    // index 1.
    EXPECT_EQ(captions.size(), 2);
    EXPECT_TRUE(captions[0].startsWith("1=Last Update: "));
    // The summary of another county fills its own record.
    ASSERT_TRUE(rr_get_county_summary(rr, 200).ok());
    EXPECT_EQ(r.rr_county_summary.countyName, "Bronx");
    // The county read before stays whole, categories included, and the caption count stays at two,
    // so a summary can be fetched while another county is on show.
    EXPECT_EQ(r.rr_county.countyName, "Albany");
    EXPECT_EQ(r.rr_county.catCount, 1);
    EXPECT_EQ(captions.size(), 2);

    ASSERT_TRUE(rr_get_agency_info(rr, 5).ok());
    EXPECT_EQ(r.rr_agency.agencyName, "State Police, Troop A");
    ASSERT_EQ(r.rr_agency.catCount, 1);
    EXPECT_EQ(r.rr_agency.cats[0].cName, "Troop A, Ops");
    EXPECT_EQ(r.rr_agency.cats[0].subcats[0].scName, "Zone 1, North");
    // Position 2 follows the county's two captions, so it is the first one the agency call sets.
    EXPECT_TRUE(captions[2].startsWith("2=Last Update: "));
    // An agency without categories: the previous agency's category and position must not remain.
    ASSERT_TRUE(rr_get_agency_info(rr, 6).ok());
    EXPECT_EQ(r.rr_agency.catCount, 0);
    EXPECT_EQ(r.rr_agency.lat, 0);
    // The caption at index 0 is set here too, so the date of the agency before does not stay in
    // view.
    EXPECT_EQ(captions.last(), "0=Last Update: bad date");
}

TEST_F(ReadersTest, FrequenciesAndSearches) {
    RrRecords& r = rr.records;
    // The call takes the whole subcategory, but the id set here is the only field filled in; the
    // next check finds it in the request.
    RrSubcategory sub;
    sub.scid = 111;
    ASSERT_TRUE(rr_get_subcat_freqs(rr, sub).ok());
    EXPECT_TRUE(stand.method_requests().last().contains("<scid xsi:type=\"xsd:int\">111<"));
    ASSERT_EQ(r.rr_subcat_freq_count, 3);
    const RrFrequency& f = r.rr_subcat_freqs[0];
    EXPECT_DOUBLE_EQ(f.out, 453.125);
    EXPECT_DOUBLE_EQ(f.in, 458.125);
    EXPECT_EQ(f.descr, "Dispatch, Main");
    EXPECT_EQ(f.alpha, "SO,DISP");
    EXPECT_EQ(f.class_, "B");
    EXPECT_EQ(f.colorCode, "1");
    EXPECT_EQ(f.tagCount, 1);
    // The tag's name comes with a subcategory's frequencies. In the by-tag and state search
    // results below it is empty, so code showing a tag cannot count on it.
    EXPECT_EQ(f.tags[0].name, "Law Dispatch");
    EXPECT_EQ(r.rr_subcat_freqs[1].fid, 0);  // an empty item keeps its slot
    EXPECT_EQ(r.rr_subcat_freqs[2].tagCount, 0);

    ASSERT_TRUE(rr_get_county_freqs_by_tag(rr, 100, 11).ok());
    ASSERT_EQ(r.rr_tag_freq_count, 1);
    EXPECT_EQ(r.rr_tag_freqs[0].descr, "Statewide, Mutual");
    EXPECT_TRUE(r.rr_tag_freqs[0].colorCode.isEmpty());
    EXPECT_TRUE(r.rr_tag_freqs[0].slot.isEmpty());
    EXPECT_TRUE(r.rr_tag_freqs[0].tags[0].name.isEmpty());
    EXPECT_EQ(r.rr_tag_freqs[0].enc, 1);

    // The state search takes the frequency as text, the county search below as a number.
    ASSERT_TRUE(rr_search_state_freq(rr, 36, "460.025", "").ok());
    ASSERT_EQ(r.rr_search_freq_count, 2);
    EXPECT_EQ(r.rr_search_freqs[0].descr, "City, PD");
    EXPECT_EQ(r.rr_search_freqs[0].ctid, 100);
    EXPECT_TRUE(r.rr_search_freqs[0].tags[0].name.isEmpty());

    ASSERT_TRUE(rr_search_county_freq(rr, 100, 460, "").ok());
    EXPECT_EQ(r.rr_county_search_freq_count, 1);
    // This list has no spare slot: one hit, one entry.
    EXPECT_EQ(r.rr_county_search_freqs.size(), 1u);
    // An empty search: the count says so, the previous hits are not shown as this county's.
    stand.set_method_reply(
        "searchCountyFreq",
        rr_envelope("searchCountyFreq", "<return SOAP-ENC:arrayType=\"x[0]\"/>"));
    ASSERT_TRUE(rr_search_county_freq(rr, 101, 460, "").ok());
    // One entry remains in the list although nothing was found, so only the count tells that the
    // search was empty.
    EXPECT_EQ(r.rr_county_search_freq_count, 0);
    EXPECT_EQ(r.rr_county_search_freqs.size(), 1u);
}

TEST_F(ReadersTest, AreasAndAccount) {
    RrRecords& r = rr.records;
    ASSERT_TRUE(rr_get_metro_area(rr, 0).ok());
    EXPECT_EQ(r.rr_metro_area_count, 2);
    EXPECT_EQ(r.rr_metro_areas[0].name, "Capital Region");
    // The second area has id 0 and is still counted, so a count of two does not promise two usable
    // ids.
    EXPECT_EQ(r.rr_metro_areas[1].id, 0);
    ASSERT_TRUE(rr_get_zipcode_info(rr, 12207).ok());
    EXPECT_TRUE(stand.method_requests().last().contains("<zipcode xsi:type=\"xsd:int\">12207<"));
    EXPECT_EQ(r.rr_zip_info.city, "Albany");
    EXPECT_EQ(r.rr_zip_info.ctid, 100);
    // A zip code without city gets none of the previous one.
    ASSERT_TRUE(rr_get_zipcode_info(rr, 99999).ok());
    // The record starts afresh with each of these replies: Albany and its state must not show
    // under 99999.
    EXPECT_EQ(r.rr_zip_info.zipCode, 99999);
    EXPECT_TRUE(r.rr_zip_info.city.isEmpty());
    EXPECT_EQ(r.rr_zip_info.stid, 0);
    // Gives its success directly, where the other calls return a result that is asked with ok().
    EXPECT_TRUE(rr_get_user_data(rr));
    EXPECT_EQ(r.rr_user_name, "scanfan");
    EXPECT_EQ(r.rr_subscription_expiry, "12/31/2030");
}

// Each reader on a reply's bytes, without the transport: the fixture fills the records, and
// bytes that are no usable reply change nothing and show nothing.
TEST_F(ReadersTest, ReadersOnBytes) {
    using Check = bool (*)(const RrRecords&);
    // One row per reader. The function pointer needs the same two parameters throughout, so the
    // talkgroup reader, which also takes a category slot, is tested on bytes further up.
    const struct {
        const char* fixture;
        RrCallResult (*read)(RrSession&, QByteArrayView);
        // Has to be false on fresh records and true after the fixture is read; the loop checks
        // both.
        Check filled;
    } cases[] = {
        {"getTag", rr_read_tag,
         [](const RrRecords& r) {
             // The count is compared before the index is used. The check also runs on fresh
             // records, where && stops at the count and slot 2 is not touched. The other checks
             // that index a list keep the same order.
             return r.rr_tag_count == 3 && r.rr_tags[2].name == "Fire Dispatch";
         }},
        {"getMode", rr_read_mode,
         [](const RrRecords& r) { return r.rr_mode_count == 2 && r.rr_modes[1].name == "P25"; }},
        {"getTrsType", rr_read_trs_type, [](const RrRecords& r) { return r.rr_type_count == 2; }},
        {"getTrsFlavor", rr_read_trs_flavor,
         [](const RrRecords& r) {
             return r.rr_flavor_count == 3 && r.rr_flavors[2].sub_id == 150;
         }},
        {"getTrsVoice", rr_read_trs_voice,
         [](const RrRecords& r) {
             return r.rr_voice_count == 2 && r.rr_voices[1].name == "Digital";
         }},
        {"getTrsSites", rr_read_trs_sites,
         [](const RrRecords& r) {
             return r.rr_site_count == 2 && r.rr_sites[0].siteDescr == "North, Hill";
         }},
        {"getTrsDetails", rr_read_trs_details,
         [](const RrRecords& r) { return r.rr_trs_details.sName == "County Trunk"; }},
        {"getTrsTalkgroupCats", rr_read_trs_talkgroup_cats,
         [](const RrRecords& r) {
             return r.rr_tg_cat_count == 2 && r.rr_tg_cats[1].tgCname == "All";
         }},
        {"getCountryInfo", rr_read_country_info,
         [](const RrRecords& r) {
             return r.rr_state_count == 3 && r.rr_state_list[0].stateCode == "NJ";
         }},
        {"getStateInfo", rr_read_state_info,
         [](const RrRecords& r) { return r.rr_state.countyCount == 2; }},
        {"getCountyInfo", rr_read_county_info,
         [](const RrRecords& r) { return r.rr_county.countyHeader == "Capital"; }},
        {"getCountyInfo_200", rr_read_county_summary,
         [](const RrRecords& r) { return r.rr_county_summary.countyName == "Bronx"; }},
        {"getAgencyInfo", rr_read_agency_info,
         [](const RrRecords& r) { return r.rr_agency.agencyName == "State Police, Troop A"; }},
        {"getSubcatFreqs", rr_read_subcat_freqs,
         [](const RrRecords& r) {
             return r.rr_subcat_freq_count == 3 && r.rr_subcat_freqs[0].descr == "Dispatch, Main";
         }},
        {"getCountyFreqsByTag", rr_read_county_freqs_by_tag,
         [](const RrRecords& r) { return r.rr_tag_freq_count == 1 && r.rr_tag_freqs[0].enc == 1; }},
        {"searchStateFreq", rr_read_search_state_freq,
         [](const RrRecords& r) { return r.rr_search_freq_count == 2; }},
        {"searchCountyFreq", rr_read_search_county_freq,
         [](const RrRecords& r) {
             return r.rr_county_search_freq_count == 1 && r.rr_county_search_freqs.size() == 1;
         }},
        {"getMetroArea", rr_read_metro_area,
         [](const RrRecords& r) { return r.rr_metro_area_count == 2; }},
        {"getZipcodeInfo", rr_read_zipcode_info,
         [](const RrRecords& r) { return r.rr_zip_info.city == "Albany"; }},
        {"getUserData", rr_read_user_data,
         [](const RrRecords& r) { return r.rr_user_name == "scanfan"; }},
    };
    const QByteArray fault = fixture_bytes("rr/fault_other.xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        // Fresh records for each reader, so no reader can pass on what an earlier one left.
        rr.records = RrRecords();
        ASSERT_FALSE(c.filled(rr.records));
        // Kept in a variable because the unreadable cases below include the first half of the same
        // bytes.
        const QByteArray bytes = fixture_bytes(QStringLiteral("rr/%1.xml").arg(c.fixture));
        ASSERT_TRUE(c.read(rr, bytes).ok());
        EXPECT_TRUE(c.filled(rr.records));
        // A service fault is well-formed XML and gets its own status; text that is not XML, a
        // reply cut in half and an empty one count as unreadable.
        const struct {
            QByteArray bytes;
            RrCallStatus status;
        } bad[] = {
            {"this is no XML", RrCallStatus::Unreadable},
            {bytes.left(bytes.size() / 2), RrCallStatus::Unreadable},
            {QByteArray(), RrCallStatus::Unreadable},
            {fault, RrCallStatus::Fault},
        };
        for (const auto& b : bad) {
            EXPECT_EQ(c.read(rr, b.bytes).status, b.status);
            // The records still hold the good reply read above, so this fails if a bad reply
            // empties or overwrites them.
            EXPECT_TRUE(c.filled(rr.records));
        }
    }
    // Twenty readers with four bad replies each have run by now, and none has put up a message.
    EXPECT_TRUE(prompts.messages().isEmpty());
    // Loading the description in SetUp is not counted as a method request, so 0 shows that the
    // readers sent nothing.
    EXPECT_EQ(stand.method_requests().size(), 0);
}

}  // namespace

namespace {

// Every service path keeps a text's "," and ";" as the service sent them: the trunked
// system's categories, talkgroups and sites, a county's and an agency's categories, the
// frequencies and the searches.
TEST_F(ReadersTest, EveryServicePathKeepsCommasAndSemicolons) {
    // Holds both separators and no character that XML would need escaped, because it is put
    // between the tags as it is.
    const QByteArray text = "A, B; C";
    // Wraps the text in one element: named("cName") gives <cName>A, B; C</cName>.
    const auto named = [&](const char* tag) {
        return QByteArray("<") + tag + ">" + text + "</" + tag + ">";
    };
    stand.set_method_reply("getTrsTalkgroupCats",
                           rr_envelope("getTrsTalkgroupCats",
                                       "<return SOAP-ENC:arrayType=\"x[1]\"><item><tgCid>1"
                                       "</tgCid>" +
                                           named("tgCname") + "</item></return>"));
    stand.set_method_reply(
        "getTrsTalkgroups",
        rr_envelope("getTrsTalkgroups",
                    "<return SOAP-ENC:arrayType=\"x[1]\"><item><tgDec>1"
                    "</tgDec>" +
                        named("tgDescr") + named("tgAlpha") + "<tgCid>1</tgCid></item></return>"));
    stand.set_method_reply("getTrsSites", rr_envelope("getTrsSites",
                                                      "<return SOAP-ENC:arrayType=\"x[1]\"><item>"
                                                      "<siteId>1</siteId>" +
                                                          named("siteDescr") + "</item></return>"));
    // One category with one subcategory, both named with the text. The county and the agency
    // replies share it, so both are tested on the same nesting.
    const QByteArray cats = "<cats SOAP-ENC:arrayType=\"x[1]\"><item><cid>1</cid>" +
                            named("cName") +
                            "<subcats SOAP-ENC:arrayType=\"x[1]\"><item>"
                            "<scid>2</scid>" +
                            named("scName") + "</item></subcats></item></cats>";
    stand.set_method_reply("getCountyInfo", rr_envelope("getCountyInfo", "<return><ctid>1</ctid>" +
                                                                             named("countyName") +
                                                                             cats + "</return>"));
    stand.set_method_reply(
        "getAgencyInfo", rr_envelope("getAgencyInfo", "<return><aid>5</aid>" + named("agencyName") +
                                                          cats + "</return>"));
    // The same list serves the subcategory call and the state search; only the envelope's method
    // name differs.
    const QByteArray freqs =
        "<return SOAP-ENC:arrayType=\"x[1]\"><item><fid>1</fid><out>154.43"
        "</out>" +
        named("descr") + named("alpha") + "</item></return>";
    stand.set_method_reply("getSubcatFreqs", rr_envelope("getSubcatFreqs", freqs));
    stand.set_method_reply("searchStateFreq", rr_envelope("searchStateFreq", freqs));

    RrRecords& r = rr.records;
    // The expected value is made from the bytes put in the replies, so the two cannot drift apart.
    const QString t = QString::fromUtf8(text);
    // Reads the category first, since the talkgroups call below needs slot 0 to exist.
    ASSERT_TRUE(rr_get_trs_talkgroup_cats(rr, 40000).ok());
    EXPECT_EQ(r.rr_tg_cats[0].tgCname, t);
    ASSERT_TRUE(rr_get_trs_talkgroups(rr, 0, 40000, 1, 0, 0).ok());
    EXPECT_EQ(r.rr_tg_cats[0].talkgroups[0].tgDescr, t);
    EXPECT_EQ(r.rr_tg_cats[0].talkgroups[0].tgAlpha, t);
    ASSERT_TRUE(rr_get_trs_sites(rr, 40000).ok());
    EXPECT_EQ(r.rr_sites[0].siteDescr, t);
    ASSERT_TRUE(rr_get_county_info(rr, 1).ok());
    EXPECT_EQ(r.rr_county.countyName, t);
    EXPECT_EQ(r.rr_county.cats[0].cName, t);
    EXPECT_EQ(r.rr_county.cats[0].subcats[0].scName, t);
    ASSERT_TRUE(rr_get_agency_info(rr, 5).ok());
    EXPECT_EQ(r.rr_agency.agencyName, t);
    EXPECT_EQ(r.rr_agency.cats[0].cName, t);
    EXPECT_EQ(r.rr_agency.cats[0].subcats[0].scName, t);
    RrSubcategory sub;
    sub.scid = 2;
    ASSERT_TRUE(rr_get_subcat_freqs(rr, sub).ok());
    EXPECT_EQ(r.rr_subcat_freqs[0].descr, t);
    EXPECT_EQ(r.rr_subcat_freqs[0].alpha, t);
    ASSERT_TRUE(rr_search_state_freq(rr, 36, "154.43", "").ok());
    EXPECT_EQ(r.rr_search_freqs[0].descr, t);
    EXPECT_EQ(r.rr_search_freqs[0].alpha, t);
}

}  // namespace
