#pragma once
// The service-method wrappers. Each sends its parameters with authInfo, reads the reply whole
// and only then fills its records in rr_records(); a call that fails leaves them as they were
// and tells why in one message (also returned). Each rr_read_* beside a wrapper is its reading
// of a reply's bytes without the transport: bytes that are no reply, or a Fault, change nothing
// and show nothing.

#include <QString>

#include "rr/client/rr_records.h"
#include "rr/client/soap_exchange.h"

// Trunked systems.
RrCallResult rr_get_trs_talkgroup_cats(qint32 sid);
// cat: the slot of rr_tg_cats that receives the talkgroups, 0 to rr_tg_cat_count - 1.
RrCallResult rr_get_trs_talkgroups(int cat, qint32 sid, qint32 tgCid, qint32 tgTag, qint32 tgDec);
RrCallResult rr_read_trs_talkgroups(QByteArrayView reply, int cat);
RrCallResult rr_read_trs_talkgroup_cats(QByteArrayView reply);
RrCallResult rr_get_trs_details(qint32 sid);
RrCallResult rr_read_trs_details(QByteArrayView reply);
RrCallResult rr_get_trs_sites(qint32 sid);
RrCallResult rr_read_trs_sites(QByteArrayView reply);

// Lookup lists.
RrCallResult rr_get_tag(qint32 id);
RrCallResult rr_read_tag(QByteArrayView reply);
RrCallResult rr_get_mode(qint32 mode);
RrCallResult rr_read_mode(QByteArrayView reply);
RrCallResult rr_get_trs_type(qint32 id);
RrCallResult rr_read_trs_type(QByteArrayView reply);
RrCallResult rr_get_trs_flavor(qint32 id);
RrCallResult rr_read_trs_flavor(QByteArrayView reply);
RrCallResult rr_get_trs_voice(qint32 id);
RrCallResult rr_read_trs_voice(QByteArrayView reply);

// Geography.
RrCallResult rr_get_country_info(qint32 coid);
RrCallResult rr_read_country_info(QByteArrayView reply);
RrCallResult rr_get_state_info(qint32 stid);
RrCallResult rr_read_state_info(QByteArrayView reply);
RrCallResult rr_get_county_info(qint32 ctid);
RrCallResult rr_read_county_info(QByteArrayView reply);
// Fills rr_county_summary with the county's head only.
RrCallResult rr_get_county_summary(qint32 ctid);
RrCallResult rr_read_county_summary(QByteArrayView reply);
RrCallResult rr_get_agency_info(qint32 aid);
RrCallResult rr_read_agency_info(QByteArrayView reply);
// A name by id from the states of the last country, or the counties of the last state;
// "Unknown" when none matches.
QString rr_lookup_state_name(qint32 stid);
QString rr_lookup_county_name(qint32 ctid);

// Frequencies and searches.
RrCallResult rr_get_subcat_freqs(const RrSubcategory& subcat);
RrCallResult rr_read_subcat_freqs(QByteArrayView reply);
RrCallResult rr_search_county_freq(qint32 ctid, qint32 freq, const QString& tone);
RrCallResult rr_read_search_county_freq(QByteArrayView reply);
RrCallResult rr_search_state_freq(qint32 stid, const QString& freq, const QString& tone);
RrCallResult rr_read_search_state_freq(QByteArrayView reply);
RrCallResult rr_get_county_freqs_by_tag(qint32 ctid, qint32 tag);
RrCallResult rr_read_county_freqs_by_tag(QByteArrayView reply);

// Areas and the account.
RrCallResult rr_get_metro_area(qint32 mid);
RrCallResult rr_read_metro_area(QByteArrayView reply);
RrCallResult rr_get_zipcode_info(qint32 zipcode);
RrCallResult rr_read_zipcode_info(QByteArrayView reply);
// False when the exchange failed; result, when given, receives the call's result.
bool rr_get_user_data(RrCallResult* result = nullptr);
RrCallResult rr_read_user_data(QByteArrayView reply);
