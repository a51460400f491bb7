/*
 * Sends one GET or POST and waits in a local event loop until the reply finishes or the time runs
 * out. Both calls go through run(), where a null body means GET, and each uses a network manager
 * of its own.
 */
#include "platform/http_client.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

HttpReply run(const QUrl& url, const QByteArray* body, int timeout_ms, const HttpHeaders& headers) {
    HttpReply result;
    if (!url.isValid()) return result;
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& h : headers) request.setRawHeader(h.first, h.second);
    QNetworkReply* reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeout_ms);
    // The reply and the timer end the loop alike, so the reply's state afterwards tells a finish
    // from a timeout.
    if (!reply->isFinished()) loop.exec();
    if (!reply->isFinished()) {
        result.timed_out = true;
        reply->abort();
    } else {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Read for other statuses too: a 404 gives its status and page with ok false.
        result.body = reply->readAll();
        result.ok = reply->error() == QNetworkReply::NoError && result.status == 200;
    }
    delete reply;
    return result;
}

}  // namespace

HttpReply http_get(const QUrl& url, int timeout_ms, const HttpHeaders& headers) {
    return run(url, nullptr, timeout_ms, headers);
}

HttpReply http_post(const QUrl& url, const QByteArray& body, int timeout_ms,
                    const HttpHeaders& headers) {
    return run(url, &body, timeout_ms, headers);
}
