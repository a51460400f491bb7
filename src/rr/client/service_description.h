#pragma once
// Fetching the web service's description at every connection.

#include <QString>

struct RrClientState;

// Empties every table and text of the parsed description; the selected method stays.
void reset_wsdl_tables(RrClientState& c);

// Fetches the description with the account, caches it and parses it. True when a description
// offering at least one operation was read; otherwise one box tells why and the tables are
// empty. app_key is the application key the calls carry (rr_configured_app_key).
bool INITSOAP(RrClientState& c, const QString& app_key);

// A GET of url answering a 401 challenge with the account; true with the reply in
// rr_last_response, false after the failure's box.
bool HTML_GETSOURCE(RrClientState& c, const QString& url, const QString& user,
                    const QString& password);
