#pragma once
// A synchronous HTTP request with a timeout: the caller waits in a local event loop, so the
// program stays responsive while a reply is on its way.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <optional>

// The url's host is this machine ("localhost" or a loopback address): the one place a request
// may go without TLS, to a local stand-in of a service.
bool is_loopback_url(const QUrl& url);

// Why no usable reply arrived.
enum class HttpErrorKind {
    None,           // a reply arrived (whatever its status)
    CannotConnect,  // the host is unknown or refused the connection
    TimedOut,
    TooLarge,  // the body grew past the request's cap; reading stopped there
    Other,     // any other transport failure (TLS, a reset connection, ...)
};

struct HttpReply {
    bool ok = false;  // a reply with status 200 arrived in time
    int status = 0;   // HTTP status, 0 when none arrived
    bool timed_out = false;
    QByteArray body;
    HttpErrorKind error = HttpErrorKind::None;
    int error_number = 0;  // the network layer's error number of a failed exchange
    QString error_text;    // and its text
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpCredentials {
    QString user;
    QString password;
};

struct HttpOptions {
    int timeout_ms = 30000;
    HttpHeaders headers;
    // Given only in answer to a 401 challenge of the server, never sent unasked.
    std::optional<HttpCredentials> credentials;
    qint64 max_body = -1;  // bytes; -1 without a cap
};

HttpReply http_get(const QUrl& url, int timeout_ms, const HttpHeaders& headers = {});
HttpReply http_post(const QUrl& url, const QByteArray& body, int timeout_ms,
                    const HttpHeaders& headers = {});
HttpReply http_get(const QUrl& url, const HttpOptions& options);
HttpReply http_post(const QUrl& url, const QByteArray& body, const HttpOptions& options);
