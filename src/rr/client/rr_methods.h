#pragma once
// The service-method wrappers. Each sends its parameters with authInfo, reads the reply whole
// and only then fills its records in the session it is given; a call that fails leaves them as they
// were and tells why in one message (also returned). Each rr_read_* beside a wrapper is its reading
// of a reply's bytes without the transport: bytes that are no reply, or a Fault, change nothing
// and show nothing.

#include <QString>

#include "rr/client/rr_records.h"
#include "rr/client/rr_session.h"
#include "rr/client/soap_exchange.h"

// Trunked systems.
RrCallResult rr_get_trs_talkgroup_cats(RrSession& rr, qint32 sid);
// cat: the slot of rr_tg_cats that receives the talkgroups, 0 to rr_tg_cat_count - 1.
RrCallResult rr_get_trs_talkgroups(RrSession& rr, int cat, qint32 sid, qint32 tgCid, qint32 tgTag,
                                   qint32 tgDec);
RrCallResult rr_read_trs_talkgroups(RrSession& rr, QByteArrayView reply, int cat);
RrCallResult rr_read_trs_talkgroup_cats(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_trs_details(RrSession& rr, qint32 sid);
RrCallResult rr_read_trs_details(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_trs_sites(RrSession& rr, qint32 sid);
RrCallResult rr_read_trs_sites(RrSession& rr, QByteArrayView reply);

// Lookup lists.
RrCallResult rr_get_tag(RrSession& rr, qint32 id);
RrCallResult rr_read_tag(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_mode(RrSession& rr, qint32 mode);
RrCallResult rr_read_mode(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_trs_type(RrSession& rr, qint32 id);
RrCallResult rr_read_trs_type(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_trs_flavor(RrSession& rr, qint32 id);
RrCallResult rr_read_trs_flavor(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_trs_voice(RrSession& rr, qint32 id);
RrCallResult rr_read_trs_voice(RrSession& rr, QByteArrayView reply);

// Geography.
RrCallResult rr_get_country_info(RrSession& rr, qint32 coid);
RrCallResult rr_read_country_info(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_state_info(RrSession& rr, qint32 stid);
RrCallResult rr_read_state_info(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_county_info(RrSession& rr, qint32 ctid);
RrCallResult rr_read_county_info(RrSession& rr, QByteArrayView reply);
// Fills rr_county_summary with the county's head only.
RrCallResult rr_get_county_summary(RrSession& rr, qint32 ctid);
RrCallResult rr_read_county_summary(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_agency_info(RrSession& rr, qint32 aid);
RrCallResult rr_read_agency_info(RrSession& rr, QByteArrayView reply);
// A name by id from the states of the last country, or the counties of the last state;
// "Unknown" when none matches.
QString rr_lookup_state_name(const RrRecords& rec, qint32 stid);
QString rr_lookup_county_name(const RrRecords& rec, qint32 ctid);

// Frequencies and searches.
RrCallResult rr_get_subcat_freqs(RrSession& rr, const RrSubcategory& subcat);
RrCallResult rr_read_subcat_freqs(RrSession& rr, QByteArrayView reply);
RrCallResult rr_search_county_freq(RrSession& rr, qint32 ctid, qint32 freq, const QString& tone);
RrCallResult rr_read_search_county_freq(RrSession& rr, QByteArrayView reply);
RrCallResult rr_search_state_freq(RrSession& rr, qint32 stid, const QString& freq,
                                  const QString& tone);
RrCallResult rr_read_search_state_freq(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_county_freqs_by_tag(RrSession& rr, qint32 ctid, qint32 tag);
RrCallResult rr_read_county_freqs_by_tag(RrSession& rr, QByteArrayView reply);

// Areas and the account.
RrCallResult rr_get_metro_area(RrSession& rr, qint32 mid);
RrCallResult rr_read_metro_area(RrSession& rr, QByteArrayView reply);
RrCallResult rr_get_zipcode_info(RrSession& rr, qint32 zipcode);
RrCallResult rr_read_zipcode_info(RrSession& rr, QByteArrayView reply);
// False when the exchange failed; result, when given, receives the call's result.
bool rr_get_user_data(RrSession& rr, RrCallResult* result = nullptr);
RrCallResult rr_read_user_data(RrSession& rr, QByteArrayView reply);
