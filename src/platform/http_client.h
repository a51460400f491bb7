#pragma once
// A synchronous HTTP request with a timeout: the caller waits in a local event loop, so the
// program stays responsive while a reply is on its way.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QUrl>

struct HttpReply {
    bool ok = false;  // a reply with status 200 arrived in time
    int status = 0;   // HTTP status, 0 when none arrived
    bool timed_out = false;
    QByteArray body;
};

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

HttpReply http_get(const QUrl& url, int timeout_ms, const HttpHeaders& headers = {});
HttpReply http_post(const QUrl& url, const QByteArray& body, int timeout_ms,
                    const HttpHeaders& headers = {});
