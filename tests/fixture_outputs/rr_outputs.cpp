// The web service's replies: the service description read as the client reads it, then each
// reply read by its method's reader (the method named by the file, without a "_n" suffix)
// into the records, which the record keeps field by field (fields left at their defaults
// aside). A reply no reader takes is read as a reply: whether it is one, a fault, and its
// first element.

#include <QFileInfo>
#include <QRegularExpression>
#include <map>

#include "outputs.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_methods.h"
#include "rr/client/rr_records.h"
#include "rr/client/rr_xml.h"
#include "rr/client/soap_exchange.h"
#include "rr/client/wsdl.h"
#include "workspace.h"

namespace {

// Writes "prefix.name: value" for every field that is not at its default.
class Fields {
  public:
    // The Outputs is held by reference, so it must outlive every Fields made on it. The prefix is
    // put in front of each name as it stands: it is empty at the top level and otherwise ends in a
    // dot, which in() adds.
    Fields(Outputs& out, QString prefix) : out_(out), prefix_(std::move(prefix)) {}
    // Nesting comes from chained calls: from an empty prefix, in("rr_tg_cats[0]") and then
    // in("tags[1]") give the prefix "rr_tg_cats[0].tags[1].", so that a field id is written as
    // "rr_tg_cats[0].tags[1].id". The parent is left unchanged and can go on to write its own
    // fields.
    Fields in(const QString& name) const { return Fields(out_, prefix_ + name + u'.'); }

    void f(const char* name, const QString& v) const {
        if (!v.isEmpty()) out_.field(prefix_ + QLatin1String(name), v);
    }
    // Only a list without entries is left out. A list holding one empty string is not empty, so it
    // still gives a line, with an empty value.
    void f(const char* name, const QStringList& v) const {
        if (!v.isEmpty()) out_.field(prefix_ + QLatin1String(name), v.join(QStringLiteral(" | ")));
    }
    // The overloads are picked by the member's exact type. A 64-bit integer member would fit
    // several of them equally well and not compile, so a new width needs its own overload here.
    void f(const char* name, qint32 v) const {
        if (v != 0) out_.field(prefix_ + QLatin1String(name), QString::number(v));
    }
    void f(const char* name, qint16 v) const { f(name, qint32(v)); }
    // Without this overload a bool would be promoted to qint32 and written as 1 instead of "true".
    void f(const char* name, bool v) const {
        if (v) out_.field(prefix_ + QLatin1String(name), QStringLiteral("true"));
    }
    // Seventeen significant digits are enough to tell any two doubles apart, so a small change in
    // a parsed number shows in the record; the price is that 0.1 is written as
    // 0.10000000000000001. NaN compares unequal to 0 and is therefore written, while negative zero
    // is left out.
    void f(const char* name, double v) const {
        if (v != 0) out_.field(prefix_ + QLatin1String(name), QString::number(v, 'g', 17));
    }
    // Runs over the vector's real size, not over the count field that many records keep beside it,
    // so a mismatch of the two shows in the output. An element whose fields are all at their
    // defaults leaves no line, but the ones after it keep their own index.
    template <typename T, typename Each>
    void list(const char* name, const std::vector<T>& items, Each each) const {
        for (std::size_t i = 0; i < items.size(); ++i)
            each(in(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(i)), items[i]);
    }
    // Plain numbers go in one line, and zeros are kept in it: {0, 5} becomes "0 | 5". Only an
    // empty vector is left out.
    void list(const char* name, const std::vector<qint32>& items) const {
        QStringList t;
        for (const qint32 v : items) t << QString::number(v);
        f(name, t);
    }

  private:
    Outputs& out_;
    QString prefix_;
};

// Works only where the writer is called d and the record r, which is why each function below uses
// those names. The member's own name becomes the text in the record, so renaming a member changes
// the output.
#define F(x) d.f(#x, r.x)

// This and the functions after it are handed to Fields::list by name as its callback, so each
// takes a Fields and one element. An overload sharing a name would leave the compiler unable to
// deduce which one is meant; hence a distinct name for each record type.
void id_name(const Fields& d, const RrIdName& r) {
    F(id);
    F(name);
}
void type_name(const Fields& d, const RrTypeName& r) {
    F(id);
    F(name);
}
void subtype_name(const Fields& d, const RrSubtypeName& r) {
    F(type);
    F(sub_id);
    F(name);
}
void band_plan(const Fields& d, const RrBandPlanRow& r) {
    F(base);
    F(spacing);
    F(offset);
}
void talkgroup(const Fields& d, const RrTalkgroup& r) {
    F(tgId);
    F(tgDec);
    F(tgSubfleet);
    F(tgLtr);
    F(tgSlot);
    F(tgDescr);
    F(tgAlpha);
    F(tgMode);
    F(enc);
    // The tags are written below the talkgroup's own prefix, for example
    // "rr_tg_cats[0].talkgroups[2].tags[0].name". tagCount follows as a separate line, as it is a
    // field of its own and not the vector's size.
    d.list("tags", r.tags, id_name);
    F(tagCount);
    F(tgCid);
    F(tgSort);
    F(tgDate);
    F(importMark);
}
void talkgroup_category(const Fields& d, const RrTalkgroupCategory& r) {
    F(tgCid);
    F(sid);
    F(tgCname);
    F(tgSort);
    F(tgSortBy);
    F(lat);
    F(lon);
    F(range);
    F(lastUpdated);
    d.list("talkgroups", r.talkgroups, talkgroup);
    F(talkgroupCount);
    F(importMark1);
    F(importMark2);
}
void trs_details(const Fields& d, const RrTrsDetails& r) {
    F(sName);
    F(sType);
    F(sFlavor);
    F(sVoice);
    F(sCity);
    // These two use the list() without a callback, which puts all the numbers in one line instead
    // of one indexed line per entry.
    d.list("sCounty", r.sCounty);
    d.list("sState", r.sState);
    F(sCountry);
    F(lat);
    F(lon);
    F(range);
    F(lastUpdated);
    // The lambda's parameters are again called d and r. They hide the outer ones, so F writes the
    // element's fields below its "sysid[i]." prefix and not those of the system.
    d.list("sysid", r.sysid, [](const Fields& d, const RrSysid& r) {
        F(sysid);
        F(ct);
        F(wacn);
    });
    d.list("bandplan", r.bandplan, band_plan);
    F(b0);
    F(b1);
    F(b2);
    F(b3);
    F(b4);
    F(b5);
    F(b6);
    F(b7);
    F(hasFleetmap);
    F(sCountyCount);
    F(sStateCount);
    F(sysidCount);
    F(bandplanCount);
}
void site(const Fields& d, const RrSite& r) {
    F(siteId);
    F(sid);
    F(siteNumber);
    F(zoneNumber);
    F(zoneDescr);
    F(siteDescr);
    F(siteNeighbors);
    F(siteLocation);
    F(siteCtid);
    F(siteCt);
    F(siteModulation);
    F(siteNotes);
    F(lat);
    F(lon);
    F(range);
    F(splinter);
    F(rebanded);
    F(siteLicenses);
    // As with sysid above, the inner d and r stand for one frequency row, so that F here writes
    // below "siteFreqs[i]." and the site's fields go on after the lambda.
    d.list("siteFreqs", r.siteFreqs, [](const Fields& d, const RrSiteFreq& r) {
        F(lcn);
        F(freq);
        F(use);
        F(colorCode);
        F(ch_id);
        F(importMark);
        F(lcn_missing);
    });
    d.list("bandplan", r.bandplan, band_plan);
    F(licenseCount);
    F(siteFreqCount);
    F(bandplanCount);
    F(importMark1);
    F(importMark2);
    F(ran);
    F(nac);
}
void state_ref(const Fields& d, const RrStateRef& r) {
    F(stid);
    F(stateName);
    F(stateCode);
}
void county_ref(const Fields& d, const RrCountyRef& r) {
    F(ctid);
    F(countyName);
    F(countyHeader);
}
void agency_ref(const Fields& d, const RrAgencyRef& r) {
    F(aid);
    F(aName);
    F(aType);
}
void trs_ref(const Fields& d, const RrTrsRef& r) {
    F(sid);
    F(sName);
    F(sType);
    F(sFlavor);
    F(sVoice);
    F(sCity);
    F(lastUpdated);
}
void frequency(const Fields& d, const RrFrequency& r) {
    F(fid);
    F(out);
    F(in);
    F(callsign);
    F(descr);
    F(alpha);
    F(colorCode);
    F(tg);
    F(slot);
    F(tone);
    F(mode);
    // The trailing underscore belongs to the member's name and so appears in the record as
    // "class_".
    F(class_);
    d.list("tags", r.tags, id_name);
    F(tagCount);
    F(sort);
    F(lastUpdated);
    F(enc);
}
void subcategory(const Fields& d, const RrSubcategory& r) {
    F(scid);
    F(scName);
    F(lat);
    F(lon);
    F(range);
    d.list("freqs", r.freqs, frequency);
    F(freqCount);
}
void category(const Fields& d, const RrCategory& r) {
    F(cid);
    F(cName);
    d.list("subcats", r.subcats, subcategory);
    F(subcatCount);
}
// Written for two members of the records, rr_county and rr_county_summary. The caller's prefix is
// all that tells their lines apart.
void county(const Fields& d, const RrCounty& r) {
    F(ctid);
    F(countyName);
    F(countyHeader);
    F(stid);
    F(lat);
    F(lon);
    F(range);
    F(lastUpdated);
    d.list("cats", r.cats, category);
    d.list("trsList", r.trsList, trs_ref);
    d.list("agencyList", r.agencyList, agency_ref);
    F(catCount);
    F(trsCount);
    F(agencyCount);
}
void search_frequency(const Fields& d, const RrSearchFrequency& r) {
    F(out);
    F(in);
    F(callsign);
    F(descr);
    F(alpha);
    F(tone);
    F(mode);
    F(class_);
    d.list("tags", r.tags, id_name);
    F(tagCount);
    F(scid);
    F(sid);
    F(aid);
    F(ctid);
}

// The order of the calls is the order of the lines, so moving one changes the record even when no
// value differs. Vectors go through list(), single nested structs through in(), and plain members
// through F.
void records(const Fields& d, const RrRecords& r) {
    d.list("rr_tg_cats", r.rr_tg_cats, talkgroup_category);
    F(rr_tg_cat_count);
    // A single struct has no index: in() adds only "rr_trs_details." before its fields.
    trs_details(d.in(QStringLiteral("rr_trs_details")), r.rr_trs_details);
    d.list("rr_sites", r.rr_sites, site);
    F(rr_site_count);
    F(rr_sites_have_bandplan);
    d.list("rr_tags", r.rr_tags, id_name);
    F(rr_tag_count);
    d.list("rr_modes", r.rr_modes, type_name);
    F(rr_mode_count);
    d.list("rr_types", r.rr_types, type_name);
    F(rr_type_count);
    d.list("rr_flavors", r.rr_flavors, subtype_name);
    F(rr_flavor_count);
    d.list("rr_voices", r.rr_voices, subtype_name);
    F(rr_voice_count);
    d.list("rr_state_list", r.rr_state_list, state_ref);
    F(rr_state_count);
    // The country's agencies are kept in the same row type as the states, so their lines carry
    // stid, stateName and stateCode too.
    d.list("rr_country_agencies", r.rr_country_agencies, state_ref);
    F(rr_country_agency_count);
    {
        // F reads from r and writes through d, so it can't reach this nested struct. The names are
        // spelt out as strings instead and have to be kept in step with the members by hand; the
        // same goes for rr_agency and rr_zip_info below.
        const Fields s = d.in(QStringLiteral("rr_state"));
        const RrState& st = r.rr_state;
        s.f("stid", st.stid);
        s.f("stateName", st.stateName);
        s.f("stateEntityType", st.stateEntityType);
        s.list("trsList", st.trsList, trs_ref);
        s.list("agencyList", st.agencyList, agency_ref);
        s.list("countyList", st.countyList, county_ref);
        s.f("trsCount", st.trsCount);
        s.f("agencyCount", st.agencyCount);
        s.f("countyCount", st.countyCount);
    }
    county(d.in(QStringLiteral("rr_county")), r.rr_county);
    county(d.in(QStringLiteral("rr_county_summary")), r.rr_county_summary);
    {
        const Fields a = d.in(QStringLiteral("rr_agency"));
        const RrAgency& ag = r.rr_agency;
        a.f("aid", ag.aid);
        a.f("agencyName", ag.agencyName);
        a.f("agencyType", ag.agencyType);
        a.f("ctid", ag.ctid);
        a.f("stid", ag.stid);
        a.f("lat", ag.lat);
        a.f("lon", ag.lon);
        a.f("range", ag.range);
        a.f("lastUpdated", ag.lastUpdated);
        a.list("cats", ag.cats, category);
        a.f("catCount", ag.catCount);
    }
    d.list("rr_subcat_freqs", r.rr_subcat_freqs, frequency);
    F(rr_subcat_freq_count);
    d.list("rr_tag_freqs", r.rr_tag_freqs, frequency);
    F(rr_tag_freq_count);
    d.list("rr_search_freqs", r.rr_search_freqs, search_frequency);
    F(rr_search_freq_count);
    d.list("rr_county_search_freqs", r.rr_county_search_freqs, search_frequency);
    F(rr_county_search_freq_count);
    d.list("rr_metro_areas", r.rr_metro_areas, id_name);
    F(rr_metro_area_count);
    {
        const Fields z = d.in(QStringLiteral("rr_zip_info"));
        z.f("zipCode", r.rr_zip_info.zipCode);
        z.f("lat", r.rr_zip_info.lat);
        z.f("lon", r.rr_zip_info.lon);
        z.f("city", r.rr_zip_info.city);
        z.f("stid", r.rr_zip_info.stid);
        z.f("ctid", r.rr_zip_info.ctid);
    }
    F(rr_user_name);
    F(rr_subscription_expiry);
}

#undef F

// Unlike the records, nothing here is tested for its default: each value is handed on even when it
// is empty, so that an entry the parser did not find shows as a gap.
void description_outputs(const WsdlTables& t, Outputs& out) {
    out.field(QStringLiteral("target namespace"), t.wsdl_target_namespace);
    out.field(QStringLiteral("namespaces"), t.wsdl_namespaces.join(QStringLiteral(" | ")));
    out.field(QStringLiteral("schema namespace"), t.wsdl_schema_namespace);
    out.field(QStringLiteral("counts"), QStringLiteral("imports %1, types %2, messages %3, "
                                                       "operations %4, bindings %5")
                                            .arg(t.import_count)
                                            .arg(t.type_count)
                                            .arg(t.message_count)
                                            .arg(t.operation_count)
                                            .arg(t.binding_count));
    // Each complex type becomes one line, its elements as name:type pairs in the order the parser
    // kept them. A type with the elements a of type x and b of type y starts with "2 [a:x b:y]"
    // when its element_count agrees with the list.
    for (const WsdlComplexType& c : t.wsdl_types) {
        QStringList parts;
        for (const WsdlPart& p : c.elements) parts << p.name + u':' + p.type;
        // element_count is a field of its own and the bracket is built from the elements
        // themselves, so a count that differs from the list can be seen. The last arg() takes
        // three strings at once and fills %4 to %6 in a single pass.
        out.field(QStringLiteral("type ") + c.name,
                  QStringLiteral("%1 [%2] array %3 %4 %5 %6")
                      .arg(c.element_count)
                      .arg(parts.join(u' '))
                      .arg(c.is_array)
                      .arg(c.array_base, c.array_reference, c.array_item_type));
    }
    for (const WsdlMessage& m : t.wsdl_messages) {
        QStringList parts;
        for (const WsdlPart& p : m.parts) parts << p.name + u':' + p.type;
        out.field(QStringLiteral("wsdl message ") + m.name,
                  QStringLiteral("%1 [%2]").arg(m.part_count).arg(parts.join(u' ')));
    }
    // The three parts are told apart by position alone. An empty one keeps its separators, so an
    // operation without an output message gives two bars with nothing between them.
    for (const WsdlOperation& o : t.wsdl_operations)
        out.field(QStringLiteral("operation ") + o.name,
                  QStringList{o.input_message, o.output_message, o.documentation}.join(
                      QStringLiteral(" | ")));
    const WsdlBindingInfo& b = t.wsdl_binding_info;
    out.field(QStringLiteral("binding"),
              QStringList{b.name, b.type, b.style, b.transport}.join(QStringLiteral(" | ")));
    // Eight values in a fixed order, the input's three before the output's three. Empty ones keep
    // their place between the bars, so the later ones do not shift.
    for (const WsdlBindingOperation& o : t.wsdl_bindings)
        out.field(QStringLiteral("binding operation ") + o.name,
                  QStringList{o.soap_action, o.style, o.input_use, o.input_namespace,
                              o.input_encoding_style, o.output_use, o.output_namespace,
                              o.output_encoding_style}
                      .join(QStringLiteral(" | ")));
    const WsdlService& s = t.wsdl_service;
    out.field(
        QStringLiteral("service"),
        QStringList{s.name, s.port_name, s.port_binding, s.location}.join(QStringLiteral(" | ")));
}

using Reader = RrCallResult (*)(RrSession&, QByteArrayView);

// Maps a method's name, as the reply files are named, to the readers that take its reply. The
// table is built on the first call and kept. Reader is a plain function pointer, so an entry with
// further arguments needs a lambda without captures, as getTrsTalkgroups has to pass its category
// slot 0. getCountyInfo has two readers, as its reply fills both the full county and the summary.
const std::map<QString, std::vector<Reader>>& readers() {
    static const std::map<QString, std::vector<Reader>> table = {
        {QStringLiteral("getTrsTalkgroupCats"), {rr_read_trs_talkgroup_cats}},
        {QStringLiteral("getTrsTalkgroups"),
         {[](RrSession& rr, QByteArrayView b) { return rr_read_trs_talkgroups(rr, b, 0); }}},
        {QStringLiteral("getTrsDetails"), {rr_read_trs_details}},
        {QStringLiteral("getTrsSites"), {rr_read_trs_sites}},
        {QStringLiteral("getTag"), {rr_read_tag}},
        {QStringLiteral("getMode"), {rr_read_mode}},
        {QStringLiteral("getTrsType"), {rr_read_trs_type}},
        {QStringLiteral("getTrsFlavor"), {rr_read_trs_flavor}},
        {QStringLiteral("getTrsVoice"), {rr_read_trs_voice}},
        {QStringLiteral("getCountryInfo"), {rr_read_country_info}},
        {QStringLiteral("getStateInfo"), {rr_read_state_info}},
        {QStringLiteral("getCountyInfo"), {rr_read_county_info, rr_read_county_summary}},
        {QStringLiteral("getAgencyInfo"), {rr_read_agency_info}},
        {QStringLiteral("getSubcatFreqs"), {rr_read_subcat_freqs}},
        {QStringLiteral("searchCountyFreq"), {rr_read_search_county_freq}},
        {QStringLiteral("searchStateFreq"), {rr_read_search_state_freq}},
        {QStringLiteral("getCountyFreqsByTag"), {rr_read_county_freqs_by_tag}},
        {QStringLiteral("getMetroArea"), {rr_read_metro_area}},
        {QStringLiteral("getZipcodeInfo"), {rr_read_zipcode_info}},
        {QStringLiteral("getUserData"), {rr_read_user_data}},
    };
    return table;
}

// Handles one reply from start to end: makes a workspace, finds the readers by the file's name,
// runs them on the bytes and writes the records they leave. The file's path is relative to the
// fixtures folder, as fixture_files gives it.
void reply_outputs(const WalkFolders& folders, const QString& file, const WsdlTables& wsdl,
                   Outputs& out) {
    out.begin(QStringLiteral("replies"), file);
    const Workspace w(folders, out);
    RrSession& rr = *w.rr;
    // The readers are given only the session and the bytes, so the service description has to be
    // in the session before the first of them runs.
    rr.client.wsdl = wsdl;
    const QByteArray bytes = file_bytes(folders.fixtures + u'/' + file);
    // "rr/getMode_2.xml" has the base name "getMode_2", and the pattern takes off the "_2" to
    // leave "getMode". Only an underscore followed by digits at the very end is removed, so
    // several replies of one method can stand side by side.
    const QString method =
        QFileInfo(file).completeBaseName().remove(QRegularExpression(QStringLiteral("_\\d+$")));
    const auto found = readers().find(method);
    if (found == readers().end()) {
        // A name outside the table is no error: the bytes are read as a bare reply. When even that
        // gives nothing, "none" is written and the rest is left out, as there is no reply to ask
        // for a fault or an element.
        const std::optional<RrReply> r = read_rr_reply(bytes);
        out.field(QStringLiteral("reply"), r ? QStringLiteral("read") : QStringLiteral("none"));
        if (!r) return;
        out.field(QStringLiteral("fault"), r->is_fault() ? 1 : 0);
        out.field(QStringLiteral("first element"),
                  r->first() ? r->first()->local_name() : QStringLiteral("none"));
        // What a call of a method would make of it.
        const RrCallResult result = rr_read_user_data(rr, bytes);
        // The user data reader stands in for a method here. Only its status and message are
        // written, and the function returns before the records are, so whatever it put into them
        // does not show.
        out.field(QStringLiteral("as a call's reply"),
                  QStringLiteral("status %1: %2").arg(int(result.status)).arg(result.message));
        return;
    }
    RrRecords& rec = rr.records;
    // The talkgroups go into the first category slot, as the import asks for them.
    rec.rr_tg_cat_count = 1;
    // Gives the slots 0 and 1, and slot 0 is the one the getTrsTalkgroups entry passes to its
    // reader. This is done for each method in the table, so the two slots and the count of 1 are
    // the starting point of the other readers as well.
    rec.rr_tg_cats.resize(2);
    // All readers of a method work on the same bytes and the same session, in table order, so a
    // later one starts from what an earlier one left. A failed status does not end the loop, and
    // the records are written once, after the last reader.
    for (const Reader read : found->second) {
        const RrCallResult result = read(rr, bytes);
        out.field(QStringLiteral("read"),
                  QStringLiteral("status %1: %2").arg(int(result.status)).arg(result.message));
    }
    // The empty prefix lets the top-level members stand under their bare names. This runs after a
    // failed read too, so the record also keeps what a reader had filled in before it gave up.
    records(Fields(out, QString()), rec);
}

}  // namespace

// Goes through the files twice, because the replies need the parsed description while the name
// order would put "getMode.xml" before "wsdl.xml". Without a description file the tables stay
// empty and the replies are read all the same.
void walk_rr_replies(const WalkFolders& folders, Outputs& out) {
    const QStringList files =
        fixture_files(folders.fixtures, QStringLiteral("rr"), {QStringLiteral("xml")});
    WsdlTables wsdl;
    for (const QString& file : files)
        if (QFileInfo(file).fileName() == QStringLiteral("wsdl.xml")) {
            out.begin(QStringLiteral("replies"), file);
            QString fault;
            // A fault is written but stops nothing: the tables are written as far as they were
            // filled and are then used for all the replies below.
            wsdl = parse_wsdl(file_bytes(folders.fixtures + u'/' + file), &fault);
            if (!fault.isEmpty()) out.field(QStringLiteral("fault"), fault);
            description_outputs(wsdl, out);
        }
    for (const QString& file : files)
        if (QFileInfo(file).fileName() != QStringLiteral("wsdl.xml"))
            reply_outputs(folders, file, wsdl, out);
    // The view is built from several replies together, so it comes after the single ones. It gets
    // the description parsed above and does not read it again.
    walk_trunked_view(folders, wsdl, out);
}
