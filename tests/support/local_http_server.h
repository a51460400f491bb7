#pragma once
// A small HTTP server on 127.0.0.1 that stands in for the web services in tests. It answers
// each path with a recorded reply, or keeps the connection silent to provoke a timeout.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QTcpServer>
#include <QUrl>
#include <functional>

class LocalHttpServer : public QObject {
    Q_OBJECT
  public:
    struct Reply {
        int status = 200;
        QByteArray body;
        QByteArray content_type = "text/plain";
        bool silent = false;                             // accept the request and never answer
        QList<QPair<QByteArray, QByteArray>> headers{};  // more header lines
    };
    struct Request {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
    };

    LocalHttpServer();
    bool listening() const { return server_.isListening(); }
    QUrl url(const QString& path) const;
    void set_reply(const QString& path, Reply reply);
    // Answers a path by a function of the request; it takes the place of a set reply.
    void set_handler(const QString& path, std::function<Reply(const Request&)> handler);
    // Stops listening: later connections are refused.
    void close();
    const QList<Request>& requests() const { return requests_; }

  private:
    void serve(QTcpSocket* socket);
    QTcpServer server_;
    QHash<QString, Reply> replies_;
    QHash<QString, std::function<Reply(const Request&)>> handlers_;
    QList<Request> requests_;
};
