#pragma once

#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

// A web server on 127.0.0.1 for the tests: serves fixed pages by path and
// keeps the path of every request it was sent.
class TLocalServer : public QTcpServer {
 public:
  TLocalServer() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) Serve(socket);
    });
  }

  void Page(const QString& path, const QByteArray& html) { pages_[path] = html; }
  // Answers path with a file to save under the name the server suggests.
  void Download(const QString& path, const QString& name, const QByteArray& bytes) {
    pages_[path] = bytes;
    downloads_[path] = name;
  }
  // Answers path with a permanent redirect to location.
  void Redirect(const QString& path, const QString& location) { redirects_[path] = location; }
  QString Url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path);
  }
  // The paths asked for, in order.
  const QStringList& Requests() const { return requests_; }

 private:
  void Serve(QTcpSocket* socket) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
      QByteArray& request = buffers_[socket];
      request += socket->readAll();
      if (request.size() > 65536) socket->abort();
      if (!request.contains("\r\n\r\n")) return;
      const QString path = QString::fromLatin1(request.split(' ').value(1));
      requests_ << path;
      buffers_.remove(socket);
      const QString page = path.section(QLatin1Char('?'), 0, 0);
      if (redirects_.contains(page)) {
        socket->write(
            "HTTP/1.1 301 Moved Permanently\r\nLocation: " + redirects_.value(page).toUtf8() +
            "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
      }
      const bool found = pages_.contains(page);
      const QByteArray body = found ? pages_.value(page) : QByteArray("not here");
      const QByteArray type =
          downloads_.contains(page)
              ? "application/octet-stream\r\nContent-Disposition: attachment; filename=\"" +
                    downloads_.value(page).toUtf8() + '"'
              : QByteArray("text/html; charset=utf-8");
      socket->write((found ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                    QByteArray("Content-Type: ") + type + "\r\nContent-Length: " +
                    QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
      socket->disconnectFromHost();
    });
  }

  QMap<QString, QByteArray> pages_;
  QMap<QString, QString> redirects_;
  QMap<QString, QString> downloads_;
  QMap<QTcpSocket*, QByteArray> buffers_;
  QStringList requests_;
};
