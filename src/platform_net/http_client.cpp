/*
 * Performs one blocking GET or POST: it starts the request, spins a local event loop until the
 * reply finishes, the timer fires or the body passes its cap, then turns the outcome into an
 * HttpReply. Other events of the thread are handled during that wait, so a caller's slots can run
 * again before the call returns. Each request has its own network manager, so no connection or
 * login carries over to the next.
 */
#include "platform_net/http_client.h"

#include <QAuthenticator>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

HttpErrorKind kind_of(QNetworkReply::NetworkError e) {
    switch (e) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::HostNotFoundError:
            return HttpErrorKind::CannotConnect;
        default:
            return HttpErrorKind::Other;
    }
}

HttpReply run(const QUrl& url, const QByteArray* body, const HttpOptions& options) {
    HttpReply result;
    if (!url.isValid()) {
        result.error = HttpErrorKind::Other;
        result.error_text = QStringLiteral("Invalid URL");
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    // Redirects are followed, except from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& h : options.headers) request.setRawHeader(h.first, h.second);
    bool answered = false;
    QObject::connect(&manager, &QNetworkAccessManager::authenticationRequired,
                     [&](QNetworkReply*, QAuthenticator* auth) {
                         // One answer per request: a refused account is not offered again.
                         if (!options.credentials || answered) return;
                         answered = true;
                         auth->setUser(options.credentials->user);
                         auth->setPassword(options.credentials->password);
                     });
    // The pointer picks the method, so an empty but non-null body is still a POST.
    QNetworkReply* reply = body ? manager.post(request, *body) : manager.get(request);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool too_large = false;
    QByteArray received;
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (too_large) return;
        received += reply->readAll();
        // With a cap of 1000, pieces of 600 and 500 bytes make 1100 and end the transfer; exactly
        // 1000 passes.
        if (options.max_body >= 0 && received.size() > options.max_body) {
            too_large = true;
            received.clear();
            loop.quit();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Started once and not restarted by arriving data, so the limit covers the whole exchange, not
    // a pause in it.
    timer.start(options.timeout_ms);
    if (!reply->isFinished()) loop.exec();
    // On this path and on a timeout the status stays 0 and the body empty, even if headers had
    // arrived.
    if (too_large) {
        result.error = HttpErrorKind::TooLarge;
        result.error_text = QStringLiteral("Reply too large");
        reply->abort();
    } else if (!reply->isFinished()) {
        result.timed_out = true;
        result.error = HttpErrorKind::TimedOut;
        result.error_text = QStringLiteral("Operation timed out");
        reply->abort();
    } else {
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Takes bytes that readyRead has not handed over, so the cap is checked once more below.
        received += reply->readAll();
        if (options.max_body >= 0 && received.size() > options.max_body) {
            result.error = HttpErrorKind::TooLarge;
            result.error_text = QStringLiteral("Reply too large");
        } else {
            result.body = received;
        }
        const QNetworkReply::NetworkError e = reply->error();
        // Qt also reports an HTTP status such as 404 as an error. With a status present the server
        // did answer, so a 404 gives error None, status 404, its body and ok false.
        if (result.status == 0 && e != QNetworkReply::NoError) {
            result.error = kind_of(e);
            result.error_number = int(e);
            result.error_text = reply->errorString();
        }
        // The transport error is tested too: a 200 whose body breaks off midway has error None but
        // is not ok.
        result.ok = result.error == HttpErrorKind::None && e == QNetworkReply::NoError &&
                    result.status == 200;
    }
    delete reply;
    return result;
}

}  // namespace

HttpReply http_get(const QUrl& url, int timeout_ms, const HttpHeaders& headers) {
    HttpOptions o;
    o.timeout_ms = timeout_ms;
    o.headers = headers;
    return run(url, nullptr, o);
}

HttpReply http_post(const QUrl& url, const QByteArray& body, int timeout_ms,
                    const HttpHeaders& headers) {
    HttpOptions o;
    o.timeout_ms = timeout_ms;
    o.headers = headers;
    return run(url, &body, o);
}

HttpReply http_get(const QUrl& url, const HttpOptions& options) {
    return run(url, nullptr, options);
}

HttpReply http_post(const QUrl& url, const QByteArray& body, const HttpOptions& options) {
    return run(url, &body, options);
}

bool is_loopback_url(const QUrl& url) {
    const QString host = url.host();
    if (host == QLatin1String("localhost")) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}
