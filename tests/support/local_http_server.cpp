/*
 * Takes connections on a local port and answers one request on each, then closes it. Data may
 * arrive in pieces, so serve() runs on every readyRead and keeps what it has in the socket's
 * "buffer" property until head and body are complete. A complete request is recorded before its
 * reply is looked up, so silent and unknown paths show in requests() too.
 */
#include "support/local_http_server.h"

#include <QTcpSocket>

LocalHttpServer::LocalHttpServer() {
    // Port 0 lets the system pick a free port, which url() then asks for.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            // A pending socket belongs to server_; from here on it lives as long as this object.
            s->setParent(this);
            connect(s, &QTcpSocket::readyRead, this, [this, s] { serve(s); });
        }
    });
}

// The port reads as 0 once the server is closed, so take the address before close().
QUrl LocalHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

// A second reply for the same path replaces the first.
void LocalHttpServer::set_reply(const QString& path, Reply reply) {
    replies_.emplace(path, std::move(reply));
}

void LocalHttpServer::set_handler(const QString& path,
                                  std::function<Reply(const Request&)> handler) {
    handlers_.emplace(path, std::move(handler));
}

void LocalHttpServer::close() {
    server_.close();
}

void LocalHttpServer::serve(QTcpSocket* socket) {
    QByteArray data = socket->property("buffer").toByteArray() + socket->readAll();
    const qsizetype head_end = data.indexOf("\r\n\r\n");
    if (head_end < 0) {
        socket->setProperty("buffer", data);
        return;
    }
    Request req;
    const QList<QByteArray> lines = data.left(head_end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    req.method = first.value(0);
    req.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            req.headers.insert(lines[i].left(colon).trimmed().toLower(),
                               lines[i].mid(colon + 1).trimmed());
    }
    // A missing or unreadable length counts as 0, a request without a body.
    const qsizetype length = req.headers.value("content-length", "0").toLongLong();
    if (data.size() - head_end - 4 < length) {
        socket->setProperty("buffer", data);
        return;
    }
    req.body = data.mid(head_end + 4, length);
    socket->setProperty("buffer", QByteArray());
    requests_ << req;

    // The query is cut for the lookup only: "/a?x=1" finds "/a", while the recorded path keeps it.
    const QString path = QString::fromLatin1(req.path.split('?').value(0));
    const Reply r = handlers_.contains(path)
                        ? handlers_.value(path)(req)
                        : replies_.value(path, Reply{404, "not found", "text/plain", false, {}});
    if (r.silent) return;
    QByteArray out =
        "HTTP/1.1 " + QByteArray::number(r.status) + (r.status == 200 ? " OK" : " Error") + "\r\n";
    out += "Content-Type: " + r.content_type + "\r\n";
    for (const auto& [name, value] : r.headers) out += name + ": " + value + "\r\n";
    out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\nConnection: close\r\n\r\n";
    out += r.body;
    socket->write(out);
    // Closes only after the written bytes are sent.
    socket->disconnectFromHost();
}
