/*
 * Fetches the web service's description over HTTP, keeps its text in the client state and has it
 * parsed into c.wsdl, which the later calls work from. INITSOAP and HTML_GETSOURCE share
 * fetch_source, which checks the address, holds the busy flag during the GET and returns either
 * the body or a failure; telling the user is left to the two callers.
 */
#include "rr/client/service_description.h"

#include <QDir>
#include <QSaveFile>
#include <QUrl>

#include "platform_net/http_client.h"
#include "rr/client/rr_client_state.h"
#include "rr/client/rr_xml.h"
#include "rr/client/soap_exchange.h"

namespace {

const QString kLoadFailed = QStringLiteral("Error, can't load WSDL site, check firewall settings");
const QString kUnreadable = QStringLiteral("Error, the web service's reply could not be read.");

struct Fetch {
    bool ok = false;
    QByteArray body;
    QString failure;  // the reason of a failed fetch
};

Fetch fetch_source(RrClientState& c, const QString& url, const QString& user,
                   const QString& password) {
    Fetch f;
    // The address is judged before the busy flag, so a refused address gives its reason even while
    // another exchange runs.
    if (const QString refusal = rr_address_refusal(url); !refusal.isEmpty()) {
        f.failure = refusal;
        return f;
    }
    if (c.busy) {
        return f;  // one exchange at a time: nothing is sent and nothing shown
    }
    HttpOptions options;
    options.timeout_ms = c.description_timeout_ms;
    options.credentials = HttpCredentials{user, password};
    options.max_body = kXmlMaxBytes;
    c.busy = true;
    const HttpReply r = http_get(QUrl(url), options);
    c.busy = false;
    switch (r.error) {
        case HttpErrorKind::None:
            break;
        case HttpErrorKind::CannotConnect:
            f.failure = QStringLiteral("Error, Can not connect to server.");
            return f;
        case HttpErrorKind::TimedOut:
            f.failure = QStringLiteral("Unexpected HTTP TimeOut");
            return f;
        case HttpErrorKind::TooLarge:
            f.failure = kUnreadable;
            return f;
        case HttpErrorKind::Other:
            // The number is filled in first and the text last, so a percent sign in the error text
            // is not taken for a placeholder.
            f.failure = QStringLiteral("HTTP connect error: %1 - %2 Check your firewall!")
                            .arg(r.error_number)
                            .arg(r.error_text);
            return f;
    }
    if (r.status < 200 || r.status > 299) {
        f.failure = QStringLiteral("Error, the web service answered HTTP %1.").arg(r.status);
        return f;
    }
    f.ok = true;
    f.body = r.body;
    return f;
}

}  // namespace

void reset_wsdl_tables(RrClientState& c) {
    // Replaces only the parsed tables; the raw description in wsdl_text is kept apart and is
    // cleared by INITSOAP.
    c.wsdl = WsdlTables{};
}

bool HTML_GETSOURCE(RrClientState& c, const QString& url, const QString& user,
                    const QString& password) {
    const Fetch f = fetch_source(c, url, user, password);
    if (!f.ok) {
        rr_show_message(c, f.failure);
        return false;
    }
    c.rr_last_response = f.body;
    return true;
}

bool INITSOAP(RrClientState& c, const QString& app_key) {
    reset_wsdl_tables(c);
    c.rr_app_key = app_key;
    // The same number stands in the address of the description below, so both have to change
    // together; add_auth_info puts this one into the calls.
    c.rr_api_version = QStringLiteral("15");
    c.wsdl_cache_path = QDir(c.rr_work_folder).filePath(QStringLiteral("RR_Soap.wsdl"));
    c.wsdl_text.clear();
    // Clears what a parse may have left half filled. An empty reason, as from a busy client, adds
    // no box.
    auto failed = [&](const QString& why) {
        reset_wsdl_tables(c);
        if (!why.isEmpty()) rr_show_message(c, why + QStringLiteral("\r\n") + kLoadFailed);
        return false;
    };
    const Fetch f =
        fetch_source(c, c.rr_base_url + QStringLiteral("?wsdl&v=15"), c.rr_user, c.rr_password);
    if (!f.ok) return failed(f.failure);
    c.rr_last_response = f.body;
    c.wsdl_text = QString::fromUtf8(f.body);
    if (!c.rr_work_folder.isEmpty()) {
        // The copy is for the user to look at; it is never read back.
        QDir().mkpath(c.rr_work_folder);
        // QSaveFile replaces the old copy only at commit, and a copy that cannot be written does
        // not stop the connection.
        QSaveFile cache(c.wsdl_cache_path);
        if (cache.open(QIODevice::WriteOnly)) {
            cache.write(f.body + "\r\n");
            cache.commit();
        }
    }
    if (f.body.isEmpty()) return failed(kUnreadable);
    const bool stopped = ParseWSDL(c);
    // Success is judged by the operations found, not by whether parsing stopped: a stopped parse
    // that left one operation still counts. With none, a stopped parse adds no box here, and any
    // other gets the unreadable text.
    if (c.wsdl.operation_count == 0) return failed(stopped ? QString() : kUnreadable);
    return true;
}
